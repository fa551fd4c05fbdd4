# Cross-builds for 64-bit Arm Linux with Debian's cross compiler; ctest runs
# the test programs under qemu's user-mode emulation, which finds the
# target's C and C++ runtimes under /usr/aarch64-linux-gnu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(QUORRIN_CROSS_TRIPLE aarch64-linux-gnu)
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

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64;-L;/usr/${QUORRIN_CROSS_TRIPLE})
