# Read by ctest each time it starts: it gives shimal_tests to ctest as one
# test per test suite, and each of the long tests as a test of its own.
#
# A process of shimal_tests starts by reading every map of the game, which
# under the sanitizers takes longer than most suites' tests together, so a
# process per suite rather than per test. Run a single test as
#   ctest -R Travel --verbose      (the suite)
#   build/default/tests/shimal_tests --gtest_filter='Travel.TheDestination*'
#
# Set by the file that includes this one: SHIMAL_TESTS_EXE, SHIMAL_TESTS_DIR
# and SHIMAL_LONG_TESTS (a list of gtest filters, each "Suite.*" or
# "Suite.Test"), which start first.

cmake_policy(VERSION 3.25)

execute_process(COMMAND "${SHIMAL_TESTS_EXE}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE listing_error RESULT_VARIABLE listing_result)
if(NOT listing_result EQUAL 0)
  # A test that fails and says why, rather than no tests at all.
  add_test(shimal_tests "${SHIMAL_TESTS_EXE}" --gtest_list_tests)
  return()
endif()

string(REPLACE ";" ":" long_filter "${SHIMAL_LONG_TESTS}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
  elseif(suite AND line MATCHES "^  ([A-Za-z0-9_/]+)")
    # A suite gets a test of its own if it has a test that no long filter takes.
    set(name "${CMAKE_MATCH_1}")
    if(NOT "${suite}.*" IN_LIST SHIMAL_LONG_TESTS AND NOT "${suite}.${name}" IN_LIST SHIMAL_LONG_TESTS
       AND NOT suite IN_LIST suites)
      list(APPEND suites "${suite}")
    endif()
  endif()
endforeach()

foreach(filter IN LISTS SHIMAL_LONG_TESTS)
  string(REGEX REPLACE "\\.\\*$" "" test_name "${filter}")
  add_test("${test_name}" "${SHIMAL_TESTS_EXE}" "--gtest_filter=${filter}")
  set_tests_properties("${test_name}" PROPERTIES WORKING_DIRECTORY "${SHIMAL_TESTS_DIR}" TIMEOUT 120 COST 1000)
endforeach()
foreach(suite IN LISTS suites)
  add_test("${suite}" "${SHIMAL_TESTS_EXE}" "--gtest_filter=${suite}.*-${long_filter}")
  set_tests_properties("${suite}" PROPERTIES WORKING_DIRECTORY "${SHIMAL_TESTS_DIR}" TIMEOUT 120)
endforeach()
