#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one of them on its corpus:
#   tools/fuzz.sh TARGET [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh

target=${1:?usage: tools/fuzz.sh TARGET [seconds]}
seconds=${2:-60}
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DMARVANE_FUZZ=ON -DMARVANE_SANITIZE=ON \
  -DMARVANE_TESTS=OFF -DMARVANE_BENCH=OFF
cmake --build "$build" --target "$target" --parallel "$(nproc)"

corpus="fuzz/corpus/$target"
work="$build/corpus/$target"
mkdir -p "$work"
"$build/fuzz/$target" -max_total_time="$seconds" "$work" "$corpus"
