# The seed counter of Windows: the performance counter, or the milliseconds
# since the system started.
add_library(quorrin_seed_counter STATIC ${CMAKE_CURRENT_LIST_DIR}/seed_counter_win32.cc)
target_link_libraries(quorrin_seed_counter PUBLIC quorrin_options)
