# Libraries the Windows build takes from outside the mingw-w64 tree.
#
# JPEG: libjpeg-turbo cross-built from Debian's source package by
# scripts/build-jpeg-windows.sh, which installs it here.
set(QUORRIN_WINDOWS_JPEG_PREFIX "${PROJECT_SOURCE_DIR}/build/jpeg-windows/install"
    CACHE PATH "Where scripts/build-jpeg-windows.sh installed the Windows libjpeg-turbo")
if(NOT EXISTS "${QUORRIN_WINDOWS_JPEG_PREFIX}/include/jpeglib.h")
  message(FATAL_ERROR
    "No Windows libjpeg-turbo in ${QUORRIN_WINDOWS_JPEG_PREFIX}: "
    "run scripts/build-jpeg-windows.sh first")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${QUORRIN_WINDOWS_JPEG_PREFIX}")
