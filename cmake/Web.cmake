# The web build, made with Emscripten: GoogleTest built from Debian's
# sources with the same compiler, and every test program run in headless
# Chromium by tests/web/run-program.mjs, with puppeteer-core installed by
# npm ci into the build tree.

# The program, GoogleTest and the tests are built alike. C++ exceptions are
# on: errors are exceptions, caught at each handler. The WebAssembly is
# compiled at once from the script that carries it (fq_web_script, or
# SINGLE_FILE for the tests), since a browser fetches no .wasm from
# file://, and nothing is fetched after the page has loaded; no code is
# made at run time, which the page's Content-Security-Policy allows only for
# WebAssembly.
# Link-time optimisation makes the script a tenth smaller.
add_compile_options(-fexceptions -flto)
add_link_options(
    -fexceptions
    -flto
    -sWASM_ASYNC_COMPILATION=0
    -sDYNAMIC_EXECUTION=0
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1)

set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)

find_program(FQ_NODE NAMES node nodejs REQUIRED)
set(FQ_WEB_DRIVER_DIR ${CMAKE_BINARY_DIR}/driver)
set(FQ_WEB_TESTS_DIR ${PROJECT_SOURCE_DIR}/tests/web)
set(FQ_WEB_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)

# The page's script OUTPUT made of the program TARGET, its WebAssembly
# carried inside it.
#   fq_web_script(TARGET OUTPUT)
function(fq_web_script target output)
    set(embed ${PROJECT_SOURCE_DIR}/cmake/web-embed-wasm.mjs)
    add_custom_command(OUTPUT ${output}
        COMMAND ${FQ_NODE} ${embed} $<TARGET_FILE:${target}>
                $<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_BASE_NAME:${target}>.wasm ${output}
        DEPENDS ${target} ${embed})
endfunction()

# The driver, installed from the pinned lockfile once; later runs find it
# in place and need no network.
add_test(NAME web_driver COMMAND ${FQ_WEB_TESTS_DIR}/install-driver.sh ${FQ_WEB_DRIVER_DIR})
set_tests_properties(web_driver PROPERTIES FIXTURES_SETUP web_driver TIMEOUT 300)

# The cases of the library's contract that a browser cannot keep as asked,
# left out of its run there, each for the reason above it.
set(FQ_WEB_CANNOT_KEEP_gui_contract_tests
    # The question box is the browser's own (window.confirm): its title is
    # the browser's, its picture cannot be taken, and Enter answers yes.
    MessageBoxes.TheQuestionBoxShowsItsQuestionAsPlainTextAndEnterSaysNo)

# A test program TARGET run whole in headless Chromium, in the real page of
# the package in place of the page's own program, with a deadline of
# TIMEOUT seconds (300 unless given) and the ARGS on its command line. Its
# clicks and keys wait for the browser without blocking its event loop:
# the program is suspended meanwhile (Asyncify), and the page's handlers
# run in it as they would for a user.
#   fq_web_test(TARGET [TIMEOUT seconds] [ARGS ...])
function(fq_web_test target)
    cmake_parse_arguments(PARSE_ARGV 1 web "" "TIMEOUT" "ARGS")
    if(DEFINED FQ_WEB_CANNOT_KEEP_${target})
        list(JOIN FQ_WEB_CANNOT_KEEP_${target} ":" cases)
        list(APPEND web_ARGS --gtest_filter=-${cases})
    endif()
    if(NOT web_TIMEOUT)
        set(web_TIMEOUT 300)
    endif()
    target_link_options(${target} PRIVATE
        -sSINGLE_FILE=1 -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144 -sALLOW_MEMORY_GROWTH -sENVIRONMENT=web
        -sEXPORTED_FUNCTIONS=_main,_malloc
        -sEXPORTED_RUNTIME_METHODS=ccall,stringToUTF8,lengthBytesUTF8)
    # The runner's own deadline comes first, so that it closes the browser.
    math(EXPR runner_seconds "${web_TIMEOUT} - 10")
    add_test(NAME ${target}
             COMMAND ${FQ_NODE} ${FQ_WEB_TESTS_DIR}/run-program.mjs ${FQ_WEB_DRIVER_DIR}
                     ${FQ_WEB_PACKAGE_DIR} ${runner_seconds} $<TARGET_FILE:${target}> ${web_ARGS})
    set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED web_driver TIMEOUT ${web_TIMEOUT})
endfunction()
