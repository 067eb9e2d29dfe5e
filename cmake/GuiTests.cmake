# The tests of programs on our GUI class library (tests/gui, tests/window):
# the environment every one runs in, whatever the caller's, and how each
# becomes ctest tests.

set(FQ_GUI_TEST_ENVIRONMENT "")
if(FQ_GUI_BACKEND STREQUAL "qt")
    # Offscreen, on a screen the whole window fits on (the platform's own is
    # 800 × 600), in the C.UTF-8 locale, with the project's fonts alone, and
    # nothing of the caller's scale, style, language or settings.
    set(qt_settings ${PROJECT_SOURCE_DIR}/tests/gui/qt)
    set(gui_tests ${PROJECT_BINARY_DIR}/gui-tests)
    file(MAKE_DIRECTORY ${gui_tests}/runtime ${gui_tests}/home)
    file(CHMOD ${gui_tests}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set(FONT_CACHE ${gui_tests}/font-cache)
    configure_file(${qt_settings}/fonts.conf.in ${gui_tests}/fonts.conf @ONLY)
    set(FQ_GUI_TEST_ENVIRONMENT
        QT_QPA_PLATFORM=set:offscreen:configfile=${qt_settings}/offscreen-screen.json
        XDG_RUNTIME_DIR=set:${gui_tests}/runtime
        HOME=set:${gui_tests}/home
        LANG=set:C.UTF-8
        FONTCONFIG_FILE=set:${gui_tests}/fonts.conf)
    foreach(variable LC_ALL LANGUAGE LC_MESSAGES LC_CTYPE XDG_CONFIG_HOME XDG_CONFIG_DIRS
                     QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
                     QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME
                     QT_QPA_FONTDIR QT_LINUX_ACCESSIBILITY_ALWAYS_ON FQ_GOLDENS_REWRITE)
        list(APPEND FQ_GUI_TEST_ENVIRONMENT ${variable}=unset:)
    endforeach()
endif()

# A GoogleTest program on the GUI library, with a deadline for each run.
# Under Wine (fq_wine_test, from the Windows build) and in a browser
# (fq_web_test, from the web build) the program runs whole, with the
# deadline WHOLE_TIMEOUT (600 s unless given): there every click and key
# goes through the system's input queue or the browser's. Otherwise each
# test is a ctest test of its own, in the environment above.
#   fq_gui_tests(TARGET TIMEOUT [WHOLE_TIMEOUT])
function(fq_gui_tests target timeout)
    set(whole_timeout 600)
    if(ARGC GREATER 2)
        set(whole_timeout ${ARGV2})
    endif()
    if(COMMAND fq_wine_test)
        fq_wine_test(${target} DISPLAY TIMEOUT ${whole_timeout})
        return()
    endif()
    if(COMMAND fq_web_test)
        fq_web_test(${target} TIMEOUT ${whole_timeout})
        return()
    endif()
    gtest_discover_tests(${target} TEST_LIST ${target}_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT ${timeout})
    # gtest_discover_tests cannot pass a list as a property: the discovered
    # tests get their environment from a script that runs after them.
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake)
    file(GENERATE OUTPUT ${script} CONTENT
"foreach(test IN LISTS ${target}_tests)
    set_tests_properties(\"\${test}\" PROPERTIES
        ENVIRONMENT_MODIFICATION [==[${FQ_GUI_TEST_ENVIRONMENT}]==])
endforeach()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
