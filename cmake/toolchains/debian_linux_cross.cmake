# Shared by the Linux cross toolchain files: Debian's cross compiler for fcs_cross_triplet,
# its libraries under /usr/TRIPLET, and tests run through qemu-user with that prefix.
# SPDX-License-Identifier: MIT
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${fcs_cross_triplet}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${fcs_cross_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${fcs_cross_qemu} -L /usr/${fcs_cross_triplet})
