#!/usr/bin/env bash
# The Cairo back end's drawing at 2x, side by side with other builds of the benchmarks (a
# worktree of main, say, and the steps between): the garden's meadow of 400 plants swaying and
# still, the everyone field of 60,000 plants (a frame with its plant layer kept, a lens move as
# the window draws it and drawn whole) and the thousand-view screen (layout, drawing with a kept
# renderer, a new renderer's first frame). Each figure is the median of RUNS runs, the builds'
# programs run in turn, each a process of its own pinned to one core; with the spread
# (lowest-highest). Written to bench/results/cairo_render-<date>.txt.
#
#   BASE=../main-worktree/build/bench/bench bash bench/cairo_render_compare.sh
#   BUILDS="main=/tmp/main step=/tmp/step now=build/bench/bench" bash bench/cairo_render_compare.sh
#
# The builds are made beforehand, the same way (Release, no sanitizers, -DMARVANE_TESTS=OFF
# -DMARVANE_BENCH=ON -DMARVANE_WERROR=OFF), of the targets garden_meadow_bench,
# wide_garden_field_bench, ui_render_bench and ui_layout_bench. Settings, from the environment:
# BUILDS (label=folder, in columns from the left), or BASE and NEW (build/bench/bench) as
# "before" and "now"; RUNS (3), CPU (the last core), MIN_TIME (1 second a benchmark).
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z ${BUILDS:-} ]]; then
  BUILDS="before=${BASE:?BASE or BUILDS: the folders of the benchmark programs} now=${NEW:-build/bench/bench}"
fi
read -r -a builds <<<"$BUILDS"
runs=${RUNS:-3}
cpu=${CPU:-$(($(nproc) - 1))}
min_time=${MIN_TIME:-1}
labels=()
declare -A dirs
for build in "${builds[@]}"; do
  label=${build%%=*}
  dir=${build#*=}
  labels+=("$label")
  dirs[$label]=$dir
  for program in garden_meadow_bench wide_garden_field_bench ui_render_bench ui_layout_bench; do
    [[ -x $dir/$program ]] || { echo "cairo_render_compare: no $dir/$program" >&2; exit 1; }
  done
done

# shellcheck source=bench/bench_times_lib.sh
source bench/bench_times_lib.sh
pin=()
command -v taskset >/dev/null && pin=(taskset -c "$cpu")

# run DIR PROGRAM FILTER: the real time of each benchmark matched, in ms, as "name ms" lines.
run() {
  "${pin[@]}" "$1/$2" --benchmark_filter="$3" --benchmark_min_time="$min_time" \
    --benchmark_format=csv 2>/dev/null | bench_ms_lines
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for r in $(seq "$runs"); do
  for side in "${labels[@]}"; do
    echo "cairo_render_compare: run $r of $runs, $side" >&2
    dir=${dirs[$side]}
    {
      run "$dir" garden_meadow_bench 'BM_Meadow'
      run "$dir" wide_garden_field_bench 'BM_Field(FrameAt2x|LensMove)'
      run "$dir" ui_render_bench '^BM_RenderScreen(At2x|FirstFrameAt2x|OnBackgroundAt2x)/83$'
      run "$dir" ui_layout_bench '^BM_ScreenFrame/84$'
    } >"$work/$side-$r.txt"
  done
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# stat BUILD NAME...: "median [low-high]" over the runs of the first NAME the build has, or "-".
stat() {
  local build=$1
  shift
  for name in "$@"; do
    if cat "$work/$build"-*.txt | awk -v n="$name" '$1 == n { found = 1 } END { exit !found }'; then
      cat "$work/$build"-*.txt | awk -v n="$name" '$1 == n { print $2 }' | sort -g |
        awk '{ v[NR] = $1 } END {
          m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%.2f [%.2f-%.2f]\n", m, v[1], v[NR] }'
      return
    fi
  done
  echo "-"
}
# row FIGURE GOAL NAME...: the benchmark by the first of its names each build has.
row() {
  local figure=$1 goal=$2 line
  shift 2
  line=$(printf '%-50s %6s' "$figure" "$goal")
  for label in "${labels[@]}"; do line+=$(printf ' %22s' "$(stat "$label" "$@")"); done
  echo "$line"
}

mkdir -p bench/results
out="bench/results/cairo_render-$(date -u +%Y-%m-%d-%H%M).txt"
{
  echo "The Cairo back end's drawing at 2x, side by side:"
  for label in "${labels[@]}"; do echo "  $label: ${dirs[$label]}"; done
  echo "$(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD), $(nproc) cores,"
  echo "pinned to core $cpu; load average before $load_before, after $load_after"
  echo "Release builds; $runs runs, the builds in turn, each a process of its own; ms, medians"
  echo "[lowest-highest]."
  echo
  head=$(printf '%-50s %6s' "figure" "goal")
  for label in "${labels[@]}"; do head+=$(printf ' %22s' "$label"); done
  echo "$head"
  row "meadow of 400 plants, swaying frame (built+drawn)" 4 BM_MeadowFrameAt2x/0
  row "meadow of 400 plants, still frame (built+drawn)" 4 BM_MeadowFrameAt2x/1
  row "meadow display list of the swaying frame" "" BM_MeadowDisplayList
  row "meadow drawn, still" "" BM_MeadowRenderAt2x
  row "everyone field, frame with its plant layer kept" 8 BM_FieldFrameAt2x
  # Builds before the window drew over its last frame drew the lens move whole.
  row "everyone field, lens move as the window draws it" 4 BM_FieldLensMoveAt2x/0 \
    BM_FieldLensMoveAt2x
  row "everyone field, lens move drawn whole" "" BM_FieldLensMoveAt2x/1 BM_FieldLensMoveAt2x
  row "1,000-view screen, layout (rebuild to list)" "" BM_ScreenFrame/84
  row "1,000-view screen drawn, kept renderer" "" BM_RenderScreenAt2x/83
  row "1,000-view screen drawn on a background" "" BM_RenderScreenOnBackgroundAt2x/83
  row "1,000-view screen drawn, a new renderer's first" 8 BM_RenderScreenFirstFrameAt2x/83
} >"$out"
cat "$out"
echo "cairo_render_compare: written to $out" >&2
