# Install rules: the program and its manual page, and the CRC module for CMake, pkg-config
# and plain builds.
include(CMakePackageConfigHelpers)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/fcs_crc)
if(FCS_BUILD_PROGRAM)
  install(TARGETS fcs RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES man/fcs.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(TARGETS fcs_crc fcs_crc_cxx20 EXPORT fcs_crc
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The library needs nothing else, so its exported targets are the whole package.
install(EXPORT fcs_crc FILE fcs_crcConfig.cmake NAMESPACE fcs:: DESTINATION ${package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/fcs_crcConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/fcs_crcConfigVersion.cmake DESTINATION ${package_dir})

# The .pc file finds the prefix from where it lies, so an install tree can be moved.
file(RELATIVE_PATH fcs_pc_to_prefix "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
configure_file(cmake/fcs_crc.pc.in ${PROJECT_BINARY_DIR}/fcs_crc.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/fcs_crc.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
