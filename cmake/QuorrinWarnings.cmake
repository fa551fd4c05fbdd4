# Compiler settings every Quorrin target shares.
add_library(quorrin_options INTERFACE)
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
target_include_directories(quorrin_options INTERFACE ${PROJECT_SOURCE_DIR})
