# The Windows build, made on Linux with mingw-w64: GoogleTest built from
# Debian's sources with the same compiler, and every test run under Wine.

set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)

# Each run of a test program gets a Wine prefix of its own, copied from the
# one the wine_prefix test prepares, and ends with its Wine processes.
set(FQ_WINE_DIR ${CMAKE_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/windows/run-under-wine.sh ${FQ_WINE_DIR})

add_test(NAME wine_prefix COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/prepare-prefix.sh ${FQ_WINE_DIR})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)

# A test of the program TARGET under Wine, with an X display and a window
# manager when DISPLAY is given.
#   fq_wine_test(TARGET [DISPLAY] [TIMEOUT seconds] [ARGS ...])
function(fq_wine_test target)
    cmake_parse_arguments(PARSE_ARGV 1 wine "DISPLAY" "TIMEOUT" "ARGS")
    add_test(NAME ${target} COMMAND ${target} ${wine_ARGS})
    if(NOT wine_TIMEOUT)
        set(wine_TIMEOUT 300)
    endif()
    set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT ${wine_TIMEOUT})
    if(wine_DISPLAY)
        set_tests_properties(${target} PROPERTIES ENVIRONMENT FQ_WINE_DISPLAY=1)
    endif()
endfunction()
