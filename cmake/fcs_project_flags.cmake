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
  # The project adds what it hardens with only where the build's own flags for the
  # configuration (CMAKE_CXX_FLAGS and those of the build type, which a packager gives) say
  # nothing of it, either way.
  get_target_property(type ${target} TYPE)
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(multi_config)
    foreach(config IN LISTS CMAKE_CONFIGURATION_TYPES)
      fcs_missing_hardening(${config} ${type} compile link)
      list(TRANSFORM compile REPLACE "^(.+)$" "$<$<CONFIG:${config}>:\\1>")
      list(TRANSFORM link REPLACE "^(.+)$" "$<$<CONFIG:${config}>:\\1>")
      target_compile_options(${target} PRIVATE ${compile})
      target_link_options(${target} PRIVATE ${link})
    endforeach()
  else()
    fcs_missing_hardening("${CMAKE_BUILD_TYPE}" ${type} compile link)
    target_compile_options(${target} PRIVATE ${compile})
    target_link_options(${target} PRIVATE ${link})
  endif()
  if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY)$")
    target_link_options(${target} PRIVATE LINKER:--as-needed)
  endif()
endfunction()

# What the build's flags for CONFIG leave out of the project's hardening, as compile options
# and link options of a target of TYPE. Each setting is left alone where the flags name
# either of its values: a stack protector of any strength or none; a _FORTIFY_SOURCE level
# (added only where the flags optimise, the only builds it works in, and not where the
# compiler brings a level of its own); and for programs and shared libraries, RELRO or not,
# binding now or lazily, an executable stack or not.
function(fcs_missing_hardening config type compile_result link_result)
  string(TOUPPER "${config}" upper)
  set(flags "${CMAKE_CXX_FLAGS}")
  if(type STREQUAL "EXECUTABLE")
    set(link_flags "${CMAKE_EXE_LINKER_FLAGS}")
  elseif(type STREQUAL "SHARED_LIBRARY")
    set(link_flags "${CMAKE_SHARED_LINKER_FLAGS}")
  endif()
  if(upper)
    string(APPEND flags " ${CMAKE_CXX_FLAGS_${upper}}")
    if(type STREQUAL "EXECUTABLE")
      string(APPEND link_flags " ${CMAKE_EXE_LINKER_FLAGS_${upper}}")
    elseif(type STREQUAL "SHARED_LIBRARY")
      string(APPEND link_flags " ${CMAKE_SHARED_LINKER_FLAGS_${upper}}")
    endif()
  endif()
  set(compile "")
  if(NOT flags MATCHES "-f(no-)?stack-protector")
    list(APPEND compile -fstack-protector-strong)
  endif()
  # The last -O holds; without one, GCC and clang do not optimise.
  string(REGEX MATCHALL "(^| )-O[^ ]*" levels "${flags}")
  list(POP_BACK levels level)
  string(STRIP "${level}" level)
  if(NOT flags MATCHES "_FORTIFY_SOURCE" AND level AND NOT level STREQUAL "-O0")
    if(NOT DEFINED CACHE{FCS_COMPILER_FORTIFIES})
      include(CheckCXXSourceCompiles)
      set(CMAKE_REQUIRED_FLAGS -O2)
      set(CMAKE_REQUIRED_QUIET ON)
      check_cxx_source_compiles("#ifndef _FORTIFY_SOURCE\n#error none\n#endif\nint main() { return 0; }"
                                FCS_COMPILER_FORTIFIES)
    endif()
    if(NOT FCS_COMPILER_FORTIFIES)
      list(APPEND compile -D_FORTIFY_SOURCE=2)
    endif()
  endif()
  set(link "")
  if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY)$")
    foreach(setting IN ITEMS "relro|norelro:relro" "now|lazy:now" "noexecstack|execstack:noexecstack")
      string(REPLACE ":" ";" setting ${setting})
      list(GET setting 0 values)
      list(GET setting 1 chosen)
      if(NOT link_flags MATCHES "-z[ ,]?(${values})([ ,]|$)")
        list(APPEND link LINKER:-z,${chosen})
      endif()
    endforeach()
  endif()
  set(${compile_result} "${compile}" PARENT_SCOPE)
  set(${link_result} "${link}" PARENT_SCOPE)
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
