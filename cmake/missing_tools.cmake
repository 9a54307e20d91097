# What this build needs and the machine lacks, noted by the packing (cmake/install.cmake) and the
# tests (tests/CMakeLists.txt), so that configuring stops once and names all of it with the Debian
# packages that bring it.

# note_missing(tests|packing WHAT PACKAGE...)
function(note_missing for what)
    set_property(GLOBAL APPEND PROPERTY consolemax_missing "${what}")
    set_property(GLOBAL APPEND PROPERTY consolemax_missing_packages ${ARGN})
    set_property(GLOBAL APPEND PROPERTY consolemax_missing_for ${for})
endfunction()

function(stop_if_missing)
    get_property(what GLOBAL PROPERTY consolemax_missing)
    if(NOT what)
        return()
    endif()
    get_property(packages GLOBAL PROPERTY consolemax_missing_packages)
    get_property(for GLOBAL PROPERTY consolemax_missing_for)
    list(REMOVE_DUPLICATES packages)
    # "A, B and C"
    list(POP_BACK what last)
    if(what)
        list(JOIN what ", " what)
        set(what "${what} and ${last}")
    else()
        set(what "${last}")
    endif()
    list(JOIN packages " " packages)
    set(without "")
    if("tests" IN_LIST for)
        string(APPEND without " To build the programs without their tests, leave them out where "
            "the build is configured: cmake -S . -B build (the README's run command), or "
            "cmake --preset NAME -DBUILD_TESTING=OFF, then cmake --build --preset NAME.")
    endif()
    if("packing" IN_LIST for)
        string(APPEND without " To build and test without packing: cmake --preset NAME "
            "-DCHECK_PACKING_TOOLS=OFF, then cmake --build --preset NAME and ctest --preset NAME.")
    endif()
    message(FATAL_ERROR "This build needs ${what}, which this machine lacks. Install what is "
                        "missing (Debian: apt-get install ${packages}) and run the same command "
                        "again.${without}")
endfunction()
