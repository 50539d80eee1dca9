#!/usr/bin/env bash
# Installs what the build needs, configures, builds and runs every test with
# AddressSanitizer and UndefinedBehaviorSanitizer. Warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
# The layers of the layout hold before anything is built.
tools/check-layers.sh

build=${MARVANE_BUILD_DIR:-build/test}
# Let ccache share results between checkouts in different folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
jobs=$(nproc)

cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-O1" \
  -DMARVANE_SANITIZE=ON \
  -DMARVANE_WERROR=ON
cmake --build "$build" --parallel "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" "$@"
