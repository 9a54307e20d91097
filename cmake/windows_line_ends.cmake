# Run by cpack between its install into the staging folder and the packing: gives the ZIP's text
# files the CR LF line ends of Windows' own. The sources, and so the .deb, keep LF.
if(CPACK_GENERATOR STREQUAL "ZIP")
    file(GLOB_RECURSE texts "${CPACK_TEMPORARY_DIRECTORY}/*.txt")
    foreach(text IN LISTS texts)
        file(READ "${text}" content)
        string(REPLACE "\r\n" "\n" content "${content}")
        string(REPLACE "\n" "\r\n" content "${content}")
        file(WRITE "${text}" "${content}")
    endforeach()
endif()
