# What an install and the packages hold: the programs, their manual pages, the README with its
# diagram, the changelog and the licence. A Windows ZIP holds the programs, README.txt,
# CHANGELOG.txt and LICENSE.txt side by side, and the diagram in docs/; elsewhere they go where
# the platform keeps programs, manual pages and documents, the manual pages and the changelog
# gzipped and the licence as the machine-readable copyright file, as Debian keeps them.
include(GNUInstallDirs)

# What packing runs beside CMake and the compilers. Where one is missing, cpack refuses to pack
# (check_packing_tools.cmake); a build that is made to be packed (CHECK_PACKING_TOOLS, which the
# release and windows presets set) stops here already, before its build and tests.
option(CHECK_PACKING_TOOLS "Stop at configure time if a tool that packing runs is missing" OFF)
set(packing_lacks "")
macro(packing_needs found what package)
    if(NOT ${found})
        list(APPEND CPACK_CONSOLEMAX_MISSING_PACKAGES ${package})
        list(APPEND packing_lacks "${what}")
    endif()
endmacro()

# Gzips a file of the source tree into the build, with no name and no time in it, as an install
# of it needs.
function(gzip_for_install source packed)
    add_custom_command(OUTPUT ${packed}
        COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/${source} -DOUT=${packed}
                -P ${PROJECT_SOURCE_DIR}/cmake/gzip_file.cmake
        DEPENDS ${PROJECT_SOURCE_DIR}/${source} VERBATIM)
    get_filename_component(name ${packed} NAME)
    add_custom_target(${name}_packed ALL DEPENDS ${packed})
endfunction()

if(WIN32)
    install(TARGETS heapmax stackmax RUNTIME DESTINATION .)
    # Named as a text file, which Windows opens with a double-click.
    install(FILES README.md DESTINATION . RENAME README.txt)
    # The README's diagram, at the path that the README gives.
    install(FILES docs/memory.svg DESTINATION docs)
    # The manual as plain text, where groff is there to render it.
    find_program(GROFF groff)
    if(GROFF)
        set(manual ${PROJECT_BINARY_DIR}/MANUAL.txt)
        add_custom_command(OUTPUT ${manual}
            COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF} -DIN=${PROJECT_SOURCE_DIR}/consolemax.1
                    -DOUT=${manual} -P ${PROJECT_SOURCE_DIR}/cmake/render_manual.cmake
            DEPENDS ${PROJECT_SOURCE_DIR}/consolemax.1 VERBATIM)
        add_custom_target(manual_text ALL DEPENDS ${manual})
        install(FILES ${manual} DESTINATION .)
    elseif(CMAKE_CROSSCOMPILING)
        # Made on Debian, as the README says, the ZIP always has it.
        packing_needs(GROFF groff groff-base)
    endif()
    install(FILES CHANGELOG DESTINATION . RENAME CHANGELOG.txt)
    install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
else()
    install(TARGETS heapmax stackmax RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # The compiler's notes of itself, which no one running the programs needs.
    if(CMAKE_OBJCOPY)
        foreach(program heapmax stackmax)
            install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
                COMMAND_ERROR_IS_FATAL ANY)")
        endforeach()
    endif()
    install(FILES README.md cmake/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
    install(FILES docs/memory.svg DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
    gzip_for_install(CHANGELOG ${PROJECT_BINARY_DIR}/changelog.gz)
    install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
    # One manual page for both programs, under its own name, which its title shows and which
    # `man consolemax` finds, and under each program's.
    gzip_for_install(consolemax.1 ${PROJECT_BINARY_DIR}/consolemax.1.gz)
    foreach(program heapmax stackmax)
        file(CREATE_LINK consolemax.1.gz ${PROJECT_BINARY_DIR}/${program}.1.gz SYMBOLIC)
    endforeach()
    install(FILES ${PROJECT_BINARY_DIR}/consolemax.1.gz ${PROJECT_BINARY_DIR}/heapmax.1.gz
            ${PROJECT_BINARY_DIR}/stackmax.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_PACKAGE_VENDOR "The consolemax project")
# The project has no mail address: the reserved .invalid domain makes one that is no one's.
set(CPACK_PACKAGE_CONTACT "The consolemax project <maintainer@consolemax.invalid>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Each program asks for a count and that many integers, echoes them on one
line and reports the largest. heapmax runs this dialog three times, each
over a heap buffer of 10 integers; stackmax runs it once over a local array
of 100.")
# Statically linked programs depend on no package; others on what they are linked with, which
# CPack finds with file and dpkg-shlibdeps.
if(NOT STATIC_PROGRAMS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    if(NOT WIN32)
        find_program(FILE_COMMAND file)
        packing_needs(FILE_COMMAND "the file command" file)
        find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
        packing_needs(DPKG_SHLIBDEPS dpkg-shlibdeps dpkg-dev)
    endif()
endif()
# The packages' file times come from CHANGELOG through Python (package_config.cmake), which also
# writes the ZIP anew (normalize_packages.cmake).
find_package(Python3 QUIET COMPONENTS Interpreter)
set(CPACK_CONSOLEMAX_PYTHON ${Python3_EXECUTABLE})
packing_needs(Python3_Interpreter_FOUND "Python 3" python3)
if(CHECK_PACKING_TOOLS AND packing_lacks)
    note_missing(packing "${packing_lacks}" ${CPACK_CONSOLEMAX_MISSING_PACKAGES})
endif()
list(JOIN CPACK_CONSOLEMAX_MISSING_PACKAGES " " CPACK_CONSOLEMAX_MISSING_PACKAGES)
set(CPACK_GENERATOR ZIP)
if(WIN32)
    set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-Windows-${CMAKE_SYSTEM_PROCESSOR})
endif()

# The same sources pack to the same bytes: the archives' times come from CHANGELOG
# (package_config.cmake, which also stops packing where a tool is missing), the staged folders get
# one mode whatever the umask, the packages lose what the packing user and the umask left in them,
# and SHA256SUMS lists the packages.
configure_file(${PROJECT_SOURCE_DIR}/cmake/package_config.cmake.in
    ${PROJECT_BINARY_DIR}/package_config.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/package_config.cmake)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/stage_lintian_overrides.cmake
    ${PROJECT_SOURCE_DIR}/cmake/windows_line_ends.cmake ${PROJECT_SOURCE_DIR}/cmake/fix_folder_modes.cmake)
set(CPACK_POST_BUILD_SCRIPTS
    ${PROJECT_SOURCE_DIR}/cmake/normalize_packages.cmake ${PROJECT_SOURCE_DIR}/cmake/write_checksums.cmake)
include(CPack)
