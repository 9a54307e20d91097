# Read by cpack before it packs (package_config.cmake): a package that a missing tool would leave
# without a part (the file times, which Python reads from CHANGELOG; the .deb's Depends, which file
# and dpkg-shlibdeps find; the ZIP's MANUAL.txt, which groff renders) is not made at all.
if(CPACK_CONSOLEMAX_MISSING_PACKAGES)
    message(FATAL_ERROR "Packing needs what these Debian packages bring: apt-get install "
                        "${CPACK_CONSOLEMAX_MISSING_PACKAGES}, then configure and pack again.")
endif()
