# Cross-builds for 64-bit Arm Linux with Debian's cross compiler, the tests
# under qemu.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(QUORRIN_CROSS_TRIPLE aarch64-linux-gnu)
set(QUORRIN_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
