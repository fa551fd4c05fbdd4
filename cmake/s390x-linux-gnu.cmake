# Cross-builds for IBM Z Linux (s390x), a big-endian 64-bit processor, with
# Debian's cross compiler: every byte the sheet tool writes must come out
# the same as on a little-endian one. ctest runs the test programs under
# qemu's user-mode emulation, which finds the target's C and C++ runtimes
# under /usr/s390x-linux-gnu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)

set(QUORRIN_CROSS_TRIPLE s390x-linux-gnu)
set(CMAKE_C_COMPILER ${QUORRIN_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${QUORRIN_CROSS_TRIPLE}-g++)

# Libraries and headers come from the target's tree (and from the folders
# the project adds, such as the cross-built JPEG library), never from the
# build machine's; programs are the build machine's own.
set(CMAKE_FIND_ROOT_PATH /usr/${QUORRIN_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x;-L;/usr/${QUORRIN_CROSS_TRIPLE})
