#!/usr/bin/env bash
# The bundle tools/make-app.sh lays out holds the agent where the programs that look for it (the
# guardian, through lib/health/bundle_layout.hpp) and the agent's user unit expect it.
#
#   make_app_layout_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

layout="$source_dir/lib/health/bundle_layout.hpp"
constant() { sed -n "s/.*$1 = \"\\(.*\\)\";/\\1/p" "$layout"; }
bundle=$(constant kAgentBundle)
program=$(constant kAgentProgram)
[[ -n $bundle && -n $program ]] || { echo "no agent layout in $layout" >&2; exit 1; }
relative="$bundle/Contents/MacOS/$program"

"$build/platform/codesign/marvane-seal" keygen "$work/private.key" "$work/public.key" >/dev/null
(cd "$source_dir" && tools/make-app.sh --build "$build" --key "$work/private.key" \
  --team TEAM123456 --version 7 "$work/out" >/dev/null)

agent="$work/out/Marvane.app/$relative"
[[ -x $agent ]] || { echo "make-app.sh laid no agent at $relative" >&2; ls -R "$work/out" >&2; exit 1; }
cmp -s "$agent" "$build/agent/marvane-agent" || { echo "$relative is not the agent" >&2; exit 1; }
unit="$source_dir/agent/in.corvella.marvane.mac.agent.service"
grep -qF "/Marvane.app/$relative\"" "$unit" ||
  { echo "the agent's unit starts another program than $relative" >&2; exit 1; }
echo "the agent lies at $relative"
