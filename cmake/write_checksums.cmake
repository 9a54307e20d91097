# Run by cpack once it has packed: writes SHA256SUMS beside the packages, as sha256sum writes it,
# so that `sha256sum -c SHA256SUMS` checks them.
set(sums "")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(SHA256 "${package}" hash)
    get_filename_component(name "${package}" NAME)
    get_filename_component(folder "${package}" DIRECTORY)
    string(APPEND sums "${hash}  ${name}\n")
endforeach()
if(sums)
    file(WRITE "${folder}/SHA256SUMS" "${sums}")
endif()
