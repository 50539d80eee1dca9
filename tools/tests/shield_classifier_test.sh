#!/usr/bin/env bash
# Makes the shield's real classifier into a temporary folder; the converter fails unless the
# converted model agrees with its reference pass and reads benign pictures as benign.
#
#   shield_classifier_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! (cd "$work" && timeout 60 npm view --silent nsfwjs@4.4.0 version >/dev/null 2>&1); then
  echo "the npm registry cannot be reached: skipped"
  exit 77
fi
"$source_dir/tools/shield-model/make-classifier.sh" "$work/model"
[[ -s "$work/model/model.onnx" ]]
[[ $(cat "$work/model/labels.txt") == $'Drawing\nHentai\nNeutral\nPorn\nSexy' ]]
