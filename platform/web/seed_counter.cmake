# The seed counter of the browser: ?seed=S, or the page's clock moved on by
# random steps (MovingCounter, in quorrin_platform). The browser's calls of
# the counter and of the window classes (browser_calls_web.js) go with it
# into every program that links the platform layer.
set(browser_calls ${CMAKE_CURRENT_LIST_DIR}/browser_calls_web.js)
add_library(quorrin_seed_counter STATIC ${CMAKE_CURRENT_LIST_DIR}/seed_counter_web.cc)
target_link_libraries(quorrin_seed_counter PUBLIC quorrin_options)
target_link_libraries(quorrin_seed_counter PRIVATE quorrin_platform)
target_link_options(quorrin_seed_counter INTERFACE "SHELL:--js-library ${browser_calls}")
# A change to the calls relinks the programs, through the library.
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/seed_counter_web.cc APPEND PROPERTY OBJECT_DEPENDS
             ${browser_calls})
