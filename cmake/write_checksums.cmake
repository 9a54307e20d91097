# Run by cpack once it has packed: writes SHA256SUMS into the folder that the packages go to, as
# sha256sum writes it, so that `sha256sum -c SHA256SUMS` checks them there. (CPack gives the
# packages where it made them, before it copies them to that folder.)
set(sums "")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(SHA256 "${package}" hash)
    get_filename_component(name "${package}" NAME)
    string(APPEND sums "${hash}  ${name}\n")
endforeach()
file(WRITE "${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS" "${sums}")
