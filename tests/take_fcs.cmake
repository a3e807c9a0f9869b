# How the consumer projects take fcs: from the source tree that FCS_SOURCE_DIR names, as a
# subproject, or else as an installed package.
# SPDX-License-Identifier: MIT
set(FCS_SOURCE_DIR "" CACHE PATH "Take fcs from this source tree instead of an installed package")
if(FCS_SOURCE_DIR)
  add_subdirectory(${FCS_SOURCE_DIR} fcs)
else()
  # Where the static and the shared library are both installed, the one to take.
  set(FCS_CRC_COMPONENT "" CACHE STRING "static, shared, or empty for the package's own choice")
  if(FCS_CRC_COMPONENT)
    find_package(fcs_crc 3 CONFIG REQUIRED COMPONENTS ${FCS_CRC_COMPONENT})
  else()
    find_package(fcs_crc 3 CONFIG REQUIRED)
  endif()
endif()
