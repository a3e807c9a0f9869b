# QEMU's virt board for 32-bit RISC-V, for the toolchain file that builds for it and for the
# tests' advice to a toolchain file of the user's own: sets FCS_BOARD and
# CMAKE_CROSSCOMPILING_EMULATOR for the core FCS_RISCV_ARCH names.
# SPDX-License-Identifier: MIT
# The UART on QEMU's standard output; one instruction a virtual nanosecond. QEMU's core
# takes Zba only when asked.
set(FCS_BOARD riscv_virt)
set(fcs_riscv_cpu rv32)
if(FCS_RISCV_ARCH MATCHES "_zba")
  set(fcs_riscv_cpu rv32,zba=true)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-system-riscv32 -M virt -cpu ${fcs_riscv_cpu} -bios none
    -icount shift=0,align=off,sleep=off -display none -monitor none -serial stdio -kernel)
