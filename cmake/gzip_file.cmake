# Gzips one file, with no name and no time in its header:
#   cmake -DIN=file -DOUT=file.gz -P gzip_file.cmake
cmake_minimum_required(VERSION 3.25)
# Where SOURCE_DATE_EPOCH is set, the archive writer leaves the time out of the header.
set(ENV{SOURCE_DATE_EPOCH} 0)
file(ARCHIVE_CREATE OUTPUT "${OUT}" PATHS "${IN}" FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9)
