/* riscv_virt.ld: the memory of QEMU's RISC-V virt board, for the bare-metal images. */
/* SPDX-License-Identifier: MIT */
MEMORY
{
  RAM (rwx) : ORIGIN = 0x80000000, LENGTH = 16M
}
ENTRY(_start)

SECTIONS
{
  .text :
  {
    KEEP(*(.text.start))
    *(.text*)
    *(.rodata*)
    *(.srodata*)
    . = ALIGN(4);
    __init_array_start = .;
    KEEP(*(.init_array*))
    __init_array_end = .;
  } > RAM
  .data : ALIGN(4)
  {
    *(.data*)
    *(.sdata*)
  } > RAM
  .bss (NOLOAD) : ALIGN(4)
  {
    __bss_start = .;
    *(.sbss*)
    *(.bss*)
    *(COMMON)
    . = ALIGN(4);
    __bss_end = .;
  } > RAM
  __global_pointer$ = ADDR(.data) + 0x800;
  __stack_top = ORIGIN(RAM) + LENGTH(RAM);
}
