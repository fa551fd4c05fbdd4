# Cross-builds for 32-bit Arm Linux with hardware floating point (Debian's
# armhf: Raspberry Pi OS 32-bit, older Arm Chromebooks' Linux) with Debian's
# cross compiler, the tests under qemu. There long double is a plain 64-bit
# double and the compiler has no 128-bit integer, so the points take the
# exact model's 32-bit product.
# Debian's name for the architecture; it also names the JPEG library's
# build (scripts/build-jpeg.sh armhf, build/jpeg-armhf).
set(CMAKE_SYSTEM_PROCESSOR armhf)
set(QUORRIN_CROSS_TRIPLE arm-linux-gnueabihf)
set(QUORRIN_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
