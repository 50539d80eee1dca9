#!/usr/bin/env bash
# Assembles Marvane.app from a build folder with the five programs where the application keeps
# them, seals it with a team key, and packs it as the signed update package the guardian
# installs:
#
#   Marvane.app/Contents/MacOS/MarvaneGuardian            the guardian (the bundle's program)
#   Marvane.app/Contents/MacOS/marvane-install            the installer its update job runs
#   Marvane.app/Contents/MacOS/marvane-nmh                the browsers' native-messaging host
#   Marvane.app/Contents/Library/LoginItems/Marvane Agent.app            the desktop agent
#   Marvane.app/Contents/Library/SystemExtensions/in.corvella.marvane.mac.net.systemextension
#   Marvane.app/Contents/PlugIns/Marvane for Safari.appex                the Safari handler
#
#   tools/make-app.sh --build DIR --key PRIVATE --team TEAM [--notary-key PRIVATE]
#                     [--version BUILD] [--development-extension ID] OUT
#
# --development-extension ID names a development build of the browser extension (a Chromium id,
# 32 letters a to p) in Contents/Resources/extension.json: the guardian's host manifests then
# admit it beside the store's, and the host lets it talk.
#
# Writes OUT/Marvane.app (replacing one there) and OUT/Marvane-BUILD.pkg. The keys are
# development keys made with `marvane-seal keygen` (mode 0600); never commit one. The build
# folder must hold the five programs, marvane-seal and marvane-package.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: $0 --build DIR --key PRIVATE --team TEAM [--notary-key PRIVATE] [--version BUILD]" \
    "[--development-extension ID] OUT" >&2
  exit 2
}

build="" key="" team="" notary="" version=1 out="" development=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build) [[ $# -ge 2 ]] || usage; build=$2; shift 2 ;;
    --key) [[ $# -ge 2 ]] || usage; key=$2; shift 2 ;;
    --team) [[ $# -ge 2 ]] || usage; team=$2; shift 2 ;;
    --notary-key) [[ $# -ge 2 ]] || usage; notary=$2; shift 2 ;;
    --version) [[ $# -ge 2 ]] || usage; version=$2; shift 2 ;;
    --development-extension) [[ $# -ge 2 ]] || usage; development=$2; shift 2 ;;
    -*) usage ;;
    *) [[ -z "$out" ]] || usage; out=$1; shift ;;
  esac
done
[[ -n "$build" && -n "$key" && -n "$team" && -n "$out" ]] || usage
[[ "$version" =~ ^[0-9]+$ ]] || { echo "$0: --version takes a build number" >&2; exit 2; }
[[ -z "$development" || "$development" =~ ^[a-p]{32}$ ]] ||
  { echo "$0: --development-extension takes a Chromium extension id" >&2; exit 2; }

program() {
  local file="$build/$1"
  [[ -x "$file" ]] || { echo "$0: not built: $file" >&2; exit 1; }
  echo "$file"
}
guardian=$(program guardian/MarvaneGuardian)
installer=$(program guardian/marvane-install)
packer=$(program guardian/marvane-package)
nmh=$(program nmh/marvane-nmh)
agent=$(program agent/marvane-agent)
net=$(program netext/marvane-net)
safari=$(program safari/marvane-safari)
seal=$(program platform/codesign/marvane-seal)
kit="$build/agent/MarvaneKit_MarvaneDesign.bundle"
[[ -d "$kit" ]] || { echo "$0: not built: $kit" >&2; exit 1; }
ember="$build/agent/MarvaneKit_MarvaneEmber.bundle"
[[ -d "$ember" ]] || { echo "$0: not built: $ember" >&2; exit 1; }

# info FOLDER IDENTIFIER EXECUTABLE [SERVICE]: the bundle's Info.plist.
info() {
  local folder=$1 identifier=$2 executable=$3 service=${4:-}
  mkdir -p "$folder/Contents/MacOS"
  {
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<plist version="1.0"><dict>'
    echo "<key>CFBundleIdentifier</key><string>$identifier</string>"
    echo "<key>CFBundleExecutable</key><string>$executable</string>"
    echo "<key>CFBundleVersion</key><string>$version</string>"
    echo "<key>CFBundleShortVersionString</key><string>1.0.$version</string>"
    if [[ -n "$service" ]]; then
      echo "<key>NetworkExtension</key><dict><key>NEMachServiceName</key><string>$service</string></dict>"
    fi
    echo '</dict></plist>'
  } >"$folder/Contents/Info.plist"
}

# place FILE FOLDER: a copy of the program, executable by all and writable by its owner only.
place() {
  install -m 0755 "$1" "$2/$(basename "$1")"
}

mkdir -p "$out"
app="$out/Marvane.app"
rm -rf "$app"
prefix=in.corvella.marvane.mac

info "$app" "$prefix" MarvaneGuardian
for file in "$guardian" "$installer" "$nmh"; do place "$file" "$app/Contents/MacOS"; done
if [[ -n "$development" ]]; then
  mkdir -p "$app/Contents/Resources"
  printf '{"development": "%s"}\n' "$development" >"$app/Contents/Resources/extension.json"
  chmod 644 "$app/Contents/Resources/extension.json"
fi

agent_bundle="$app/Contents/Library/LoginItems/Marvane Agent.app"
info "$agent_bundle" "$prefix.agent" marvane-agent
place "$agent" "$agent_bundle/Contents/MacOS"
mkdir -p "$agent_bundle/Contents/Resources"
cp -R "$kit" "$agent_bundle/Contents/Resources/"
cp -R "$ember" "$agent_bundle/Contents/Resources/"

extension="$app/Contents/Library/SystemExtensions/$prefix.net.systemextension"
info "$extension" "$prefix.net" marvane-net "$team.$prefix.net.v1"
place "$net" "$extension/Contents/MacOS"

handler="$app/Contents/PlugIns/Marvane for Safari.appex"
info "$handler" "$prefix.safari" marvane-safari
place "$safari" "$handler/Contents/MacOS"

chmod -R go-w "$app"
# The programs that call the services are sealed callers (set-group-id, as root only; see
# tools/seal-bundle.sh).
MARVANE_SEAL="$seal" tools/seal-bundle.sh --key "$key" --team "$team" \
  --tool "Contents/MacOS/MarvaneGuardian=$prefix.guardian" \
  --tool "Contents/MacOS/marvane-nmh=$prefix.nmh" \
  --tool "Contents/MacOS/marvane-install=$prefix.install" \
  --caller "Contents/MacOS/MarvaneGuardian" \
  --caller "Contents/Library/LoginItems/Marvane Agent.app/Contents/MacOS/marvane-agent" \
  --caller "Contents/PlugIns/Marvane for Safari.appex/Contents/MacOS/marvane-safari" \
  "$app" >/dev/null

package="$out/Marvane-$version.pkg"
"$packer" --team "$team" --key "$key" ${notary:+--notary-key "$notary"} "$app" "$package" >/dev/null
echo "assembled $app"
echo "packed $package"
