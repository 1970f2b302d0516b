# Fails unless a test program started by hand, from a folder other than CTest's and without
# SNOWBOARD_ASSETS, stops at once with the one line that says what it needs.
# Run as: cmake -DPROGRAM=<test program> -DWORKING_DIRECTORY=<folder> -P CheckTestProgramAlone.cmake
set(expected "set SNOWBOARD_ASSETS to the assets folder or run through ctest")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SNOWBOARD_ASSETS "${PROGRAM}"
                WORKING_DIRECTORY "${WORKING_DIRECTORY}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(result EQUAL 0 OR NOT result MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${PROGRAM} without SNOWBOARD_ASSETS ended with '${result}', not a failure:\n${output}${errors}")
endif()
if(NOT "${errors}" STREQUAL "${expected}\n" OR NOT output STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} without SNOWBOARD_ASSETS printed\n${output}${errors}instead of \"${expected}\"")
endif()
message(STATUS "${PROGRAM} without SNOWBOARD_ASSETS: \"${expected}\", exit ${result}")
