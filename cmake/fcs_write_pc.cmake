# Writes fcs_crc.pc at install time, when the prefix is known (cmake --install --prefix may
# give another than the build's). Under a system prefix, /usr or /usr/local, the prefix is
# written out, as a distribution's .pc files have it: pkg-config then sees that the folders are
# the system's and prints none of them (-lfcs_crc alone under /usr), and PKG_CONFIG_SYSROOT_DIR
# puts a cross build's sysroot before them. Anywhere else the prefix is found from where the
# file lies, so that the install tree can be moved.
# Takes fcs_pc_relocatable (the file with the prefix found so) and fcs_pc_out.
# SPDX-License-Identifier: MIT
file(READ "${fcs_pc_relocatable}" text)
string(REGEX REPLACE "/+$" "" prefix "${CMAKE_INSTALL_PREFIX}")
if(prefix MATCHES "^/usr(/local)?$")
  string(REGEX REPLACE "(^|\n)prefix=[^\n]*" "\\1prefix=${prefix}" text "${text}")
endif()
file(WRITE "${fcs_pc_out}" "${text}")
