#!/usr/bin/env bash
# Seals a built bundle for tests and local runs: every bundle nested inside it
# (.app, .appex, .systemextension with a Contents/Info.plist), deepest first,
# as its own Info.plist says, then the bundle itself, whose seal covers the
# nested seals. Helper programs of the outer bundle get their identities with
# --tool PATH=ID (PATH relative to the bundle).
#
# The programs named by --caller PATH (relative to the bundle) call our
# services: each is installed owned by root, in the sealed programs' group
# (`marvane-seal group`), set-group-id, and the group is made when the machine
# has none. The services serve no caller without them. This needs root; run
# otherwise, the callers stay as they are and the services will refuse them.
#
#   tools/seal-bundle.sh --key dev.key --team TEAM [--tool PATH=ID]...
#                        [--caller PATH]... BUNDLE
#
# The key is a development key made with `marvane-seal keygen PRIVATE PUBLIC`
# (mode 0600); never commit one. MARVANE_SEAL names the marvane-seal program;
# by default the one in build/release, build/test or build/debug is used.
set -euo pipefail

usage() {
  echo "usage: $0 --key PRIVATE --team TEAM [--tool PATH=ID]... [--caller PATH]... BUNDLE" >&2
  exit 2
}

key="" team="" bundle="" tools=() callers=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --key) [[ $# -ge 2 ]] || usage; key=$2; shift 2 ;;
    --team) [[ $# -ge 2 ]] || usage; team=$2; shift 2 ;;
    --tool) [[ $# -ge 2 ]] || usage; tools+=(--tool "$2"); shift 2 ;;
    --caller) [[ $# -ge 2 ]] || usage; callers+=("$2"); shift 2 ;;
    -*) usage ;;
    *) [[ -z "$bundle" ]] || usage; bundle=$1; shift ;;
  esac
done
[[ -n "$key" && -n "$team" && -n "$bundle" ]] || usage
[[ -d "$bundle" && ! -L "$bundle" ]] || { echo "$0: not a bundle folder: $bundle" >&2; exit 1; }

seal=${MARVANE_SEAL:-}
if [[ -z "$seal" ]]; then
  root="$(cd "$(dirname "$0")/.." && pwd)"
  for candidate in "$root"/build/{release,test,debug}/platform/codesign/marvane-seal; do
    if [[ -x "$candidate" ]]; then seal=$candidate; break; fi
  done
fi
[[ -n "$seal" && -x "$seal" ]] || { echo "$0: build marvane-seal first or set MARVANE_SEAL" >&2; exit 1; }

# Nested bundles, deepest first (most path separators first).
mapfile -d '' nested < <(
  find "$bundle" -mindepth 1 -type d \( -name '*.app' -o -name '*.appex' -o -name '*.systemextension' \) \
    -exec test -f '{}/Contents/Info.plist' ';' -print0 |
    while IFS= read -r -d '' path; do
      printf '%s\t%s\0' "$(tr -cd '/' <<<"$path" | wc -c)" "$path"
    done | sort -z -t $'\t' -k1,1nr | cut -z -f2-
)
for inner in "${nested[@]}"; do
  "$seal" seal --key "$key" --team "$team" "$inner"
done
"$seal" seal --key "$key" --team "$team" "${tools[@]}" "$bundle"

# The sealed callers. Neither owner nor mode is sealed, so this may follow the seal.
if [[ ${#callers[@]} -gt 0 ]]; then
  group=$("$seal" group)
  if [[ $(id -u) -ne 0 ]]; then
    echo "$0: not root: ${callers[*]} stay out of the group $group (the services will refuse them)" >&2
  else
    getent group "$group" >/dev/null || groupadd --system "$group"
    for caller in "${callers[@]}"; do
      [[ -f "$bundle/$caller" ]] || { echo "$0: no such program: $bundle/$caller" >&2; exit 1; }
      chown "root:$group" "$bundle/$caller"
      chmod 2755 "$bundle/$caller"
    done
  fi
fi
