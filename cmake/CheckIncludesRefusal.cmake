# Fails unless CheckIncludes.cmake refuses a tree whose lower folder includes the higher
# one, naming the file and line of the include and the circle it closes.
# Run as: cmake -DSOURCE_DIR=<repository> -P CheckIncludesRefusal.cmake
set(fixture "${SOURCE_DIR}/tests/repository/upward_include")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${fixture} -P "${SOURCE_DIR}/cmake/CheckIncludes.cmake"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
set(expected
    "src/low/Low.h:3: includes high/, a layer above low\n"
    "src/CMakeLists.txt: low DEPS are \"\", its code includes \"high\"\n"
    "circle high -> low -> high, through src/high/High.h:3, src/low/Low.h:3\n")
if(result EQUAL 0)
    message(FATAL_ERROR "the upward include was let through:\n${output}${errors}")
endif()
foreach(line ${expected})
    string(FIND "${errors}" "${line}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the refusal does not say \"${line}\":\n${errors}")
    endif()
endforeach()
message(STATUS "an upward include is refused with its file, line and circle")
