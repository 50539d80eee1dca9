# Run by CTest before the tests (see marvane_tests): lists the cases of one test program and writes
# a CTest file with one test per GoogleTest suite, named PROGRAM.Suite and run with
# --gtest_filter=Suite.*. One process per suite rather than per case: a sanitized test program
# takes about a quarter of a second to start and end, which across thousands of cases was a third
# of the test run.
#
# Inputs (-D): program (its path), name (the test program's name), workdir, ctest_file,
# environment (a ;-list of NAME=VALUE).

execute_process(COMMAND "${program}" --gtest_list_tests
  WORKING_DIRECTORY "${workdir}"
  OUTPUT_VARIABLE listing RESULT_VARIABLE listed TIMEOUT 30)
if(NOT listed EQUAL 0)
  file(WRITE "${ctest_file}"
    "add_test([==[${name}.listing]==] [==[${program}]==] --gtest_list_tests)\n")
  return()
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  # Suite lines start in the first column and end with '.', perhaps followed by a comment
  # ("  # TypeParam = ..."); case lines are indented.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    set(test "${name}.${suite}")
    # Suites that run a real Chromium ("...Chromium...") take turns: the browser layers find,
    # quit and start Chromium by its processes, which would take another suite's for their own.
    set(lock "")
    if(suite MATCHES "Chromium")
      set(lock " RESOURCE_LOCK chromium")
    endif()
    string(APPEND script
      "add_test([==[${test}]==] [==[${program}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${workdir}]==] "
      "SKIP_RETURN_CODE 77${lock} ENVIRONMENT [==[${environment};MARVANE_TEST_PROGRAM=${name}]==])\n")
  endif()
endforeach()
file(WRITE "${ctest_file}" "${script}")
