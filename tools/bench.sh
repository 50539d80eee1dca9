#!/usr/bin/env bash
# Builds the benchmarks optimised, without sanitizers, and runs them all (or
# the ones named as arguments, e.g. tools/bench.sh crypto_bench).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh

build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARVANE_TESTS=OFF -DMARVANE_BENCH=ON
cmake --build "$build" --parallel "$(nproc)"

if (($# == 0)); then
  set -- $(cd "$build/bench" && ls *_bench 2>/dev/null)
fi
for b in "$@"; do
  "$build/bench/$b"
done
