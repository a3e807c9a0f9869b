# fcs_crcConfig.cmake: the CRC module of fcs for find_package. A static and a shared build may be
# installed into one prefix, as a distribution's -dev package ships both: each installs its
# own targets file, and this file, the same for both, takes one. A consumer chooses with a
# component, static or shared; without one, the shared library where BUILD_SHARED_LIBS is on
# and it is installed, and otherwise the static one where it is, and the shared one where it
# alone is. Both define fcs::crc and fcs::crc_c, so a project takes one of them.
# SPDX-License-Identifier: MIT
set(_fcs_crc_kinds static shared)
set(_fcs_crc_asked "")
foreach(_fcs_crc_component IN LISTS fcs_crc_FIND_COMPONENTS)
  if(NOT _fcs_crc_component IN_LIST _fcs_crc_kinds)
    set(fcs_crc_FOUND FALSE)
    set(fcs_crc_NOT_FOUND_MESSAGE
        "fcs_crc has no component ${_fcs_crc_component}: its components are static and shared")
    return()
  endif()
  list(APPEND _fcs_crc_asked ${_fcs_crc_component})
endforeach()
list(REMOVE_DUPLICATES _fcs_crc_asked)
list(LENGTH _fcs_crc_asked _fcs_crc_asked_count)
if(_fcs_crc_asked_count GREATER 1)
  set(fcs_crc_FOUND FALSE)
  set(fcs_crc_NOT_FOUND_MESSAGE
      "fcs_crc's components static and shared each define fcs::crc and fcs::crc_c: ask for one")
  return()
endif()

set(_fcs_crc_installed "")
foreach(_fcs_crc_kind IN LISTS _fcs_crc_kinds)
  if(EXISTS "${CMAKE_CURRENT_LIST_DIR}/fcs_crc-${_fcs_crc_kind}-targets.cmake")
    list(APPEND _fcs_crc_installed ${_fcs_crc_kind})
  endif()
endforeach()
if(_fcs_crc_asked)
  set(_fcs_crc_kind ${_fcs_crc_asked})
elseif(BUILD_SHARED_LIBS AND "shared" IN_LIST _fcs_crc_installed)
  set(_fcs_crc_kind shared)
elseif("static" IN_LIST _fcs_crc_installed)
  set(_fcs_crc_kind static)
else()
  set(_fcs_crc_kind shared)
endif()
if(NOT _fcs_crc_kind IN_LIST _fcs_crc_installed)
  set(fcs_crc_FOUND FALSE)
  set(fcs_crc_NOT_FOUND_MESSAGE
      "fcs_crc's ${_fcs_crc_kind} library is not installed in ${CMAKE_CURRENT_LIST_DIR} (installed: ${_fcs_crc_installed})")
  return()
endif()
include("${CMAKE_CURRENT_LIST_DIR}/fcs_crc-${_fcs_crc_kind}-targets.cmake")
set(fcs_crc_${_fcs_crc_kind}_FOUND TRUE)
