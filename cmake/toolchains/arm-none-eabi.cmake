# Bare-metal build for a Cortex-M core with Debian's arm-none-eabi GCC: the library and its
# test images, which ctest runs on QEMU's MPS2 board for that core, with semihosting.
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

include(${CMAKE_CURRENT_LIST_DIR}/mps2_boards.cmake)
