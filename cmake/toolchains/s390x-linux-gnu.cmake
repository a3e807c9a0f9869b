# Cross build for 64-bit big-endian IBM Z Linux; ctest runs through qemu-s390x.
# SPDX-License-Identifier: MIT
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(fcs_cross_triplet s390x-linux-gnu)
set(fcs_cross_qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian_linux_cross.cmake)
