# Bare-metal build for a Cortex-M core with Debian's arm-none-eabi toolchain: the library and
# its test images, which ctest runs on QEMU's MPS2 board for that core, with semihosting.
# SPDX-License-Identifier: MIT
set(CMAKE_SYSTEM_NAME Generic)
# This file as it was read, for the tests that configure builds of their own with it,
# whatever path the build was given it by.
set(FCS_TOOLCHAIN_FILE "${CMAKE_CURRENT_LIST_FILE}")
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(FCS_CORTEX_M_CPU cortex-m3 CACHE STRING "The Cortex-M core to build for, as -mcpu takes it")
# What firmware is built without: no exceptions, no run-time type information.
set(CMAKE_C_FLAGS_INIT "-mcpu=${FCS_CORTEX_M_CPU} -mthumb")
set(CMAKE_CXX_FLAGS_INIT "-mcpu=${FCS_CORTEX_M_CPU} -mthumb -fno-exceptions -fno-rtti")

# The MPS2 boards that QEMU models, by core; other cores build, but have no board to run on.
# Cortex-M0+ code runs on the Cortex-M3 board: ARMv6-M is a subset of ARMv7-M, and its
# test image has the core trap unaligned loads, which ARMv6-M cannot make.
set(fcs_mps2_boards cortex-m0plus:mps2-an385 cortex-m3:mps2-an385 cortex-m4:mps2-an386)
foreach(core_and_board IN LISTS fcs_mps2_boards)
  string(REPLACE ":" ";" core_and_board ${core_and_board})
  list(GET core_and_board 0 core)
  if(core STREQUAL FCS_CORTEX_M_CPU)
    list(GET core_and_board 1 board)
    # The semihosting console on QEMU's standard output, and nothing else there; one
    # virtual nanosecond per instruction, so that SysTick counts instructions exactly.
    set(CMAKE_CROSSCOMPILING_EMULATOR qemu-system-arm -M ${board} -icount shift=0,align=off,sleep=off
        -display none -monitor none
        -serial none -chardev stdio,id=console
        -semihosting-config enable=on,target=native,chardev=console -kernel)
  endif()
endforeach()
