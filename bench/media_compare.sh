#!/usr/bin/env bash
# The media store's decoding and downscaling side by side with libvips (vipsthumbnail) and
# ImageMagick: the same JPEG, PNG, WebP and GIF files at a phone's and a camera's size (made
# here, from one generated picture), each decoded to the store's size buckets. For each: the
# time and the peak resident memory of one image (a process of its own: ours is
# bench/media_decode_tool, the store's decoder on its decode queue), and of a batch of a hundred
# (ours on the store's three decode threads; vipsthumbnail with all the files; mogrify with all
# the files). Every tool runs pinned to the same three cores and told to use three threads
# (VIPS_CONCURRENCY, MAGICK_THREAD_LIMIT), so that the store's three decode threads meet the
# same number of the peers'. The whole comparison runs RUNS times (3); the table gives the
# median of the runs with the ratio of ours to each peer, then the spread (lowest and
# highest). Written to bench/results/media_compare-<date>.txt.
#
#   bash bench/media_compare.sh
#
# On a fresh Debian 12 machine it installs what it needs (the build's packages, libvips-tools,
# imagemagick and GNU time), builds Release in build/bench, and makes the pictures once in
# build/bench/media_compare_data (a plasma fractal with a little noise, so that it compresses
# like a photograph rather than like a flat colour).
#
# The peers as a user would run them for thumbnails: `vipsthumbnail FILE -s B` (shrinking while
# loading a JPEG or a WebP, as vips does by itself) writing a .v file (vips's own uncompressed
# format, the cheapest to write), and `convert -define jpeg:size=2Bx2B FILE[0] -thumbnail BxB`
# (ImageMagick's hint to shrink a JPEG while decoding) writing a PPM; `[0]` takes a GIF's first
# frame, which is what the store decodes. Ours keeps the bitmap in memory and writes nothing.
# A bucket is a width in pixels; the pictures are wider than tall, so it is the longest side,
# the same box as vipsthumbnail's -s and ImageMagick's BxB.
#
# Settings, from the environment: RUNS (3), BUCKETS ("320 1280"), SIZES ("phone camera"),
# BATCH (pictures in a batch, 100), BATCH_SIZES (sizes batched, "phone"), BATCH_BUCKET (320),
# CPUS (the three cores, the last three), BUILD_DIR (build/bench), JOBS (compile jobs, nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

runs=${RUNS:-3}
read -r -a buckets <<<"${BUCKETS:-320 1280}"
read -r -a sizes <<<"${SIZES:-phone camera}"
batch=${BATCH:-100}
read -r -a batch_sizes <<<"${BATCH_SIZES:-phone}"
batch_bucket=${BATCH_BUCKET:-320}
cores=$(nproc)
cpus=${CPUS:-$((cores > 3 ? cores - 3 : 0))-$((cores - 1))}
build=${BUILD_DIR:-build/bench}
jobs=${JOBS:-$(nproc)}
formats=(jpg png webp gif)
declare -A pixels=([phone]=4032x3024 [camera]=6000x4000)

fail() {
  echo "media_compare: $*" >&2
  exit 1
}

# ---- packages and the build ---------------------------------------------------------------------
tools/install-deps.sh
missing=()
for p in libvips-tools imagemagick time; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# ImageMagick's own programs, by their full path (a wrapper of the same name may come first on
# the PATH).
convert=/usr/bin/convert
mogrify=/usr/bin/mogrify
for tool in /usr/bin/vipsthumbnail /usr/bin/vips "$convert" "$mogrify" /usr/bin/time; do
  [[ -x $tool ]] || fail "$tool is not installed"
done
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARVANE_SANITIZE=OFF \
  -DMARVANE_TESTS=OFF -DMARVANE_BENCH=ON >/dev/null
cmake --build "$build" --target media_decode_tool --parallel "$jobs"
ours="$root/$build/bench/media_decode_tool"

# ---- the pictures -------------------------------------------------------------------------------
data="$root/$build/media_compare_data"
mkdir -p "$data"
# Made again when the recipe changes.
recipe="plasma seed 7, blur 0x1, noise 0.15, 8 bits; jpg q90 4:2:0; png; webp q80; gif 256"
if [[ ! -s $data/camera.ppm || "$(cat "$data/recipe" 2>/dev/null)" != "$recipe" ]]; then
  rm -f "$data"/*.ppm "$data"/*.jpg "$data"/*.png "$data"/*.webp "$data"/*.gif
  echo "media_compare: making the pictures (a minute or so, once)" >&2
  "$convert" -size "${pixels[camera]}" -seed 7 plasma:fractal -blur 0x1 -attenuate 0.15 \
    +noise Gaussian -depth 8 "$data/camera.tmp.ppm"
  mv "$data/camera.tmp.ppm" "$data/camera.ppm"
  echo "$recipe" >"$data/recipe"
fi
for size in "${sizes[@]}"; do
  src="$data/$size.ppm"
  [[ -s $src ]] || "$convert" "$data/camera.ppm" -resize "${pixels[$size]}!" "$src"
  # Baseline JPEG at quality 90 with 4:2:0 chroma, as cameras and phones write them.
  [[ -s $data/$size.jpg ]] ||
    "$convert" "$src" -quality 90 -sampling-factor 2x2 -interlace none "$data/$size.jpg"
  [[ -s $data/$size.png ]] || "$convert" "$src" -quality 95 "$data/$size.png"
  # Lossy WebP at quality 80 (vips writes it; ImageMagick's Debian build may lack the coder).
  [[ -s $data/$size.webp ]] || /usr/bin/vips copy "$src" "$data/$size.webp[Q=80]"
  # One frame of 256 colours, not interlaced.
  [[ -s $data/$size.gif ]] || "$convert" "$src" -colors 256 -interlace none "$data/$size.gif"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VIPS_CONCURRENCY=3 MAGICK_THREAD_LIMIT=3 OMP_NUM_THREADS=3
pin=(taskset -c "$cpus")
# measure OUT CMD...: runs CMD pinned, appending "seconds kilobytes" (wall time, peak resident
# memory) to OUT. A peer that fails stops the comparison; ours may refuse a picture past the
# store's caps (a GIF frame is held whole, and one of 24 megapixels is past the cap), which the
# table says.
measure() {
  local out=$1
  shift
  local start end
  start=$(date +%s%N)
  if ! /usr/bin/time -f "%M" -o "$work/time" "${pin[@]}" "$@" >"$work/cmd.out" 2>&1; then
    if [[ $1 == "$ours" ]] && grep -q '^decoded ' "$work/cmd.out"; then
      echo "refused refused" >>"$out"
      return
    fi
    cat "$work/cmd.out" >&2
    fail "failed: $*"
  fi
  end=$(date +%s%N)
  # GNU time gives whole hundredths of a second; the wall time is taken around it instead.
  echo "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", (b - a) / 1e9 }') $(tail -n 1 "$work/time")" >>"$out"
}

single() { # TOOL FORMAT SIZE BUCKET
  local tool=$1 f=$2 size=$3 bucket=$4 file="$data/$3.$2"
  local out="$work/m-$tool-$f-$size-$bucket-1"
  rm -rf "$work/out" && mkdir -p "$work/out"
  case $tool in
    ours) measure "$out" "$ours" "$bucket" "$file" ;;
    vips) measure "$out" /usr/bin/vipsthumbnail "$file" -s "$bucket" -o "$work/out/%s.v" ;;
    magick)
      measure "$out" "$convert" -define "jpeg:size=$((2 * bucket))x$((2 * bucket))" "$file[0]" \
        -thumbnail "${bucket}x${bucket}" "$work/out/thumb.ppm"
      ;;
  esac
}
batch_of() { # TOOL FORMAT SIZE BUCKET
  local tool=$1 f=$2 size=$3 bucket=$4
  local out="$work/m-$tool-$f-$size-$bucket-$batch"
  local files=() i dir="$data/batch"
  # Hard links beside the picture: the store reads no file through a symbolic link.
  mkdir -p "$dir"
  for i in $(seq -w 1 "$batch"); do
    ln -f "$data/$size.$f" "$dir/p$i-$size.$f"
    files+=("$dir/p$i-$size.$f")
  done
  rm -rf "$work/out" && mkdir -p "$work/out"
  case $tool in
    ours) measure "$out" "$ours" "$bucket" "${files[@]}" ;;
    vips) measure "$out" /usr/bin/vipsthumbnail "${files[@]}" -s "$bucket" -o "$work/out/%s.v" ;;
    magick)
      local framed=()
      for i in "${files[@]}"; do framed+=("$i[0]"); done
      measure "$out" "$mogrify" -path "$work/out" -format ppm \
        -define "jpeg:size=$((2 * bucket))x$((2 * bucket))" -thumbnail "${bucket}x${bucket}" \
        "${framed[@]}"
      ;;
  esac
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for r in $(seq "$runs"); do
  echo "media_compare: run $r of $runs" >&2
  for f in "${formats[@]}"; do
    for size in "${sizes[@]}"; do
      for bucket in "${buckets[@]}"; do
        for tool in ours vips magick; do single "$tool" "$f" "$size" "$bucket"; done
      done
    done
    for size in "${batch_sizes[@]}"; do
      for tool in ours vips magick; do batch_of "$tool" "$f" "$size" "$batch_bucket"; done
    done
  done
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# stat FILE COLUMN: "median low high" of a column over the runs.
stat() {
  if grep -q refused "$1"; then
    echo "refused refused refused"
    return
  fi
  awk -v c="$2" '{ print $c }' "$1" | sort -g | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.3f %.3f %.3f\n", m, v[1], v[NR] }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a + 0 == a && b > 0) printf "%.2f", a / b; else print "-" }'; }
mb() { awk -v k="$1" 'BEGIN { if (k + 0 == k) printf "%.1f", k / 1024; else print k }'; }

mkdir -p bench/results
out="bench/results/media_compare-$(date -u +%Y-%m-%d-%H%M).txt"
{
  echo "Decoding and downscaling: the media store beside vipsthumbnail and ImageMagick"
  echo "$(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD), $cores cores,"
  echo "each tool pinned to cores $cpus with three threads; load average before $load_before, after $load_after"
  echo "$(/usr/bin/vips --version | head -1); $("$convert" -version | head -1 | sed 's/^Version: //')"
  echo "Release build; $runs runs; medians, then the spread (lowest-highest) of each."
  echo "Pictures: phone ${pixels[phone]}, camera ${pixels[camera]}; JPEG q90 4:2:0 baseline, PNG RGB, WebP lossy q80, GIF 256 colours."
  echo "Time: wall seconds of the process (start, read, decode, scale, the peers' write);"
  echo "memory: its peak resident set (MB). x vips and x magick: ours divided by the peer's (below 1: ours is ahead)."
  echo
  printf '%-22s %6s | %8s %8s %8s %7s %7s | %7s %7s %7s %7s %7s\n' "picture" "images" \
    "ours s" "vips s" "magick s" "x vips" "x magick" "ours MB" "vips MB" "mgk MB" "x vips" "x magick"
  spread=""
  line() { # FORMAT SIZE BUCKET COUNT
    local key="$1-$2-$3-$4" t=() m=() tool st sm
    for tool in ours vips magick; do
      read -r -a st < <(stat "$work/m-$tool-$key" 1)
      read -r -a sm < <(stat "$work/m-$tool-$key" 2)
      t+=("${st[0]}")
      m+=("$(mb "${sm[0]}")")
      spread+=$(printf '%-22s %6s %-6s time %s-%s s, memory %s-%s MB' "$1 $2 to $3" "$4" "$tool" \
        "${st[1]}" "${st[2]}" "$(mb "${sm[1]}")" "$(mb "${sm[2]}")")$'\n'
    done
    printf '%-22s %6s | %8s %8s %8s %7s %7s | %7s %7s %7s %7s %7s\n' "$1 $2 to $3" "$4" \
      "${t[0]}" "${t[1]}" "${t[2]}" "$(ratio "${t[0]}" "${t[1]}")" "$(ratio "${t[0]}" "${t[2]}")" \
      "${m[0]}" "${m[1]}" "${m[2]}" "$(ratio "${m[0]}" "${m[1]}")" "$(ratio "${m[0]}" "${m[2]}")"
  }
  for f in "${formats[@]}"; do
    for size in "${sizes[@]}"; do
      for bucket in "${buckets[@]}"; do line "$f" "$size" "$bucket" 1; done
    done
    for size in "${batch_sizes[@]}"; do line "$f" "$size" "$batch_bucket" "$batch"; done
  done
  echo
  echo "Spread of the runs (lowest-highest):"
  printf '%s' "$spread"
} >"$out"
cat "$out"
echo "media_compare: written to $out" >&2
