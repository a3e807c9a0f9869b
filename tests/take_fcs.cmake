# How the consumer projects take fcs: from the source tree that FCS_SOURCE_DIR names, as a
# subproject, or else as an installed package.
# SPDX-License-Identifier: MIT
set(FCS_SOURCE_DIR "" CACHE PATH "Take fcs from this source tree instead of an installed package")
if(FCS_SOURCE_DIR)
  add_subdirectory(${FCS_SOURCE_DIR} fcs)
else()
  find_package(fcs_crc 3 CONFIG REQUIRED)
endif()
