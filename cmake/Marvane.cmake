# Helpers that every module's CMakeLists uses, so each module states only its
# sources and dependencies.

set(MARVANE_ROOT "${CMAKE_CURRENT_SOURCE_DIR}")

add_library(marvane_options INTERFACE)
target_include_directories(marvane_options INTERFACE "${MARVANE_ROOT}")
target_compile_options(marvane_options INTERFACE -Wall -Wextra -Wpedantic)
if(MARVANE_WERROR)
  target_compile_options(marvane_options INTERFACE -Werror)
endif()
if(MARVANE_SANITIZE)
  target_compile_options(marvane_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(marvane_options INTERFACE -fsanitize=address,undefined)
endif()

if(MARVANE_FUZZ)
  # Coverage instrumentation for every library the fuzz targets link.
  target_compile_options(marvane_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# marvane_module(NAME SOURCES ... DEPS ...): a static library for one module.
function(marvane_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC marvane_options ${ARG_DEPS})
  else()
    # A module of headers only (so far).
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE marvane_options ${ARG_DEPS})
  endif()
endfunction()

# marvane_tests(NAME SOURCES ... DEPS ...): one GoogleTest executable under CTest.
function(marvane_tests name)
  if(NOT MARVANE_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # Tests may use every fake of the platform layers; programs never link them.
  target_link_libraries(${name} PRIVATE marvane_options ${ARG_DEPS} platform_testing GTest::gmock
    GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}."
    PROPERTIES ENVIRONMENT "MARVANE_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()

# marvane_bench(NAME SOURCES ... DEPS ...): one Google Benchmark executable.
function(marvane_bench name)
  if(NOT MARVANE_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE marvane_options ${ARG_DEPS} platform_testing
    benchmark::benchmark_main)
endfunction()

# marvane_fuzz(NAME SOURCE file CORPUS dir DEPS ...): a libFuzzer target when
# MARVANE_FUZZ is on (clang); otherwise a replay program that feeds every file
# of the seed corpus to the same entry point, run as an ordinary test.
function(marvane_fuzz name)
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "DEPS" ${ARGN})
  if(MARVANE_FUZZ)
    add_executable(${name} ${ARG_SOURCE})
    target_link_libraries(${name} PRIVATE marvane_options ${ARG_DEPS})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  elseif(MARVANE_TESTS)
    add_executable(${name}_replay ${ARG_SOURCE} "${MARVANE_ROOT}/fuzz/replay_main.cpp")
    target_link_libraries(${name}_replay PRIVATE marvane_options ${ARG_DEPS})
    add_test(NAME ${name}_corpus COMMAND ${name}_replay "${ARG_CORPUS}")
  endif()
endfunction()

# marvane_module_tests(NAME DEPS ...): the one test program of a module, built from every
# tests/*_test.cpp beside the calling CMakeLists. CTest still lists each test case.
function(marvane_module_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp")
  if(NOT test_sources)
    return()
  endif()
  marvane_tests(${name} SOURCES ${test_sources} ${ARG_SOURCES} DEPS ${ARG_DEPS})
endfunction()
