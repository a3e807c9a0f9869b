# Warnings, hardening and code generation for this project's own targets only.
# SPDX-License-Identifier: MIT

# Warnings and, on Linux, hardening as distributions build their packages. Executables and
# shared libraries link only the libraries they use, so the program loads no C++ runtime it does not need.
# A bare-metal build gets the warnings alone: it has no loader, no libc checks and no
# stack guard to rely on.
function(fcs_use_project_flags target)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion)
  if(FCS_SANITIZE)
    target_compile_options(${target} PRIVATE
      -fsanitize=${FCS_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=${FCS_SANITIZE})
  endif()
  if(fcs_bare_metal)
    return()
  endif()
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  # A packager's own choices hold: the project adds a stack protector and a
  # _FORTIFY_SOURCE level only where the build's flags give none, for each build type.
  if(NOT CMAKE_CXX_FLAGS MATCHES "-f(no-)?stack-protector")
    target_compile_options(${target} PRIVATE -fstack-protector-strong)
  endif()
  set(fortified "")
  foreach(config IN ITEMS Release RelWithDebInfo MinSizeRel)
    string(TOUPPER ${config} upper)
    if(NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${upper}}" MATCHES "_FORTIFY_SOURCE")
      list(APPEND fortified ${config})
    endif()
  endforeach()
  # A compiler that defines a level of its own when optimising (as some distributions'
  # do) keeps it too.
  if(fortified AND NOT DEFINED CACHE{FCS_COMPILER_FORTIFIES})
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_FLAGS -O2)
    set(CMAKE_REQUIRED_QUIET ON)
    check_cxx_source_compiles("#ifndef _FORTIFY_SOURCE\n#error none\n#endif\nint main() { return 0; }"
                              FCS_COMPILER_FORTIFIES)
    unset(CMAKE_REQUIRED_FLAGS)
    unset(CMAKE_REQUIRED_QUIET)
  endif()
  if(fortified AND NOT FCS_COMPILER_FORTIFIES)
    string(REPLACE ";" "," fortified "${fortified}")
    target_compile_options(${target} PRIVATE "$<$<CONFIG:${fortified}>:-D_FORTIFY_SOURCE=2>")
  endif()
  get_target_property(type ${target} TYPE)
  if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY)$")
    target_link_options(${target} PRIVATE LINKER:-z,relro,-z,now,-z,noexecstack LINKER:--as-needed)
  endif()
endfunction()

# The program and its CRC throw nothing and inspect no types at run time, so they are
# compiled without either: then no unwinding tables, personality routine or throwing
# helper can pull the C++ runtime library into the process, whatever the compiler.
function(fcs_without_cxx_runtime target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -fno-exceptions -fno-rtti)
  endif()
endfunction()

if(NOT fcs_bare_metal)
  include(CheckPIESupported)
  check_pie_supported()
endif()
