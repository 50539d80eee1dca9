#!/usr/bin/env bash
# Fetches the interface's typefaces (Nunito, Fredoka, DM Sans) from the npm registry's
# @fontsource packages and converts them from WOFF2 to TrueType into a folder outside
# the source tree, where the text back end finds them. Does nothing when the folder
# already holds this exact set. Needs npm, tar and woff2_decompress.
#   tools/fetch-fonts.sh [folder]    (default: $MARVANE_FONT_DIR, else build/fonts)
set -euo pipefail
cd "$(dirname "$0")/.."

dest=${1:-${MARVANE_FONT_DIR:-$PWD/build/fonts}}

# package@version, then the weights the interface uses.
families=(
  "@fontsource/nunito@5.3.0 400 600 700 800 900"
  "@fontsource/fredoka@5.3.1 400 500 600 700"
  "@fontsource/dm-sans@5.3.0 400 500 600 700 800"
)
subsets=(latin latin-ext)

stamp="$dest/.fetched"
wanted=$(printf '%s\n' "${families[@]}" "subsets: ${subsets[*]}")
if [[ -f "$stamp" && "$(cat "$stamp")" == "$wanted" ]]; then
  exit 0
fi

for tool in npm tar woff2_decompress; do
  command -v "$tool" >/dev/null || { echo "fetch-fonts: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/out"

for entry in "${families[@]}"; do
  read -r package weights <<<"$entry"
  name=${package#@fontsource/}
  name=${name%@*}
  (cd "$work" && npm pack --silent "$package" >/dev/null)
  tarball=$(ls "$work"/fontsource-"$name"-*.tgz)
  mkdir -p "$work/$name"
  tar -xzf "$tarball" -C "$work/$name"
  for weight in $weights; do
    for subset in "${subsets[@]}"; do
      src="$work/$name/package/files/$name-$subset-$weight-normal.woff2"
      [[ -f "$src" ]] || continue
      woff2_decompress "$src" >/dev/null
      mv "${src%.woff2}.ttf" "$work/out/"
    done
  done
done

# Replace the folder's fonts in one step, so a failed fetch leaves the old set intact.
mkdir -p "$dest"
find "$dest" -maxdepth 1 -name '*.ttf' -delete
mv "$work"/out/*.ttf "$dest/"
printf '%s\n' "$wanted" >"$stamp.tmp"
mv "$stamp.tmp" "$stamp"
echo "fetch-fonts: $(ls "$dest"/*.ttf | wc -l) faces in $dest" >&2
