#!/usr/bin/env bash
# Makes the AI shield's real classifier for local runs: fetches npm's nsfwjs package (MIT) at a
# fixed version, takes its MobileNetV2 model out of the JavaScript modules it ships in, and
# converts it to ONNX with tools/shield-model/nsfwjs_to_onnx.py (Debian's python3-onnx, numpy and
# python3-opencv), which checks the conversion against a reference pass before writing. Nothing
# of it is committed; like the fonts, it is made once and kept.
#
#   tools/shield-model/make-classifier.sh [OUT_DIR]     (build/shield-model by default)
#
# Writes OUT_DIR/model.onnx and OUT_DIR/labels.txt, and OUT_DIR/converter.sha256, the digest of
# the converter that wrote them; does nothing when all three are there and the digest is today's
# converter's (a model an earlier converter wrote is made again).
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-build/shield-model}
version=4.4.0
converter=$(sha256sum tools/shield-model/nsfwjs_to_onnx.py | cut -d' ' -f1)
if [[ -s "$out/model.onnx" && -s "$out/labels.txt" &&
      $(cat "$out/converter.sha256" 2>/dev/null) == "$converter" ]]; then
  echo "classifier already made: $out/model.onnx"
  exit 0
fi
for tool in npm node /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing (tools/install-deps.sh)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "nsfwjs@$version" >/dev/null)
tar -xzf "$work/nsfwjs-$version.tgz" -C "$work"
models="$work/package/dist/models/mobilenet_v2"
[[ -f "$models/model.min.js" ]] || { echo "$0: no MobileNetV2 model in nsfwjs $version" >&2; exit 1; }
# The modules export the model's JSON and each shard's bytes as base64 text.
node - "$models" "$work/extracted" <<'JS'
const fs = require("fs");
const path = require("path");
const [models, out] = process.argv.slice(2);
fs.mkdirSync(out, { recursive: true });
const exported = (file) => { const m = require(path.join(models, file)); return m.default || m; };
const model = exported("model.min.js");
fs.writeFileSync(path.join(out, "model.json"), JSON.stringify(model));
const shards = model.weightsManifest.flatMap((group) => group.paths);
fs.writeFileSync(path.join(out, "weights.bin"),
  Buffer.concat(shards.map((shard) => Buffer.from(exported(shard + ".min.js"), "base64"))));
JS
mkdir -p "$out"
/usr/bin/python3 tools/shield-model/nsfwjs_to_onnx.py "$work/extracted" "$out"
echo "$converter" > "$out/converter.sha256"
