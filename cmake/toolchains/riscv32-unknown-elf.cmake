# Bare-metal build for 32-bit RISC-V with Debian's riscv64-unknown-elf GCC and picolibc: the
# library and its test images, which ctest runs on QEMU's virt board. RV32E code runs on that
# board's RV32I core, as Cortex-M0+ code runs on the Cortex-M3 board.
# SPDX-License-Identifier: MIT
set(CMAKE_SYSTEM_NAME Generic)
set(FCS_TOOLCHAIN_FILE "${CMAKE_CURRENT_LIST_FILE}")
set(CMAKE_SYSTEM_PROCESSOR riscv32)
set(CMAKE_C_COMPILER riscv64-unknown-elf-gcc)
set(CMAKE_CXX_COMPILER riscv64-unknown-elf-g++)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(FCS_RISCV_ARCH rv32imc CACHE STRING
    "The RISC-V base and extensions, as -march takes them: rv32imc, rv32ec, or either with further extensions such as _zba")
if(FCS_RISCV_ARCH MATCHES "^rv32e")
  set(fcs_riscv_abi ilp32e)
else()
  set(fcs_riscv_abi ilp32)
endif()
set(fcs_riscv_flags "--specs=picolibc.specs -march=${FCS_RISCV_ARCH} -mabi=${fcs_riscv_abi}")
# picolibc and libgcc come for the base sets alone: a build with further extensions links
# the base set's, whose code runs on any core that has the extensions too.
string(REGEX REPLACE "_.*" "" fcs_riscv_library_arch "${FCS_RISCV_ARCH}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-march=${fcs_riscv_library_arch}")
set(CMAKE_C_FLAGS_INIT "${fcs_riscv_flags}")
set(CMAKE_CXX_FLAGS_INIT "${fcs_riscv_flags} -fno-exceptions -fno-rtti")
include(${CMAKE_CURRENT_LIST_DIR}/riscv_virt_board.cmake)
