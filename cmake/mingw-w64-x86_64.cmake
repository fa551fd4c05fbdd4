# Cross-builds the Windows programs on Debian with mingw-w64. The -posix
# compilers are the ones with std::thread and std::mutex (GoogleTest needs
# them); the -win32 ones have neither.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUORRIN_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUORRIN_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORRIN_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUORRIN_MINGW_TRIPLE}-windres)

# Libraries and headers come from the mingw-w64 tree (and from the folders
# the project adds, such as the cross-built JPEG library), never from the
# build machine's; programs are the build machine's own.
set(CMAKE_FIND_ROOT_PATH /usr/${QUORRIN_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs the test programs under Wine. The wrapper sets up a private
# Wine prefix the first time it is needed (tests/wine/wine-env.sh).
get_filename_component(QUORRIN_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORRIN_SOURCE_DIR}/tests/wine/wine-run.sh)
