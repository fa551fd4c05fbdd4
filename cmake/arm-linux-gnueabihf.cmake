# Cross-builds for 32-bit Arm Linux with hardware floating point (Debian's
# armhf: Raspberry Pi OS 32-bit, older Arm Chromebooks' Linux) with Debian's
# cross compiler. There long double is a plain 64-bit double and the
# compiler has no 128-bit integer, so the points take the exact model's
# 32-bit product. ctest runs the test programs under qemu's user-mode
# emulation, which finds the target's C and C++ runtimes under
# /usr/arm-linux-gnueabihf.
set(CMAKE_SYSTEM_NAME Linux)
# Debian's name for the architecture; it also names the JPEG library's
# build (scripts/build-jpeg.sh armhf, build/jpeg-armhf).
set(CMAKE_SYSTEM_PROCESSOR armhf)

set(QUORRIN_CROSS_TRIPLE arm-linux-gnueabihf)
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

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm;-L;/usr/${QUORRIN_CROSS_TRIPLE})
