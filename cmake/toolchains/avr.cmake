# Bare-metal build for 8-bit AVR with Debian's gcc-avr and avr-libc: the library and its test
# images, which ctest runs in simavr through tests/bare_metal/simavr_run.c.
# SPDX-License-Identifier: MIT
set(CMAKE_SYSTEM_NAME Generic)
set(FCS_TOOLCHAIN_FILE "${CMAKE_CURRENT_LIST_FILE}")
set(CMAKE_SYSTEM_PROCESSOR avr)
set(CMAKE_C_COMPILER avr-gcc)
set(CMAKE_CXX_COMPILER avr-g++)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(FCS_AVR_MCU atmega328p CACHE STRING "The AVR part to build for, as -mmcu takes it")
# What the Arduino core builds libraries without: exceptions and run-time type information.
set(CMAKE_C_FLAGS_INIT "-mmcu=${FCS_AVR_MCU}")
set(CMAKE_CXX_FLAGS_INIT "-mmcu=${FCS_AVR_MCU} -fno-exceptions -fno-rtti")
set(FCS_BOARD avr)
