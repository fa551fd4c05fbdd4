# What every cross build for a Debian Linux target shares, included by its
# toolchain file once that has set QUORRIN_CROSS_TRIPLE (the compilers'
# prefix and the target's tree under /usr) and QUORRIN_CROSS_QEMU (the
# user-mode emulator that ctest runs the test programs under; it finds the
# target's C and C++ runtimes in that tree).
set(CMAKE_SYSTEM_NAME Linux)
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

set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORRIN_CROSS_QEMU};-L;/usr/${QUORRIN_CROSS_TRIPLE})
