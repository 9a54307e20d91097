# Gives each Windows program a version resource (product, version, description, copyright and
# file name, as Properties shows them) and an application manifest (run as the user who starts
# it; made for Windows 7 to 11).
enable_language(RC)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE COPYRIGHT REGEX "^Copyright ")
set(descriptions
    heapmax "Reports the largest of the integers typed, three times over"
    stackmax "Reports the largest of the integers typed")
foreach(PROGRAM heapmax stackmax)
    list(FIND descriptions ${PROGRAM} at)
    math(EXPR at "${at} + 1")
    list(GET descriptions ${at} DESCRIPTION)
    set(MANIFEST ${PROJECT_BINARY_DIR}/${PROGRAM}.manifest)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/program.manifest.in ${MANIFEST} @ONLY)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/program.rc.in ${PROJECT_BINARY_DIR}/${PROGRAM}.rc @ONLY)
    target_sources(${PROGRAM} PRIVATE ${PROJECT_BINARY_DIR}/${PROGRAM}.rc)
endforeach()
