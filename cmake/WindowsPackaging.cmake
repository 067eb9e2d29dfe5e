# What a school gets for Windows, in build/windows/package: the program,
# stripped, as a portable zip and as an MSI for deployment by policy.
set(package_dir ${PROJECT_BINARY_DIR}/package)
set(package_name fraction-quiz-${PROJECT_VERSION}-windows-x64)
set(portable ${package_dir}/${package_name})
set(shipped_exe ${portable}/fraction-quiz.exe)
set(zip ${package_dir}/${package_name}.zip)
set(msi ${package_dir}/${package_name}.msi)

add_custom_command(OUTPUT ${shipped_exe}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${portable}
    COMMAND ${CMAKE_STRIP} -o ${shipped_exe} $<TARGET_FILE:fraction-quiz>
    DEPENDS fraction-quiz
    COMMENT "The program, stripped")

add_custom_command(OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${package_name}
    WORKING_DIRECTORY ${package_dir}
    DEPENDS ${shipped_exe}
    COMMENT "The portable zip")

# wixl takes its files by paths relative to where it runs.
set(PROGRAM ${package_name}/fraction-quiz.exe)
set(ICON fraction-quiz.ico)
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/fraction-quiz.wxs.in
    ${package_dir}/fraction-quiz.wxs @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/fraction-quiz.ico ${package_dir}/${ICON} COPYONLY)
find_program(WIXL wixl REQUIRED)
find_program(MSIBUILD msibuild REQUIRED)
add_custom_command(OUTPUT ${msi}
    COMMAND ${PROJECT_SOURCE_DIR}/resources/windows/make-msi.sh fraction-quiz.wxs ${msi}
    WORKING_DIRECTORY ${package_dir}
    DEPENDS ${shipped_exe} ${package_dir}/fraction-quiz.wxs ${package_dir}/${ICON}
            ${PROJECT_SOURCE_DIR}/resources/windows/make-msi.sh
    COMMENT "The MSI")

add_custom_target(windows_packages ALL DEPENDS ${zip} ${msi})
set(FQ_WINDOWS_ZIP ${zip})
set(FQ_WINDOWS_MSI ${msi})
