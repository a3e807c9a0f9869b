# The MPS2 boards that QEMU models for Cortex-M, by core, for the toolchain files that build
# for them and for the tests' advice to a toolchain file of the user's own: sets FCS_BOARD, and
# CMAKE_CROSSCOMPILING_EMULATOR for FCS_CORTEX_M_CPU where there is a board.
# SPDX-License-Identifier: MIT
# Cortex-M0+ code runs on the Cortex-M3 board: ARMv6-M is a subset of ARMv7-M, and the
# board support has the core trap unaligned loads, which ARMv6-M cannot make.
set(FCS_BOARD mps2)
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
