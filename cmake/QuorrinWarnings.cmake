# Compiler settings every Quorrin target shares.
add_library(quorrin_options INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(quorrin_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    # Designated initialisers rely on default member values on purpose.
    -Wno-missing-field-initializers
    # Page points are computed in 80-bit extended precision exactly as
    # written: no fused or reassociated arithmetic.
    -ffp-contract=off -fno-fast-math)
  if(QUORRIN_WERROR)
    target_compile_options(quorrin_options INTERFACE -Werror)
  endif()
  if(EMSCRIPTEN)
    # emscripten's EM_JS names its functions with a '$'.
    target_compile_options(quorrin_options INTERFACE -Wno-dollar-in-identifier-extension)
  endif()
endif()
target_include_directories(quorrin_options INTERFACE ${PROJECT_SOURCE_DIR})

if(WIN32)
  # Wide-character Win32 calls throughout; no min/max macros over std::min.
  target_compile_definitions(quorrin_options INTERFACE
    UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
  if(MINGW)
    # The C and C++ runtimes go into the .exe, so it needs no DLL beside it.
    target_link_options(quorrin_options INTERFACE -static)
  endif()
endif()
