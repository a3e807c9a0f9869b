# Install rules: the program and its manual page, the CRC module for CMake, pkg-config and
# plain builds, and the licence.
# SPDX-License-Identifier: MIT
include(CMakePackageConfigHelpers)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/fcs_crc)
if(FCS_BUILD_PROGRAM)
  install(TARGETS fcs RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_BINARY_DIR}/fcs.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(TARGETS fcs_crc fcs_crc_cxx20 EXPORT fcs_crc
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The library needs nothing else, so its exported targets are the whole package: a targets file
# of the build's kind, static or shared, which fcs_crcConfig.cmake takes, so that both builds
# can be installed into one prefix.
if(BUILD_SHARED_LIBS)
  set(fcs_library_kind shared)
else()
  set(fcs_library_kind static)
endif()
install(EXPORT fcs_crc FILE fcs_crc-${fcs_library_kind}-targets.cmake NAMESPACE fcs::
        DESTINATION ${package_dir})
install(FILES cmake/fcs_crcConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/fcs_crcConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/fcs_crcConfigVersion.cmake DESTINATION ${package_dir})

install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The .pc file finds the prefix from where it lies, so that an install tree can be moved, or
# under a system prefix has it written out (cmake/fcs_write_pc.cmake, at install time); a
# directory given as an absolute path stays where it was given. pkg-config splits its flags at
# blanks, so any blank in a path is escaped.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(fcs_pc_prefix "${CMAKE_INSTALL_PREFIX}")
  set(fcs_pc_libdir "${CMAKE_INSTALL_LIBDIR}")
else()
  # CMake ends the relative path with a slash, which the joins below would double.
  file(RELATIVE_PATH fcs_pc_to_prefix "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
  string(REGEX REPLACE "/$" "" fcs_pc_to_prefix "${fcs_pc_to_prefix}")
  set(fcs_pc_prefix "\${pcfiledir}/${fcs_pc_to_prefix}")
  set(fcs_pc_libdir "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()
if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(fcs_pc_includedir "${CMAKE_INSTALL_INCLUDEDIR}")
else()
  set(fcs_pc_includedir "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
foreach(directory IN ITEMS fcs_pc_prefix fcs_pc_libdir fcs_pc_includedir)
  string(REPLACE " " "\\ " ${directory} "${${directory}}")
endforeach()
configure_file(cmake/fcs_crc.pc.in ${PROJECT_BINARY_DIR}/fcs_crc-relocatable.pc @ONLY)
install(CODE "set(fcs_pc_relocatable [[${PROJECT_BINARY_DIR}/fcs_crc-relocatable.pc]])
set(fcs_pc_out [[${PROJECT_BINARY_DIR}/fcs_crc.pc]])")
install(SCRIPT cmake/fcs_write_pc.cmake)
install(FILES ${PROJECT_BINARY_DIR}/fcs_crc.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
