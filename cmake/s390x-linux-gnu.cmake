# Cross-builds for IBM Z Linux (s390x), a big-endian 64-bit processor, with
# Debian's cross compiler, the tests under qemu: every byte the sheet tool
# writes must come out the same as on a little-endian one.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(QUORRIN_CROSS_TRIPLE s390x-linux-gnu)
set(QUORRIN_CROSS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
