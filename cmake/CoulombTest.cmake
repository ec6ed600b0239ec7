# coulomb_add_test(<name>
#     [SOURCES <files...> [LIBS <targets...>]]  builds the QtTest program <name>
#     [COMMAND <command...>]                    runs this instead of the program <name>
#     [ENV <VAR=value...>]                      on top of the environment every test has
#     [LABELS <labels...>] [TIMEOUT <seconds>] [SKIP_RETURN_CODE <code>])
#
# The one way a test is added, so that all of them run in the same
# environment: no display (the offscreen platform) and a private runtime
# folder, unless ENV names another value for one of these.
# Cross-built for Windows, every test program runs under Wine through
# tests/support/wine.sh, which finds the Qt and MinGW runtime libraries in
# their folders on this machine.
if(WIN32 AND CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    # Qt's project setup puts every program of the build in one folder.
    if(NOT CMAKE_RUNTIME_OUTPUT_DIRECTORY)
        message(FATAL_ERROR "CMAKE_RUNTIME_OUTPUT_DIRECTORY is not set (qt_standard_project_setup sets it on Windows)")
    endif()
    set(dll_dirs ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
    foreach(dll libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        get_filename_component(dir "${path}" DIRECTORY)
        list(APPEND dll_dirs ${dir})
    endforeach()
    list(REMOVE_DUPLICATES dll_dirs)
    string(REPLACE ";" ":" dll_dirs "${dll_dirs}")
    set(CMAKE_CROSSCOMPILING_EMULATOR bash ${PROJECT_SOURCE_DIR}/tests/support/wine.sh
        ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/wine_env.exe ${dll_dirs})
endif()

set(COULOMB_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/xdg-runtime)
file(MAKE_DIRECTORY ${COULOMB_TEST_RUNTIME_DIR})
file(CHMOD ${COULOMB_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(coulomb_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT;SKIP_RETURN_CODE" "SOURCES;LIBS;COMMAND;ENV;LABELS" ${ARGN})
    if(ARG_SOURCES)
        add_executable(${name} ${ARG_SOURCES})
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    endif()
    if(NOT ARG_COMMAND)
        set(ARG_COMMAND ${name})
    endif()
    add_test(NAME ${name} COMMAND ${ARG_COMMAND})

    set(env ${ARG_ENV})
    foreach(default "QT_QPA_PLATFORM=offscreen" "XDG_RUNTIME_DIR=${COULOMB_TEST_RUNTIME_DIR}")
        string(REGEX MATCH "^[^=]*=" var "${default}")
        set(given ${ARG_ENV})
        list(FILTER given INCLUDE REGEX "^${var}")
        if(NOT given)
            list(APPEND env "${default}")
        endif()
    endforeach()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
    if(ARG_TIMEOUT)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    endif()
    if(DEFINED ARG_SKIP_RETURN_CODE)
        set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE ${ARG_SKIP_RETURN_CODE})
    endif()
endfunction()
