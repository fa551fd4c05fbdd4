# The one way a GoogleTest program becomes tests:
#
#   quorrin_add_test(NAME
#     [SOURCES file...] [LIBS lib...] [OWN_MAIN]
#     [LABELS label...] [ENVIRONMENT VAR=value...] [TIMEOUT seconds]
#     [RESOURCE_LOCK resource] [RUN_SERIAL]
#     [DISCOVERY_MODE POST_BUILD|PRE_TEST] [TEST_FILTER filter] [NO_PRETTY_VALUES]
#     [TEST_NAME test COMMAND command...])
#
# With SOURCES it builds the program NAME from them and links it with LIBS,
# GoogleTest and GoogleMock, and GoogleTest's main unless OWN_MAIN says the
# sources have their own. Without SOURCES, NAME is a program built before,
# registered once more (another filter, another environment).
#
# Each case of the program becomes a ctest test of its own, found by running
# the program with --gtest_list_tests (DISCOVERY_MODE and TEST_FILTER as for
# gtest_discover_tests). With TEST_NAME and COMMAND the program is instead
# run as one test, by COMMAND, which names it (as itself or through
# $<TARGET_FILE:NAME>) and may hand it to a script.
#
# Every test registered gets the LABELS (default: unit), the ENVIRONMENT,
# the TIMEOUT in seconds, a RESOURCE_LOCK, so that no two tests holding the
# same one run at once, and RUN_SERIAL, so that no test at all runs beside it.
function(quorrin_add_test name)
  # GoogleTest keeps where its discovery script is in a variable of the
  # directory that includes it; the backends' test folders are not below
  # tests/, so each call includes it where it runs.
  include(GoogleTest)
  cmake_parse_arguments(ARG "OWN_MAIN;RUN_SERIAL;NO_PRETTY_VALUES"
                        "TIMEOUT;RESOURCE_LOCK;DISCOVERY_MODE;TEST_FILTER;TEST_NAME"
                        "SOURCES;LIBS;LABELS;ENVIRONMENT;COMMAND" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "quorrin_add_test(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT ARG_LABELS)
    set(ARG_LABELS unit)
  endif()

  if(ARG_SOURCES)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
    if(NOT ARG_OWN_MAIN)
      target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
  elseif(NOT TARGET ${name})
    message(FATAL_ERROR "quorrin_add_test(${name}): no SOURCES, and no program ${name} built before")
  elseif(ARG_LIBS OR ARG_OWN_MAIN)
    message(FATAL_ERROR "quorrin_add_test(${name}): LIBS and OWN_MAIN go with SOURCES")
  endif()

  if(ARG_TEST_NAME OR ARG_COMMAND)
    if(NOT ARG_TEST_NAME OR NOT ARG_COMMAND)
      message(FATAL_ERROR "quorrin_add_test(${name}): TEST_NAME and COMMAND go together")
    endif()
    add_test(NAME ${ARG_TEST_NAME} COMMAND ${ARG_COMMAND})
    # One call a property, so that a list (two labels, two variables) stays
    # one value.
    set_tests_properties(${ARG_TEST_NAME} PROPERTIES LABELS "${ARG_LABELS}")
    foreach(property ENVIRONMENT TIMEOUT RESOURCE_LOCK)
      if(ARG_${property})
        set_tests_properties(${ARG_TEST_NAME} PROPERTIES ${property} "${ARG_${property}}")
      endif()
    endforeach()
    if(ARG_RUN_SERIAL)
      set_tests_properties(${ARG_TEST_NAME} PROPERTIES RUN_SERIAL TRUE)
    endif()
    return()
  endif()

  # gtest_discover_tests (CMake 3.25) passes its PROPERTIES on as a flat list,
  # so a property of several values would lose all but its first: refuse it
  # here rather than lose a label or a variable without a word. A test main
  # can set the rest of its environment itself.
  foreach(property LABELS ENVIRONMENT)
    list(LENGTH ARG_${property} count)
    if(count GREATER 1)
      message(FATAL_ERROR "quorrin_add_test(${name}): discovered cases take one ${property} "
                          "value, not ${ARG_${property}}")
    endif()
  endforeach()
  set(properties LABELS ${ARG_LABELS})
  foreach(property ENVIRONMENT TIMEOUT RESOURCE_LOCK)
    if(ARG_${property})
      list(APPEND properties ${property} ${ARG_${property}})
    endif()
  endforeach()
  if(ARG_RUN_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  set(discovery DISCOVERY_TIMEOUT 60)
  if(ARG_DISCOVERY_MODE)
    list(APPEND discovery DISCOVERY_MODE ${ARG_DISCOVERY_MODE})
  endif()
  if(ARG_TEST_FILTER)
    list(APPEND discovery TEST_FILTER ${ARG_TEST_FILTER})
  endif()
  if(ARG_NO_PRETTY_VALUES)
    list(APPEND discovery NO_PRETTY_VALUES)
  endif()
  gtest_discover_tests(${name} ${discovery} PROPERTIES ${properties})
endfunction()
