#!/usr/bin/env bash
# Long content beside today's eager forms (bench/ui_long_bench.cpp): a chat feed of rows of
# mixed height (a scroll frame at 2x, appending a row, resident memory), a lazy grid of emoji
# and a lazy list of reactors (a scroll frame at 2x), and the everyone field of 60,000 plants
# (display-list bytes a plant, a frame with its kept layer, a lens move, a repaint). Each
# figure is the median of RUNS runs (3), each run a process of its own pinned to one core;
# the memory figures are one process per feed. Written to bench/results/ui_long-<date>.txt.
#
#   bash bench/ui_long.sh
#
# Settings, from the environment: RUNS (3), CPU (the core to pin to; the last one), MIN_TIME
# (seconds per benchmark, 0.5), BUILD_DIR (build/bench), JOBS (compile jobs, nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

runs=${RUNS:-3}
cpu=${CPU:-$(($(nproc) - 1))}
min_time=${MIN_TIME:-0.5}
build=${BUILD_DIR:-build/bench}
jobs=${JOBS:-$(nproc)}

tools/install-deps.sh
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARVANE_SANITIZE=OFF \
  -DMARVANE_TESTS=OFF -DMARVANE_BENCH=ON >/dev/null
cmake --build "$build" --target ui_long_bench --parallel "$jobs"

pin=()
command -v taskset >/dev/null && pin=(taskset -c "$cpu")
bench=("${pin[@]}" "$build/bench/ui_long_bench")

# run FILTER: "name ms counter=value ..." lines of the benchmarks matched.
run() {
  "${bench[@]}" --benchmark_filter="$1" --benchmark_min_time="$min_time" \
    --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
known = {"name", "family_index", "per_family_instance_index", "run_name", "run_type",
         "repetitions", "repetition_index", "threads", "iterations", "real_time", "cpu_time",
         "time_unit"}
for b in json.load(sys.stdin)["benchmarks"]:
    extra = " ".join(f"{k}={v:.4g}" for k, v in b.items() if k not in known and isinstance(v, float))
    ms = b["real_time"] * scale[b["time_unit"]]
    print(b["name"].split("/iterations")[0], "%.4f" % ms, extra)
'
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for r in $(seq "$runs"); do
  echo "ui_long: run $r of $runs" >&2
  run 'Frame|Append|Lens|Repaint' >"$work/run-$r.txt"
  for m in BM_FeedMemory/100 BM_FeedMemory/10000 BM_EagerFeedMemory/100 BM_EagerFeedMemory/10000; do
    run "^$m/" >>"$work/run-$r.txt"
  done
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# stat NAME [COUNTER]: "median low high" over the runs, of the time or of a counter.
stat() {
  cat "$work"/run-*.txt | awk -v n="$1" -v c="${2:-}" '$1 == n {
      if (c == "") { print $2; next }
      for (i = 3; i <= NF; ++i) { split($i, kv, "="); if (kv[1] == c) print kv[2] } }' |
    sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) { print "- - -"; exit }
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%.3g %.3g %.3g\n", m, v[1], v[NR] }'
}
row() {
  read -r m lo hi < <(stat "$2" "${3:-}")
  printf '%-52s %10s %21s\n' "$1" "$m" "$lo-$hi"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
med() { stat "$1" "${2:-}" | cut -d' ' -f1; }

mkdir -p bench/results
out="bench/results/ui_long-$(date -u +%Y-%m-%d-%H%M).txt"
{
  echo "Long content beside today's eager forms: feeds, lazy grids and lists, the everyone field"
  echo "$(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD), $(nproc) cores,"
  echo "pinned to core $cpu; load average before $load_before, after $load_after"
  echo "Release build; $runs runs, each a process of its own; medians, spread lowest-highest."
  echo "A frame is the views' update (build, layout, display list, accessibility) and drawing at 2x."
  echo
  printf '%-52s %10s %21s\n' "figure" "median" "spread"
  row "feed scroll frame, 100 rows (ms)" BM_FeedScrollFrame/100
  row "feed scroll frame, 10,000 rows (ms)" BM_FeedScrollFrame/10000
  row "  eager scroll view, 100 rows (ms)" BM_EagerFeedScrollFrame/100
  row "  eager scroll view, 10,000 rows (ms)" BM_EagerFeedScrollFrame/10000
  row "feed append a row, 100 rows (ms)" BM_FeedAppend/100
  row "feed append a row, 10,000 rows (ms)" BM_FeedAppend/10000
  row "  eager append, 100 rows (ms)" BM_EagerFeedAppend/100
  row "  eager append, 10,000 rows (ms)" BM_EagerFeedAppend/10000
  row "feed resident memory, 100 rows (MiB)" BM_FeedMemory/100 rss_mib
  row "feed resident memory, 10,000 rows (MiB)" BM_FeedMemory/10000 rss_mib
  row "  eager resident memory, 100 rows (MiB)" BM_EagerFeedMemory/100 rss_mib
  row "  eager resident memory, 10,000 rows (MiB)" BM_EagerFeedMemory/10000 rss_mib
  row "lazy emoji grid frame, 360 (ms)" BM_LazyEmojiGridFrame/360
  row "lazy emoji grid frame, 1,800 (ms)" BM_LazyEmojiGridFrame/1800
  row "  eager grid frame, 360 (ms)" BM_EagerEmojiGridFrame/360
  row "  eager grid frame, 1,800 (ms)" BM_EagerEmojiGridFrame/1800
  row "lazy reactor list frame, 100 (ms)" BM_LazyReactorListFrame/100
  row "lazy reactor list frame, 10,000 (ms)" BM_LazyReactorListFrame/10000
  row "  eager list frame, 100 (ms)" BM_EagerReactorListFrame/100
  row "  eager list frame, 10,000 (ms)" BM_EagerReactorListFrame/10000
  row "field of 60,000: display-list bytes a plant" BM_FieldFrameWithKeptLayerAt2x/60000 list_bytes_per_plant
  row "  eager field (6,000): display-list bytes a plant" BM_EagerFieldFrameAt2x/6000 list_bytes_per_plant
  row "field frame with its kept layer (ms)" BM_FieldFrameWithKeptLayerAt2x/60000
  row "field lens move (ms)" BM_FieldLensMoveAt2x/60000
  row "field repainted by a new renderer (ms)" BM_FieldRepaintAt2x/60000
  row "  eager field frame, 6,000 plants (ms)" BM_EagerFieldFrameAt2x/6000
  echo
  echo "feed frame, 10,000 rows over 100 rows: $(ratio "$(med BM_FeedScrollFrame/10000)" "$(med BM_FeedScrollFrame/100)") (goal at most 1.10; frame goal 4 ms)"
  echo "feed memory, 10,000 rows over 100 rows: $(ratio "$(med BM_FeedMemory/10000 rss_mib)" "$(med BM_FeedMemory/100 rss_mib)") (goal under 2)"
  echo "lazy grid frame, 1,800 over 360: $(ratio "$(med BM_LazyEmojiGridFrame/1800)" "$(med BM_LazyEmojiGridFrame/360)")"
  echo "lazy list frame, 10,000 over 100: $(ratio "$(med BM_LazyReactorListFrame/10000)" "$(med BM_LazyReactorListFrame/100)")"
  echo "field: goals 200 bytes a plant, kept-layer frame 8 ms, lens move 4 ms"
} >"$out"
cat "$out"
echo "ui_long: written to $out" >&2
