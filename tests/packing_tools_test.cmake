# Configures the project, with every find of a program kept off the machine's paths, so that no
# tool of packing's is found, and checks that a build that packs (CHECK_PACKING_TOOLS) stops at
# configure time with one message naming each Debian package to install, while a build that does
# not pack configures as before.
#   cmake -DSOURCE_DIR=path -DWORK=path -DGENERATOR=name -DMAKE_PROGRAM=path -DC=path -DCXX=path
#         -P packing_tools_test.cmake
cmake_minimum_required(VERSION 3.25)

set(failures 0)
# configure(NAME EXPECTED_STATUS CACHE_SETTING...): runs a configure, leaving its output in
# `output`, whitespace made single blanks, since CMake wraps its messages.
function(configure name expected)
    set(tree ${WORK}/${name})
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${tree} -G ${GENERATOR}
            -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_C_COMPILER=${C}
            -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH=OFF
            -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX REPLACE "[ \t\r\n]+" " " out "${out} ${err}")
    set(output "${out}" PARENT_SCOPE)
    if(expected EQUAL 0 AND NOT status EQUAL 0)
        message(SEND_ERROR "${name}: configuring failed: ${out}")
    elseif(NOT expected EQUAL 0 AND status EQUAL 0)
        message(SEND_ERROR "${name}: configuring went through")
    endif()
    if(NOT expected EQUAL 0 AND (EXISTS ${tree}/Makefile OR EXISTS ${tree}/build.ninja))
        message(SEND_ERROR "${name}: the build files were written")
    endif()
endfunction()

function(expect name text)
    if(NOT output MATCHES "${text}")
        message(SEND_ERROR "${name}: no \"${text}\" in: ${output}")
    endif()
endfunction()
function(expect_not name text)
    if(output MATCHES "${text}")
        message(SEND_ERROR "${name}: \"${text}\" in: ${output}")
    endif()
endfunction()
function(expect_one_error name)
    string(REGEX MATCHALL "CMake Error" errors "${output}")
    list(LENGTH errors count)
    if(NOT count EQUAL 1)
        message(SEND_ERROR "${name}: ${count} errors, not one: ${output}")
    endif()
endfunction()

# The .deb of dynamically linked programs: Python 3, file and dpkg-shlibdeps.
configure(deb 1 -DBUILD_TESTING=OFF -DCHECK_PACKING_TOOLS=ON)
expect_one_error(deb)
expect(deb "apt-get install file dpkg-dev python3\\)")

# Statically linked programs need no file or dpkg-shlibdeps.
configure(static_deb 1 -DBUILD_TESTING=OFF -DCHECK_PACKING_TOOLS=ON -DSTATIC_PROGRAMS=ON)
expect_one_error(static_deb)
expect(static_deb "apt-get install python3\\)")
expect_not(static_deb "dpkg-dev")

# The tests' needs and packing's in the one message, each package once.
configure(tested_deb 1 -DBUILD_TESTING=ON -DCHECK_PACKING_TOOLS=ON -DGTEST_SOURCE_DIR=${WORK}/none)
expect_one_error(tested_deb)
expect(tested_deb "apt-get install file dpkg-dev python3 googletest man-db\\)")

# A build that is not packed here (the benchmark's, the static preset's) needs none of them.
configure(unpacked 0 -DBUILD_TESTING=OFF -DCHECK_PACKING_TOOLS=OFF)

file(REMOVE_RECURSE ${WORK})
