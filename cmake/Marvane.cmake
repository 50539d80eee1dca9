# Helpers that every module's CMakeLists uses, so each module states only its
# sources and dependencies.

set(MARVANE_ROOT "${CMAKE_CURRENT_SOURCE_DIR}")

add_library(marvane_options INTERFACE)
target_include_directories(marvane_options INTERFACE "${MARVANE_ROOT}")
target_compile_options(marvane_options INTERFACE -Wall -Wextra -Wpedantic)
# No silent conversions from a JSON value to a C++ type: every read goes through the strict
# readers. Set for every unit, so that the test programs' precompiled header (which holds the JSON
# library) is read under the same definition everywhere.
target_compile_definitions(marvane_options INTERFACE JSON_USE_IMPLICIT_CONVERSIONS=0)
if(MARVANE_WERROR)
  target_compile_options(marvane_options INTERFACE -Werror)
endif()
# GCC 12 at -O2 warns of std::string's own copies when a string is made by `"x" + name` or grown
# by `+=` (lengths near SIZE_MAX that no string can have, "may overlap", "exceeds maximum object
# size"): a known false alarm of its value-range analysis inside the library's inlined
# char_traits::copy and compare, fixed in GCC 13. The three checks are off for GCC 12 only, here
# and nowhere else; the sanitizer build is what checks our own copies.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(marvane_options INTERFACE
    -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread)
endif()
if(MARVANE_SANITIZE)
  target_compile_options(marvane_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(marvane_options INTERFACE -fsanitize=address,undefined)
endif()

# Unity builds: each target compiles its sources in batches of sixteen, so the headers a batch
# shares (the standard library, JSON, Asio, GoogleTest, the interface layer) are read and their
# templates instantiated once per batch instead of once per file. A file's private names therefore
# are unique within its target (docs/build-cost.md). MARVANE_UNITY=OFF compiles file by file.
option(MARVANE_UNITY "Compile each target in batches of sources" ON)
set(MARVANE_UNITY_BATCH 16 CACHE STRING "Sources per unit of a unity build")
if(MARVANE_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${MARVANE_UNITY_BATCH})
  # In a batch every source is an included file, so GCC would warn of each class in a .cpp that
  # holds a value of a type private to that file, which is sound in a .cpp of its own.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(marvane_options INTERFACE -Wno-subobject-linkage)
  endif()
endif()

# GCC collects its own garbage whenever its heap has grown by a third since the last collection:
# 5 % of a product unit's compile and 10 % of a test unit's. Collecting only past a gigabyte
# costs a fifth more memory (a heavy test unit: 1.1 GB instead of 0.9) and took 9 % off the
# build's job time.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(marvane_options INTERFACE
    "SHELL:--param ggc-min-expand=100" "SHELL:--param ggc-min-heapsize=1048576")
endif()

# mold links a sanitized program about three times faster than GNU ld (the agent's program on two
# cores: 8.3 s against 2.7 s). Used when installed; MARVANE_MOLD=OFF links with the default.
option(MARVANE_MOLD "Link with mold when it is installed" ON)
if(MARVANE_MOLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=mold MARVANE_HAVE_MOLD)
  if(MARVANE_HAVE_MOLD)
    add_link_options(-fuse-ld=mold)
  endif()
endif()

if(MARVANE_FUZZ)
  # Coverage instrumentation for every library the fuzz targets link.
  target_compile_options(marvane_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# One precompiled header for the agent's product libraries from the interface layer up (the
# interface layer itself, the kit, the screens, the services): the interface layer's face and the
# standard headers it pulls in, about 2 s of every unit that reads them, built once here and
# reused by each of those libraries. A reused header needs the same compile options, so they are
# built with -pthread (which defines _REENTRANT), as the libraries of the desktop ask anyway.
set(MARVANE_AGENT_PCH_OPTIONS -pthread)
set(MARVANE_AGENT_PCH_FOLDERS "^agent/(ui|kit|screens|services)(/|$)")
option(MARVANE_AGENT_PCH "Give the agent's product libraries one precompiled header" ON)
if(MARVANE_AGENT_PCH)
  add_library(marvane_agent_pch STATIC "${MARVANE_ROOT}/cmake/agent_pch.cpp")
  target_link_libraries(marvane_agent_pch PUBLIC marvane_options)
  target_compile_options(marvane_agent_pch PRIVATE ${MARVANE_AGENT_PCH_OPTIONS})
  target_precompile_headers(marvane_agent_pch PRIVATE "${MARVANE_ROOT}/cmake/agent_pch.hpp")
  set_target_properties(marvane_agent_pch PROPERTIES UNITY_BUILD OFF)
endif()

# marvane_module(NAME SOURCES ... DEPS ...): a static library for one module.
function(marvane_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC marvane_options ${ARG_DEPS})
    file(RELATIVE_PATH folder "${MARVANE_ROOT}" "${CMAKE_CURRENT_SOURCE_DIR}")
    if(MARVANE_AGENT_PCH AND folder MATCHES "${MARVANE_AGENT_PCH_FOLDERS}")
      target_compile_options(${name} PRIVATE ${MARVANE_AGENT_PCH_OPTIONS})
      target_precompile_headers(${name} REUSE_FROM marvane_agent_pch)
    endif()
  else()
    # A module of headers only (so far).
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE marvane_options ${ARG_DEPS})
  endif()
endfunction()

# The test programs' own code is compiled without optimisation (the product libraries they test
# keep the build's level): test bodies are mostly assertion macros, and optimising them costs
# more time than they ever run. Every test unit is compiled with -pthread (which defines
# _REENTRANT), as some libraries' flags ask, so that all of them can read one precompiled header.
set(MARVANE_TEST_OPTIONS -O0 -pthread)

# One precompiled header for every test program: GoogleTest, GoogleMock, the JSON library and the
# standard headers most tests use. It is built once, by this small library, and reused by every
# test program (they share its compile options, which a precompiled header requires).
if(MARVANE_TESTS)
  add_library(marvane_test_pch STATIC "${MARVANE_ROOT}/cmake/test_pch.cpp")
  target_link_libraries(marvane_test_pch PUBLIC marvane_options GTest::gmock GTest::gtest
    nlohmann_json::nlohmann_json)
  target_compile_options(marvane_test_pch PRIVATE ${MARVANE_TEST_OPTIONS})
  target_precompile_headers(marvane_test_pch PRIVATE "${MARVANE_ROOT}/cmake/test_pch.hpp")
  set_target_properties(marvane_test_pch PROPERTIES UNITY_BUILD OFF)

  # The test programs of the same agent rooms read the interface layer's face as well: theirs is
  # the test programs' header and the agent's in one.
  if(MARVANE_AGENT_PCH)
    add_library(marvane_agent_test_pch STATIC "${MARVANE_ROOT}/cmake/test_pch.cpp")
    target_link_libraries(marvane_agent_test_pch PUBLIC marvane_options GTest::gmock GTest::gtest
      nlohmann_json::nlohmann_json)
    target_compile_options(marvane_agent_test_pch PRIVATE ${MARVANE_TEST_OPTIONS})
    target_precompile_headers(marvane_agent_test_pch PRIVATE "${MARVANE_ROOT}/cmake/test_pch.hpp"
      "${MARVANE_ROOT}/cmake/agent_pch.hpp")
    set_target_properties(marvane_agent_test_pch PROPERTIES UNITY_BUILD OFF)
  endif()

  # The main of every test program (GoogleTest's, plus the skip report of the test command).
  add_library(marvane_test_main STATIC "${MARVANE_ROOT}/cmake/test_main.cpp")
  target_link_libraries(marvane_test_main PUBLIC marvane_options GTest::gtest)
  target_compile_options(marvane_test_main PRIVATE ${MARVANE_TEST_OPTIONS})
endif()

# marvane_tests(NAME SOURCES ... DEPS ...): one GoogleTest executable under CTest.
function(marvane_tests name)
  if(NOT MARVANE_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # Tests may use every fake of the platform layers; programs never link them.
  target_link_libraries(${name} PRIVATE marvane_options ${ARG_DEPS} platform_testing
    marvane_test_main GTest::gmock GTest::gtest nlohmann_json::nlohmann_json)
  target_compile_options(${name} PRIVATE ${MARVANE_TEST_OPTIONS})
  file(RELATIVE_PATH folder "${MARVANE_ROOT}" "${CMAKE_CURRENT_SOURCE_DIR}")
  if(MARVANE_AGENT_PCH AND folder MATCHES "${MARVANE_AGENT_PCH_FOLDERS}")
    target_precompile_headers(${name} REUSE_FROM marvane_agent_test_pch)
  else()
    target_precompile_headers(${name} REUSE_FROM marvane_test_pch)
  endif()
  # CTest lists one test per GoogleTest suite (PROGRAM.Suite), found when CTest starts, after the
  # program was built: cmake/test_suites.cmake writes them.
  set(suites "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
  set(include "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
  file(GENERATE OUTPUT "${include}" CONTENT "\
if(EXISTS [==[$<TARGET_FILE:${name}>]==])
  if(NOT EXISTS [==[${suites}]==] OR
     NOT [==[${suites}]==] IS_NEWER_THAN [==[$<TARGET_FILE:${name}>]==])
    execute_process(COMMAND [==[${CMAKE_COMMAND}]==]
      [==[-Dprogram=$<TARGET_FILE:${name}>]==] [==[-Dname=${name}]==]
      [==[-Dworkdir=${CMAKE_CURRENT_BINARY_DIR}]==] [==[-Dctest_file=${suites}]==]
      [==[-Denvironment=MARVANE_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}]==]
      -P [==[${MARVANE_ROOT}/cmake/test_suites.cmake]==])
  endif()
  include([==[${suites}]==])
else()
  add_test([==[${name}.not_built]==] [==[${name}_not_built]==])
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include}")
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
# tests/*_test.cpp beside the calling CMakeLists. CTest lists one test per suite (PROGRAM.Suite).
function(marvane_module_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp")
  if(NOT test_sources)
    return()
  endif()
  marvane_tests(${name} SOURCES ${test_sources} ${ARG_SOURCES} DEPS ${ARG_DEPS})
endfunction()
