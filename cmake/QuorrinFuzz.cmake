# QUORRIN_FUZZ: the fuzz targets of tests/fuzz, on libFuzzer, which only
# clang has. Every target is compiled with libFuzzer's coverage counters and
# with AddressSanitizer and UndefinedBehaviorSanitizer, so that the libraries
# a fuzzer links are guided and checked as its own code is; each fuzzer
# alone links libFuzzer's main (tests/fuzz/CMakeLists.txt).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "QUORRIN_FUZZ needs clang for libFuzzer, not ${CMAKE_CXX_COMPILER_ID} "
                      "(cmake --preset fuzz chooses it)")
endif()
# Any sanitizer report stops the run, so that the input is kept.
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
add_link_options(-fsanitize=address,undefined)

# The fuzzers themselves; the libraries they link are defined further on.
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/fuzz ${PROJECT_BINARY_DIR}/tests/fuzz)
