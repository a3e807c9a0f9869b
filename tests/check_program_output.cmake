# Runs PROGRAM, through EMULATOR where one is given, and fails unless its whole standard
# output is the report line, its standard error is empty and its status is 0.
# Usage: cmake [-DEMULATOR=COMMAND;ARGUMENT...] -DPROGRAM=PATH -P check_program_output.cmake
# SPDX-License-Identifier: MIT
execute_process(COMMAND ${EMULATOR} ${PROGRAM}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
set(expected "BD 9B AC 54 \n")
string(LENGTH "${output}" length)
message(STATUS "status ${status}, ${length} bytes: '${output}'")
if(NOT status STREQUAL "0" OR NOT output STREQUAL expected OR NOT errors STREQUAL "")
  message(FATAL_ERROR "expected status 0 and exactly '${expected}', with nothing on standard error"
                      " (standard error: '${errors}')")
endif()
