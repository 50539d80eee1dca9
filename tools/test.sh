#!/usr/bin/env bash
# Installs what the build needs, configures, builds and runs every test with
# AddressSanitizer and UndefinedBehaviorSanitizer. Warnings are errors.
# At its end it prints the wall time of the build and of the tests, and which tests skipped
# (a test skips when the machine lacks what it needs: root, Chromium, a display, a netfilter queue).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
# The layers of the layout hold before anything is built.
tools/check-layers.sh

build=${MARVANE_BUILD_DIR:-build/test}
# Let ccache share results between checkouts in different folders; the test programs' precompiled
# header is only cached with these allowances.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# MARVANE_JOBS caps the jobs where several builds share one machine.
jobs=${MARVANE_JOBS:-$(nproc)}

# Line tables are all the sanitizers' reports need; full debug information doubles the cost of
# every unit. The product libraries build at -Og: a third cheaper to compile than -O1, and
# still fast enough under the sanitizers (test code itself builds at -O0).
build_start=$SECONDS
# The benchmarks measure optimised builds of their own (tools/bench.sh, bench/*.sh): the
# sanitized test build leaves them out.
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-Og" -DCMAKE_CXX_FLAGS_DEBUG="-g1" \
  -DMARVANE_SANITIZE=ON \
  -DMARVANE_WERROR=ON \
  -DMARVANE_BENCH=OFF
cmake --build "$build" --parallel "$jobs"
build_seconds=$((SECONDS - build_start))

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Each test program appends the cases it skipped to this file (cmake/test_main.cpp), and CTest
# reports a suite with skipped cases and no failure as skipped.
export MARVANE_SKIPPED_LOG="$(cd "$build" && pwd)/skipped.log"
: >"$MARVANE_SKIPPED_LOG"
test_start=$SECONDS
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" "$@" | tee "$build/ctest.log" ||
  status=$?
test_seconds=$((SECONDS - test_start))

# Say how many cases skipped and which, so that a machine without root, Chromium or a display
# cannot pass without it showing. Programs that are not GoogleTest's (the fuzz corpora) never skip.
echo
if [[ -s $MARVANE_SKIPPED_LOG ]]; then
  echo "skipped: $(sort -u "$MARVANE_SKIPPED_LOG" | wc -l) test cases"
  sort -u "$MARVANE_SKIPPED_LOG" | sed 's/^/  /'
else
  echo "skipped: none"
fi
printf 'time: build %dm%02ds, tests %dm%02ds (%d jobs)\n' $((build_seconds / 60)) \
  $((build_seconds % 60)) $((test_seconds / 60)) $((test_seconds % 60)) "$jobs"
exit "$status"
