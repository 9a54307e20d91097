# Runs one case of the dialog table against a built program and fails on any difference.
#   cmake -DTABLE=dialogs.json -DINDEX=n -DPROGRAM=path [-DLAUNCHER=list] [-DCRLF=ON]
#         -DWORK_DIR=dir -P run_dialog.cmake
# LAUNCHER goes before the program (valgrind, an emulator); CRLF turns each expected LF into CR LF.

cmake_minimum_required(VERSION 3.25)

file(READ "${TABLE}" table)
string(JSON name GET "${table}" cases ${INDEX} name)
foreach(field stdin stdout stderr status)
    string(JSON ${field} GET "${table}" cases ${INDEX} ${field})
endforeach()
string(JSON stdout_file ERROR_VARIABLE no_stdout_file GET "${table}" cases ${INDEX} stdout_file)
set(args "")
string(JSON nargs ERROR_VARIABLE no_args LENGTH "${table}" cases ${INDEX} args)
if(NOT no_args AND nargs GREATER 0)
    math(EXPR last "${nargs} - 1")
    foreach(i RANGE ${last})
        string(JSON arg GET "${table}" cases ${INDEX} args ${i})
        list(APPEND args "${arg}")
    endforeach()
endif()

if(CRLF)
    string(REPLACE "\n" "\r\n" stdout "${stdout}")
    string(REPLACE "\n" "\r\n" stderr "${stderr}")
endif()

file(MAKE_DIRECTORY "${WORK_DIR}")
set(input "${WORK_DIR}/${name}.in")
file(WRITE "${input}" "${stdin}")

if(no_stdout_file)
    execute_process(COMMAND ${LAUNCHER} "${PROGRAM}" ${args}
        INPUT_FILE "${input}" OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc
        TIMEOUT 120)
else()
    execute_process(COMMAND ${LAUNCHER} "${PROGRAM}" ${args}
        INPUT_FILE "${input}" OUTPUT_FILE "${stdout_file}" ERROR_VARIABLE err RESULT_VARIABLE rc
        TIMEOUT 120)
    set(out "")
endif()

# Shows a text with its line ends and other control characters visible.
function(visible text result)
    string(REPLACE "\r" "\\r" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    set(${result} "\"${text}\"" PARENT_SCOPE)
endfunction()

set(failures "")
foreach(stream out err)
    if(stream STREQUAL "out")
        set(want "${stdout}")
    else()
        set(want "${stderr}")
    endif()
    if(NOT "${${stream}}" STREQUAL "${want}")
        visible("${${stream}}" got)
        visible("${want}" expected)
        string(APPEND failures "std${stream} differs\n  expected ${expected}\n  got      ${got}\n")
    endif()
endforeach()
if(NOT rc STREQUAL status)
    string(APPEND failures "exit status: expected ${status}, got ${rc}\n")
endif()
if(failures)
    message(FATAL_ERROR "${name}:\n${failures}")
endif()
