# Cross build for 32-bit little-endian ARM Linux (hard float); ctest runs through qemu-arm.
# SPDX-License-Identifier: MIT
set(CMAKE_SYSTEM_PROCESSOR arm)
set(fcs_cross_triplet arm-linux-gnueabihf)
set(fcs_cross_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian_linux_cross.cmake)
