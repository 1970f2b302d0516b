# One static library per source folder, built from every .cpp in it. Globbing keeps
# folder ownership simple: adding a class is adding its two files.
function(snowboard_library name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp")
    file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.h")
    if(sources)
        add_library(${name} STATIC ${sources} ${headers})
        target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# One GoogleTest program per test folder, labelled with the folder so that
# `ctest -L engine/scene` runs just that area.
function(snowboard_tests name)
    cmake_parse_arguments(ARG "" "DIR;LABEL" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_main)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        PROPERTIES LABELS "${ARG_LABEL}" ENVIRONMENT "SNOWBOARD_ASSETS=${SNOWBOARD_ASSETS_DIR}")
endfunction()

# A game subsystem: one static library from src/<name>/*.cpp and its sub-folders'
# sources. Game classes register themselves at static-initialisation time
# (ENGINE_REGISTER_CLASS), so consumers link the subsystem and everything it calls on
# as whole archives (snowboard_link_game).
# The libraries themselves link only the engine, which keeps each game library at one
# link feature. Subsystems are declared lowest layer first: DEPS are exactly the
# subsystems its code includes, all declared before it (the folder_includes test holds
# them to that), so they form no cycle; RUNTIME are higher subsystems linked wherever it
# is, never included, whose registered classes its templates name.
function(snowboard_game_library name)
    cmake_parse_arguments(ARG "" "" "DEPS;RUNTIME" ${ARGN})
    set_property(GLOBAL PROPERTY SNOWBOARD_GAME_DEPS_${name} "${ARG_DEPS};${ARG_RUNTIME}")
    set(folder "${CMAKE_CURRENT_SOURCE_DIR}/${name}")
    file(GLOB sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*/*.cpp")
    if(sources)
        file(GLOB headers CONFIGURE_DEPENDS "${folder}/*.h" "${folder}/*/*.h")
        add_library(${name} STATIC ${sources} ${headers})
        target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(${name} PUBLIC engine)
        set_property(GLOBAL APPEND PROPERTY SNOWBOARD_GAME_LIBRARIES ${name})
    endif()
endfunction()

# Links the named game subsystems and all they call on, as whole archives.
function(snowboard_link_game target)
    set(pending ${ARGN})
    set(visited)
    set(closure)
    while(pending)
        list(POP_FRONT pending name)
        if(name IN_LIST visited)
            continue()
        endif()
        list(APPEND visited ${name})
        if(TARGET ${name})
            list(APPEND closure ${name})
        endif()
        get_property(deps GLOBAL PROPERTY SNOWBOARD_GAME_DEPS_${name})
        list(APPEND pending ${deps})
    endwhile()
    if(closure)
        string(REPLACE ";" "," joined "${closure}")
        target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${joined}>" engine)
    endif()
endfunction()
