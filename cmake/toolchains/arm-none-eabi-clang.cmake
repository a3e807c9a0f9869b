# Bare-metal build for a Cortex-M core with Debian's clang, linked by the arm-none-eabi GCC
# driver against newlib and libgcc as GCC's objects are: the library and its test images, run
# on QEMU's MPS2 board for that core.
# SPDX-License-Identifier: MIT
set(CMAKE_SYSTEM_NAME Generic)
set(FCS_TOOLCHAIN_FILE "${CMAKE_CURRENT_LIST_FILE}")
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(FCS_CORTEX_M_CPU cortex-m3 CACHE STRING "The Cortex-M core to build for, as -mcpu takes it")
set(fcs_clang_targets cortex-m0plus:thumbv6m cortex-m3:thumbv7m cortex-m4:thumbv7em)
set(fcs_clang_target thumbv7m)
foreach(core_and_target IN LISTS fcs_clang_targets)
  string(REPLACE ":" ";" core_and_target ${core_and_target})
  list(GET core_and_target 0 core)
  if(core STREQUAL FCS_CORTEX_M_CPU)
    list(GET core_and_target 1 fcs_clang_target)
  endif()
endforeach()
# Newlib's C headers; no C++ library is used. What firmware is built without: no
# exceptions, no run-time type information.
set(fcs_cortex_m_flags "--target=${fcs_clang_target}-none-eabi -mcpu=${FCS_CORTEX_M_CPU} -mthumb -mfloat-abi=soft")
set(CMAKE_C_FLAGS_INIT "${fcs_cortex_m_flags} -isystem /usr/include/newlib")
set(CMAKE_CXX_FLAGS_INIT "${fcs_cortex_m_flags} -isystem /usr/include/newlib -fno-exceptions -fno-rtti")
set(CMAKE_ASM_FLAGS_INIT "${fcs_cortex_m_flags}")
foreach(language IN ITEMS C CXX)
  set(CMAKE_${language}_LINK_EXECUTABLE
      "arm-none-eabi-gcc -mcpu=${FCS_CORTEX_M_CPU} -mthumb <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")
endforeach()
set(CMAKE_AR arm-none-eabi-ar CACHE FILEPATH "The archiver of the toolchain that links")
set(CMAKE_RANLIB arm-none-eabi-ranlib CACHE FILEPATH "The archive indexer of that toolchain")
include(${CMAKE_CURRENT_LIST_DIR}/mps2_boards.cmake)
