# The JPEG library of a cross build, which no package provides for the
# target: libjpeg-turbo cross-built from Debian's source package by
# scripts/build-jpeg.sh TARGET, which installs it in build/jpeg-TARGET.
if(WIN32)
  set(QUORRIN_JPEG_TARGET windows)
elseif(EMSCRIPTEN)
  set(QUORRIN_JPEG_TARGET wasm)
else()
  set(QUORRIN_JPEG_TARGET ${CMAKE_SYSTEM_PROCESSOR})
endif()
set(QUORRIN_JPEG_PREFIX "${PROJECT_SOURCE_DIR}/build/jpeg-${QUORRIN_JPEG_TARGET}/install"
    CACHE PATH "Where scripts/build-jpeg.sh installed libjpeg-turbo for this target")
if(NOT EXISTS "${QUORRIN_JPEG_PREFIX}/include/jpeglib.h")
  message(FATAL_ERROR
    "No libjpeg-turbo for ${QUORRIN_JPEG_TARGET} in ${QUORRIN_JPEG_PREFIX}: "
    "run scripts/build-jpeg.sh ${QUORRIN_JPEG_TARGET} first")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${QUORRIN_JPEG_PREFIX}")

# zlib, for the PDF streams, which scripts/build-jpeg.sh builds beside it
# (scripts/build-zlib.sh) from Debian's source of the Linux build's version.
set(QUORRIN_ZLIB_PREFIX "${PROJECT_SOURCE_DIR}/build/zlib-${QUORRIN_JPEG_TARGET}/install"
    CACHE PATH "Where scripts/build-zlib.sh installed zlib for this target")
if(NOT EXISTS "${QUORRIN_ZLIB_PREFIX}/include/zlib.h")
  message(FATAL_ERROR
    "No zlib for ${QUORRIN_JPEG_TARGET} in ${QUORRIN_ZLIB_PREFIX}: "
    "run scripts/build-jpeg.sh ${QUORRIN_JPEG_TARGET} first")
endif()
# Named outright: a system's own cross zlib (libz-mingw-w64-dev, say) would
# be found first, and it is a DLL's import library of another version.
set(ZLIB_INCLUDE_DIR "${QUORRIN_ZLIB_PREFIX}/include" CACHE PATH "zlib.h of this target" FORCE)
set(ZLIB_LIBRARY "${QUORRIN_ZLIB_PREFIX}/lib/libz.a" CACHE FILEPATH "zlib of this target" FORCE)
