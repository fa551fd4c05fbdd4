# Builds for WebAssembly with Debian's emscripten, as programs that node
# runs from the command line: Debian's Emscripten.cmake (what emcmake
# passes) with the settings for node. emcc's linker needs Debian's acorn
# module, which node finds only with NODE_PATH=/usr/share/nodejs: the
# wasm-node preset and scripts/build-jpeg.sh set it.
#
# node 18 and later have fetch, and emscripten 3.1.6 then loads the .wasm
# with it, which fails for a file; without fetch it reads the file.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/node;--no-experimental-fetch)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Exceptions are off by default in emscripten; the program reports every
# failure by one. The JavaScript-based ones work together with the JPEG
# reader's setjmp and longjmp. NODERAWFS gives the program node's own file
# system, so it reads and writes real files and standard streams; the
# runtime exits with main's status. The memory grows as needed: a test that
# keeps a 100 x 100 sheet's display list does not fit in the 16 MB a
# program starts with.
#
# The link's -O1 comes after the build type's -O3 and wins there: the code
# is still compiled at -O3, but binaryen's whole-program pass is left out,
# 2 s instead of 19 s for each test program, which then runs about a sixth
# slower.
set(CMAKE_C_FLAGS_INIT "-fexceptions")
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fexceptions -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -O1")
