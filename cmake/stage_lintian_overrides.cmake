# Run by cpack between its install into the staging folder and the packing: puts the .deb's
# lintian overrides where lintian looks for them. An install from source has no use for them.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(folder "${CPACK_TEMPORARY_DIRECTORY}/usr/share/lintian/overrides")
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${CMAKE_CURRENT_LIST_DIR}/lintian-overrides" "${folder}/${CPACK_PACKAGE_NAME}")
    file(CHMOD "${folder}/${CPACK_PACKAGE_NAME}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()
