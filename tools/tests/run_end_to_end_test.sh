#!/usr/bin/env bash
# The run command end to end, as a person would try it: tools/run.sh with the programs of this
# build, as root, in a network and mount namespace of the test's own (only a loopback, and a
# resolv.conf naming a stub resolver of the test's on 127.0.0.2), with no display, so the run
# starts its private desktop (Xvfb, openbox, a session bus, dunst). In that one run:
#   - a lookup of a blocked name through the machine's resolver fails, and the stub never sees
#     it; an allowed name resolves through the proxy's upstream, the stub;
#   - a blocked TLS name is reset after its hello, an allowed one answers (the run's own TLS
#     server on 127.0.0.1:443);
#   - the block notice of a browser's query is shown by the notification server;
#   - the resting app is covered by the agent's block window (the screenshot is kept in the
#     build folder as run-end-to-end.png);
#   - with the run's shield given a toy model of the test's that flags red pictures, a red
#     window is covered by the shield (run-end-to-end-shield.png);
#   - the guardian writes the Chromium manifest into Chromium's Linux folder under the root,
#     naming the host it keeps in the application, and reports no tampering at its first check;
#   - a real Chromium (Debian's, in a bundle sealed as Chrome, so that the extension knows who
#     asks) with the test extension, which the application admits as its development build,
#     starts that host through /etc/chromium/native-messaging-hosts (the root's folder bound
#     there), and a blocked site it opens is moved to the block page
#     (run-end-to-end-chromium.png);
#   - no program refuses another's report.
#
#   run_end_to_end_test.sh SOURCE BUILD
#
# Skipped (77) without root or the desktop's programs. Every wait is bounded.
set -uo pipefail

source=$1
build=$(realpath "$2")

skip() {
  echo "skipped: $*"
  exit 77
}
[[ $(id -u) -eq 0 ]] || skip "needs root"
for tool in Xvfb openbox dbus-daemon dunst dunstctl unshare ip python3 openssl curl getent ss \
  iptables dig xmessage unzip; do
  command -v "$tool" >/dev/null || skip "needs $tool"
done
[[ -x /usr/lib/chromium/chromium && -d /etc/chromium ]] || skip "needs Debian's Chromium"
for program in netext/marvane-net guardian/MarvaneGuardian agent/marvane-agent \
  tools/ui-look/ui-look nmh/marvane-nmh; do
  [[ -x $build/$program ]] || skip "$build/$program is not built"
done

scratch=$(mktemp -d /tmp/marvane-run-test.XXXXXX)
chmod 755 "$scratch"
trap 'rm -rf "$scratch"' EXIT
echo "nameserver 127.0.0.2" >"$scratch/resolv.conf"
# Chromium as the system keeps it: the guardian writes a browser's manifest only where the
# browser's desktop entry says it is installed.
mkdir -p "$scratch/root/usr/share/applications"
printf '[Desktop Entry]\nType=Application\nName=Chromium\nExec=/usr/bin/chromium %%U\n' \
  >"$scratch/root/usr/share/applications/chromium.desktop"

# The shield's model for this run: the shield tests' toy, which flags reddish pictures, in the
# folder form the run lays (model.onnx and labels.txt), so no classifier is fetched.
/usr/bin/python3 "$source/agent/services/shield/tests/make_test_model.py" "$scratch/toy.zip" \
  --labels neutral,porn --flagged porn || skip "no toy model (Debian's python3-onnx)"
mkdir -p "$scratch/toy" && unzip -q "$scratch/toy.zip" -d "$scratch/toy"

# The run's own screenshot maker (tools/run.sh), for a second picture: DISPLAY FILE.
sed -n "/^  python3 - \"\$1\" \"\$2\" <<'PY'\$/,/^PY\$/p" "$source/tools/run.sh" | sed '1d;$d' \
  >"$scratch/screenshot.py"
[[ -s $scratch/screenshot.py ]] || skip "no screenshot maker in tools/run.sh"

# The stub resolver: every A question answered 192.0.2.7, every question written down.
cat >"$scratch/stub.py" <<'PY'
import socket, struct, sys
server = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
server.bind(("127.0.0.2", 53))
log = open(sys.argv[1], "a", buffering=1)
while True:
    query, peer = server.recvfrom(4096)
    if len(query) < 12:
        continue
    at, labels = 12, []
    while at < len(query) and query[at]:
        labels.append(query[at + 1:at + 1 + query[at]].decode("ascii", "replace"))
        at += 1 + query[at]
    kind = struct.unpack(">H", query[at + 1:at + 3])[0] if at + 3 <= len(query) else 0
    log.write("%s %d\n" % (".".join(labels), kind))
    answer = b""
    if kind == 1:
        answer = b"\xc0\x0c" + struct.pack(">HHIH", 1, 1, 60, 4) + bytes([192, 0, 2, 7])
    head = query[:2] + struct.pack(">HHHHH", 0x8180, 1, 1 if answer else 0, 0, 0)
    server.sendto(head + query[12:at + 5] + answer, peer)
PY

# What runs inside the namespaces; its last line is the verdict.
cat >"$scratch/inside.sh" <<'SH'
set -uo pipefail
scratch=$1 source=$2 build=$3
# The test extension's id, from the public key in its manifest.
extension_id=ahogdbfnnemnmfndjgpdplfmkjacfkpo
failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
ip link set lo up
mount --bind "$scratch/resolv.conf" /etc/resolv.conf
: >"$scratch/stub.log"
python3 "$scratch/stub.py" "$scratch/stub.log" &
stub=$!
unset DISPLAY
cd "$source"
MARVANE_BUILT=1 MARVANE_BUILD="$build" MARVANE_BLOCK_PAGE=1 MARVANE_SHIELD_CLASSIFIER="$scratch/toy" \
  MARVANE_DEVELOPMENT_EXTENSION=$extension_id setsid tools/run.sh "$scratch/root" >"$scratch/run.out" 2>&1 &
run=$!
root=$scratch/root
ready=0
for _ in $(seq 480); do
  grep -q "Ctrl-C stops it" "$scratch/run.out" && { ready=1; break; }
  kill -0 "$run" 2>/dev/null || break
  sleep 0.5
done
check "the run is up" test "$ready" -eq 1

# The machine's own resolver, as every program asks it.
check "a blocked name does not resolve" bash -c '! getent hosts blocked.example'
check "an allowed name resolves through the upstream" \
  bash -c 'getent hosts allowed.example | grep -q "^192.0.2.7 "'
check "the upstream never saw the blocked name" bash -c "! grep -q '^blocked.example ' '$scratch/stub.log'"
check "the upstream saw the allowed name" grep -q '^allowed.example ' "$scratch/stub.log"

# The filter: reset after the hello of a blocked name, the allowed name answered after it.
curl -sk --max-time 10 --resolve blocked.example:443:127.0.0.1 https://blocked.example -o /dev/null
blocked=$?
check "a blocked TLS name is reset (curl $blocked)" bash -c "[[ $blocked == 35 || $blocked == 56 ]]"
answered=$(curl -sk --max-time 10 --resolve debian.org:443:127.0.0.1 https://debian.org \
  -o /dev/null -w '%{http_code}')
check "an allowed TLS name answers ($answered)" test "$answered" = 200

check "the notification server showed the block notice" \
  grep -q "asked once already: the notification server showed it" "$scratch/run.out"
check "the resting app is covered" \
  grep -q "the cover over org.example.game reads: App schedules | This app is resting" \
  "$root/marvane-agent.log"
if [[ -s $root/agent-screen.png ]]; then cp "$root/agent-screen.png" "$build/run-end-to-end.png"; fi
check "the screen was saved" test -s "$build/run-end-to-end.png"

# The shield: the resting app closed (its cover goes with it), then a red window, which the toy
# model flags, is covered within the looks' cadence.
check "the shield's model loaded" grep -q "model .* loaded" "$root/marvane-agent.log"
pkill -f -- "--window --view kit-controls"
display=":$(tr -d '\n' <"$root/xvfb.display")"
DISPLAY=$display xmessage -bg red -fg red -geometry 640x480+200+150 -title shown "a red page" &
red=$!
covered=0
for _ in $(seq 60); do
  grep -q "\[aishield\] covered" "$root/marvane-agent.log" && { covered=1; break; }
  sleep 0.5
done
check "the shield covers a window its model flags" test "$covered" -eq 1
sleep 1
python3 "$scratch/screenshot.py" "$display" "$build/run-end-to-end-shield.png"
kill "$red" 2>/dev/null

# The guardian's first check: the manifests, and no tamper word for a running filter.
manifest=$root/etc/chromium/native-messaging-hosts/in.corvella.marvane.json
for _ in $(seq 180); do [[ -s $manifest ]] && break; sleep 0.5; done
check "the guardian wrote Chromium's manifest in its Linux folder" test -s "$manifest"
host=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["path"])' "$manifest" 2>/dev/null)
check "the manifest names the host kept in the application ($host)" \
  bash -c "[[ '$host' == '$root/Applications/Marvane.app/'*'/marvane-nmh' && -x '$host' ]]"

# Chromium through the guardian's manifest: Debian's Chromium laid in a bundle sealed as Chrome
# (hard links where the build folder shares the disk), the root's manifest folder bound where
# Chromium reads it, a fresh profile with no manifest of its own.
chromium_pid="" chrome_app=$build/clients/Chrome.app
rm -rf "$chrome_app"
mkdir -p "$chrome_app/Contents/MacOS"
cp -al /usr/lib/chromium/. "$chrome_app/Contents/MacOS/" 2>/dev/null ||
  cp -a /usr/lib/chromium/. "$chrome_app/Contents/MacOS/"
printf '%s\n' '<?xml version="1.0" encoding="UTF-8"?>' '<plist version="1.0"><dict>' \
  '<key>CFBundleIdentifier</key><string>com.google.Chrome</string>' \
  '<key>CFBundleExecutable</key><string>chromium</string>' \
  '<key>CFBundleVersion</key><string>1</string>' '</dict></plist>' >"$chrome_app/Contents/Info.plist"
MARVANE_SEAL="$build/platform/codesign/marvane-seal" "$source/tools/seal-bundle.sh" \
  --key "$build/dev-seal/private.key" --team MARVANEDEV "$chrome_app" >/dev/null
mount --bind "$root/etc/chromium" /etc/chromium
mkdir -p "$scratch/chrome/home" "$scratch/chrome/profile"
DISPLAY=$display HOME=$scratch/chrome/home setsid "$chrome_app/Contents/MacOS/chromium" \
  --no-sandbox --test-type --user-data-dir="$scratch/chrome/profile" --no-first-run \
  --no-default-browser-check --disable-background-networking --disable-component-update \
  --disable-sync --disable-default-apps --disable-gpu --password-store=basic \
  --window-position=0,0 --window-size=900,640 --remote-debugging-port=9222 \
  --disable-features=DisableLoadExtensionCommandLineSwitch \
  --disable-extensions-except="$source/agent/services/blockpage/tests/browser/extension" \
  --load-extension="$source/agent/services/blockpage/tests/browser/extension" about:blank \
  >"$scratch/chrome/log" 2>&1 &
chromium_pid=$!
host_program=$root/Applications/Marvane.app/Contents/MacOS/marvane-nmh
started=0
for _ in $(seq 120); do
  pgrep -f "^$host_program chrome-extension://$extension_id/" >/dev/null && { started=1; break; }
  sleep 0.5
done
check "Chromium started the application's host for the test extension" test "$started" -eq 1
check "through the system folder, with no manifest of the profile's" \
  bash -c "! find '$scratch/chrome' -name 'in.corvella.marvane.json' | grep -q ."
# Opened once the host has connected: the extension asks for blocked.example, the DNS proxy
# refuses it and tells the agent, whose block page service has the tab moved.
sleep 2
curl -s --max-time 5 -X PUT "http://127.0.0.1:9222/json/new?http://blocked.example/" >/dev/null
moved=0
for _ in $(seq 60); do
  curl -s --max-time 2 http://127.0.0.1:9222/json/list |
    grep -Eq '"url": "http://127\.0\.0\.1:[0-9]+/blocked"' && { moved=1; break; }
  sleep 0.5
done
check "the blocked site's tab was moved to the block page" test "$moved" -eq 1
check "the agent says it showed the block page in Chrome" \
  grep -q "block page shown in 1 chrome tab" "$root/marvane-agent.log"
sleep 1
python3 "$scratch/screenshot.py" "$display" "$build/run-end-to-end-chromium.png"

sleep 2
check "the guardian reports no tampering" bash -c "! grep -i 'tamper' '$root/MarvaneGuardian.log'"
check "no program refused another's report" bash -c "! grep -h 'refused report' '$root'/*.log"

if [[ -n $chromium_pid ]]; then
  kill -KILL -- "-$chromium_pid" 2>/dev/null
  wait "$chromium_pid" 2>/dev/null
fi
kill -TERM -- "-$run" 2>/dev/null
for _ in $(seq 20); do kill -0 "$run" 2>/dev/null || break; sleep 0.5; done
kill -KILL -- "-$run" 2>/dev/null
pkill -KILL -f "$root/Applications" 2>/dev/null
kill "$stub" 2>/dev/null
wait 2>/dev/null
rm -rf "$chrome_app"
if [[ $failures -ne 0 ]]; then
  for log in "$scratch/run.out" "$root"/*.log "$scratch/chrome/log"; do
    echo "--- the end of $log"
    tail -n 25 "$log"
  done
fi
echo "failures: $failures"
SH

timeout 420 unshare --net --mount --propagation private \
  bash "$scratch/inside.sh" "$scratch" "$source" "$build" | tee "$scratch/verdict"
grep -q "^failures: 0$" "$scratch/verdict"
