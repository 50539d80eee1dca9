#!/usr/bin/env bash
# The interface layer's frame: the screen of about a thousand views (bench/ui_layout_bench.cpp,
# bench/ui_render_bench.cpp) laid out and drawn at 2x, against the budget of half a 120 Hz frame
# (4 ms). Layout (rebuild from the root, layout, the display list and the accessibility tree)
# and drawing (the display list rendered by Cairo at 2x into a 960 × 1600 image) are reported
# apart; drawing is given for a renderer that drew the screen before (its shaped lines and
# blurred shadow outlines kept) and for a new one (the first frame of a window). Each figure is
# the median of RUNS runs (3), each run a process of its own pinned to one core with taskset,
# with the spread (lowest and highest) and the ratio to the budget. Written to
# bench/results/ui_frame-<date>.txt.
#
#   bash bench/ui_frame.sh
#
# Settings, from the environment: RUNS (3), CPU (the core to pin to; the last one), MIN_TIME
# (seconds per benchmark, 2), BUILD_DIR (build/bench), JOBS (compile jobs, nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

runs=${RUNS:-3}
cpu=${CPU:-$(($(nproc) - 1))}
min_time=${MIN_TIME:-2}
build=${BUILD_DIR:-build/bench}
jobs=${JOBS:-$(nproc)}
budget_ms=4

tools/install-deps.sh
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARVANE_SANITIZE=OFF \
  -DMARVANE_TESTS=OFF -DMARVANE_BENCH=ON >/dev/null
cmake --build "$build" --target ui_layout_bench ui_render_bench --parallel "$jobs"

# shellcheck source=bench/bench_times_lib.sh
source bench/bench_times_lib.sh
pin=()
command -v taskset >/dev/null && pin=(taskset -c "$cpu")

# run BENCH FILTER: the real time of each benchmark matched, in ms, as "name ms" lines.
run() {
  "${pin[@]}" "$build/bench/$1" --benchmark_filter="$2" --benchmark_min_time="$min_time" \
    --benchmark_format=csv 2>/dev/null | bench_ms_lines
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for r in $(seq "$runs"); do
  echo "ui_frame: run $r of $runs" >&2
  {
    run ui_layout_bench '^BM_ScreenFrame/84$'
    run ui_render_bench '^BM_RenderScreen(At2x|FirstFrameAt2x|OnBackgroundAt2x)/83$'
  } >"$work/run-$r.txt"
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# stat NAME: "median low high" over the runs.
stat() {
  cat "$work"/run-*.txt | awk -v n="$1" '$1 == n { print $2 }' | sort -g |
    awk '{ v[NR] = $1 } END { if (NR == 0) { print "- - -"; exit }
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%.2f %.2f %.2f\n", m, v[1], v[NR] }'
}
read -r lay lay_lo lay_hi < <(stat BM_ScreenFrame/84)
read -r draw draw_lo draw_hi < <(stat BM_RenderScreenAt2x/83)
read -r first first_lo first_hi < <(stat BM_RenderScreenFirstFrameAt2x/83)
read -r opaque opaque_lo opaque_hi < <(stat BM_RenderScreenOnBackgroundAt2x/83)

mkdir -p bench/results
out="bench/results/ui_frame-$(date -u +%Y-%m-%d-%H%M).txt"
{
  echo "The interface layer's frame: about 1,000 views at 2x, against half a 120 Hz frame ($budget_ms ms)"
  echo "$(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD), $(nproc) cores,"
  echo "pinned to core $cpu; load average before $load_before, after $load_after"
  echo "Release build; $runs runs, each a process of its own; medians, spread lowest-highest."
  echo
  printf '%-44s %9s %17s %10s\n' "figure" "median ms" "spread ms" "x budget"
  row() { printf '%-44s %9s %17s %10s\n' "$1" "$2" "$3-$4" "$(awk -v a="$2" -v b="$budget_ms" 'BEGIN { printf "%.2f", a / b }')"; }
  row "layout (rebuild, layout, list, accessibility)" "$lay" "$lay_lo" "$lay_hi"
  row "drawing, renderer that drew it before" "$draw" "$draw_lo" "$draw_hi"
  row "drawing on an opaque background" "$opaque" "$opaque_lo" "$opaque_hi"
  row "drawing, a new renderer (first frame)" "$first" "$first_lo" "$first_hi"
  total=$(awk -v a="$lay" -v b="$draw" 'BEGIN { printf "%.2f", a + b }')
  row "frame: layout + drawing" "$total" "$(awk -v a="$lay_lo" -v b="$draw_lo" 'BEGIN { printf "%.2f", a + b }')" \
    "$(awk -v a="$lay_hi" -v b="$draw_hi" 'BEGIN { printf "%.2f", a + b }')"
} >"$out"
cat "$out"
echo "ui_frame: written to $out" >&2
