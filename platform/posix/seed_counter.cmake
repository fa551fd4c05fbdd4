# The seed counter of POSIX systems: the monotonic clock's nanoseconds.
add_library(quorrin_seed_counter STATIC ${CMAKE_CURRENT_LIST_DIR}/seed_counter_posix.cc)
target_link_libraries(quorrin_seed_counter PUBLIC quorrin_options)
