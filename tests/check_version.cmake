# Fails where a document that spells the project's version spells another: the changelog's newest
# entry and the manual page's title line.
#   cmake -DVERSION=X.Y.Z -DSOURCE_DIR=path -P check_version.cmake
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${SOURCE_DIR}/CHANGELOG newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^consolemax \\(${VERSION}\\) ")
    message(FATAL_ERROR "CHANGELOG's newest entry is \"${newest}\", not version ${VERSION}")
endif()
file(STRINGS ${SOURCE_DIR}/consolemax.1 title REGEX "^\\.TH ")
if(NOT title MATCHES "\"consolemax ${VERSION}\"")
    message(FATAL_ERROR "consolemax.1 has the title line \"${title}\", not version ${VERSION}")
endif()
