#!/usr/bin/env bash
# Runs the network extension locally: installs what the build needs, builds the programs
# (Release, no sanitizers) in build/run, lays a local system root with a sample policy
# (adult blocking on, the site "blocked.example" blocked, the AI shield on, the Uninstall lock
# held for an hour),
# assembles the application with tools/make-app.sh, sealed with a development team key (made
# once in build/run, never committed), installs it in the root, and starts the extension from
# it: the DNS proxy on a loopback port and the service socket for the other programs.
# A copy of marvane-net-client sealed as the main application shows the service at work.
# Run as root, it also starts the guardian (MarvaneGuardian) from the application bundle in the
# same root: its check every minute, the kept copy of the application, the browsers' manifests,
# and the key and update services. Then it starts the desktop agent from the same application:
# on this desktop when DISPLAY is set, else on a private X server (Xvfb, with openbox and a
# session bus of its own), where it lays a resting app ("org.example.game": ui-look showing the
# kit's control sheet in a window, sealed with the kit's bundle beside it) for the agent to cover
# and saves a screenshot of the screen in the root. The
# programs' logs go to files in the root, named on screen. Ctrl-C stops them.
#
#   tools/run.sh [ROOT]      ROOT: the local system root (build/run/root by default)
#   MARVANE_DNS_PORT=N       the proxy's port (a free one by default)
#   MARVANE_JOBS=N           parallel compile jobs (all processors by default)
#   MARVANE_BUILD=DIR        the build folder (build/run by default)
#   MARVANE_BUILT=1          the programs in MARVANE_BUILD are built already (the end-to-end
#                            test runs the test build's): no packages installed, nothing built
#   MARVANE_LOG_LEVEL=LEVEL  debug, info, default, error or fault (info)
#   MARVANE_NO_FILTER=1      no content filter (run as root, it judges every new outbound
#                            connection of the whole machine while it runs)
#   MARVANE_NO_AGENT=1       no desktop agent
#   MARVANE_BLOCK_PAGE=1     the agent's block pages on: a blocked site in a browser whose
#                            extension is connected moves to the local block page
#   MARVANE_DEVELOPMENT_EXTENSION=ID  a development build of the browser extension (its Chromium
#                            id) that the application admits: the guardian's manifests let it
#                            start the host, and the host lets it talk
set -euo pipefail
cd "$(dirname "$0")/.."

build=${MARVANE_BUILD:-build/run}
if [[ -z ${MARVANE_BUILT:-} ]]; then
  tools/install-deps.sh
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DMARVANE_SANITIZE=OFF -DMARVANE_TESTS=OFF -DMARVANE_BENCH=OFF >/dev/null
  cmake --build "$build" --target marvane-net marvane-net-client marvane-seal MarvaneGuardian \
    marvane-install marvane-package marvane-nmh marvane-agent marvane-safari ui-look \
    --parallel "${MARVANE_JOBS:-$(nproc)}"
fi

root=$(realpath -m "${1:-$build/root}")
folder="$root/root/Library/Application Support/Marvane"
mkdir -p "$folder" "$root/etc"
chmod 700 "$folder"
# The extension forwards what it does not answer to the machine's own resolver.
if [[ -r /etc/resolv.conf ]]; then
  cp /etc/resolv.conf "$root/etc/resolv.conf"
fi
if [[ ! -e "$folder/policy.json" ]]; then
  # Dates are milliseconds since 1970, as in every file of the extension. The Uninstall lock
  # holds for an hour: while it does, the guardian puts back a deleted application and the
  # agent keeps the main application open. The app "org.example.game" always rests.
  now=$(date +%s%3N)
  (umask 077 && cat >"$folder/policy.json.tmp" <<JSON
{"schema":"policy/v1","version":1,"updatedAt":$now,"blocker":{"adult":true},"lists":{"sites":["blocked.example"]},"apps":[{"bundleID":"org.example.game","kind":"always"}],"aiShield":{"on":true},"locks":{"uninstallUntil":$((now + 3600000)),"uninstallStartedAt":$now}}
JSON
  )
  mv -f "$folder/policy.json.tmp" "$folder/policy.json"
  echo "sample policy written to $folder/policy.json"
else
  echo "keeping the policy of an earlier run in $folder (delete the folder to start afresh)"
fi

# The development team key and the bundles it seals: the extension where the system keeps it,
# and the client sealed as the main application.
team=MARVANEDEV
keys=$(realpath "$build")/dev-seal
mkdir -p "$keys"
chmod 700 "$keys"
if [[ ! -s "$keys/private.key" ]]; then
  "$build/platform/codesign/marvane-seal" keygen "$keys/private.key" "$keys/public.key" >/dev/null
fi
(umask 022 && printf '{"%s":["%s"]}\n' "$team" "$(tr -d '\n' <"$keys/public.key")" \
  >"$keys/team-keys.json")
# The development pair the administrator key's password is sealed to (X25519), made once like
# the team key: the guardian gets the public half, so making a key works in a local run.
if [[ ! -s "$keys/key-seal.pem" ]]; then
  (umask 077 && openssl genpkey -algorithm X25519 -out "$keys/key-seal.pem")
fi
(umask 022 && printf '["%s"]\n' \
  "$(openssl pkey -in "$keys/key-seal.pem" -pubout -outform DER | tail -c 32 | base64 -w0)" \
  >"$keys/key-seal-keys.json")

# lay FOLDER IDENTIFIER EXECUTABLE: lays a bundle around a copy of EXECUTABLE.
lay() {
  local folder=$1 identifier=$2 executable=$3
  local name
  name=$(basename "$executable")
  rm -rf "$folder"
  mkdir -p "$folder/Contents/MacOS"
  cp "$executable" "$folder/Contents/MacOS/$name"
  chmod 755 "$folder/Contents/MacOS/$name"
  {
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<plist version="1.0"><dict>'
    echo "<key>CFBundleIdentifier</key><string>$identifier</string>"
    echo "<key>CFBundleExecutable</key><string>$name</string>"
    echo '<key>CFBundleVersion</key><string>1</string>'
    echo '</dict></plist>'
  } >"$folder/Contents/Info.plist"
}
# seal FOLDER [--caller PATH]...: seals the bundle and every bundle nested in it.
seal() {
  MARVANE_SEAL="$build/platform/codesign/marvane-seal" \
    tools/seal-bundle.sh --key "$keys/private.key" --team "$team" "${@:2}" "$1" >/dev/null
}
# The application with its five programs, sealed and packed, installed in the root as the
# system keeps it.
tools/make-app.sh --build "$build" --key "$keys/private.key" --team "$team" \
  ${MARVANE_DEVELOPMENT_EXTENSION:+--development-extension "$MARVANE_DEVELOPMENT_EXTENSION"} \
  "$build/app"
application="$root/Applications/Marvane.app"
mkdir -p "$root/Applications"
rm -rf "$application"
cp -a "$build/app/Marvane.app" "$application"
extension="$application/Contents/Library/SystemExtensions/in.corvella.marvane.mac.net.systemextension"
app="$(realpath "$build")/clients/Marvane.app"
lay "$app" in.corvella.marvane.mac "$build/tools/net-client/marvane-net-client"
seal "$app" --caller Contents/MacOS/marvane-net-client
client="$app/Contents/MacOS/marvane-net-client --root $root --team-keys $keys/team-keys.json --team $team"

# The program's log stays out of the instructions below: it goes to a file of this run.
log="$root/marvane-net.log"
: >"$log"
coproc NET { exec "$extension/Contents/MacOS/marvane-net" --root "$root" \
  --dns-port "${MARVANE_DNS_PORT:-0}" --team-keys "$keys/team-keys.json" \
  --log-level "${MARVANE_LOG_LEVEL:-info}" ${MARVANE_NO_FILTER:+--no-filter} 2>>"$log"; }
pid=$NET_PID
guardian_pid=""
if [[ $(id -u) -eq 0 ]]; then
  guardian_log="$root/MarvaneGuardian.log"
  : >"$guardian_log"
  "$application/Contents/MacOS/MarvaneGuardian" --root "$root" \
    --team-keys "$keys/team-keys.json" --key-seal-keys "$keys/key-seal-keys.json" \
    --log-level "${MARVANE_LOG_LEVEL:-info}" 2>>"$guardian_log" &
  guardian_pid=$!
fi

# The proxy's port, once it listens: "dns proxy on 127.0.0.1:PORT".
line="" port=""
if IFS= read -r line <&"${NET[0]}"; then
  port=${line##*:}
fi

# screenshot DISPLAY FILE: the whole screen as a PNG, through Xlib (Python's ctypes).
screenshot() {
  python3 - "$1" "$2" <<'PY'
import ctypes, struct, sys, zlib
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
display = x.XOpenDisplay(sys.argv[1].encode())
if not display:
    sys.exit("no display " + sys.argv[1])
for f in (x.XDefaultScreen,):
    f.argtypes = [ctypes.c_void_p]
for f in (x.XDisplayWidth, x.XDisplayHeight, x.XRootWindow):
    f.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XRootWindow.restype = ctypes.c_ulong
screen = x.XDefaultScreen(display)
w, h = x.XDisplayWidth(display, screen), x.XDisplayHeight(display, screen)
class XImage(ctypes.Structure):
    _fields_ = [(n, ctypes.c_int) for n in ("width", "height", "xoffset", "format")] + \
        [("data", ctypes.POINTER(ctypes.c_ubyte))] + \
        [(n, ctypes.c_int) for n in ("byte_order", "bitmap_unit", "bitmap_bit_order",
                                     "bitmap_pad", "depth", "bytes_per_line", "bits_per_pixel")]
x.XGetImage.restype = ctypes.POINTER(XImage)
x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                        ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
image = x.XGetImage(display, x.XRootWindow(display, screen), 0, 0, w, h, 0xFFFFFFFF, 2).contents
if image.bits_per_pixel != 32:
    sys.exit("a screen of %d bits per pixel" % image.bits_per_pixel)
raw = ctypes.string_at(image.data, image.bytes_per_line * h)
rows = bytearray()
for y in range(h):
    line = raw[y * image.bytes_per_line:y * image.bytes_per_line + w * 4]
    rgb = bytearray(w * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
    rows += b"\0" + rgb
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + \
        struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
with open(sys.argv[2], "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
              chunk(b"IDAT", zlib.compress(bytes(rows), 6)) + chunk(b"IEND", b""))
PY
}

# The desktop agent from the application, in a session of its own: it refuses a person's quit
# (Ctrl-C among them) while the sample lock holds, so the end of this run kills it.
agent_pid="" desktop_pids=() shot="" game_pid=""
if [[ -z ${MARVANE_NO_AGENT:-} && -n $line ]]; then
  agent_program="$application/Contents/Library/LoginItems/Marvane Agent.app/Contents/MacOS/marvane-agent"
  agent_log="$root/marvane-agent.log"
  : >"$agent_log"
  private_desktop=""
  if [[ -z ${DISPLAY:-} ]]; then
    # A private X server that names its display once it takes connections, openbox on it, and
    # a session bus of its own for the agent's notices.
    private_desktop=1
    rm -f "$root/xvfb.display" "$root/session-bus"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$root/xvfb.display" 2>/dev/null &
    desktop_pids+=($!)
    for _ in $(seq 100); do [[ -s "$root/xvfb.display" ]] && break; sleep 0.1; done
    DISPLAY=":$(tr -d '\n' <"$root/xvfb.display")"
    export DISPLAY
    if command -v openbox >/dev/null; then
      openbox >/dev/null 2>&1 &
      desktop_pids+=($!)
    fi
    dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$root/session-bus" &
    desktop_pids+=($!)
    for _ in $(seq 50); do [[ -s "$root/session-bus" ]] && break; sleep 0.1; done
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$root/session-bus")
    export DBUS_SESSION_BUS_ADDRESS
    # The desktop's notification server, which shows the agent's block notices.
    if command -v dunst >/dev/null; then
      dunst >/dev/null 2>&1 &
      desktop_pids+=($!)
    fi
  fi
  # The agent's own defaults in the root: block pages on or off for this run.
  home=$(getent passwd "$(id -u)" | cut -d: -f6)
  agent_defaults="$root${home:-$HOME}/Library/Preferences/in.corvella.marvane.mac.agent.json"
  mkdir -p "$(dirname "$agent_defaults")"
  block_pages=off
  [[ -n ${MARVANE_BLOCK_PAGE:-} ]] && block_pages=on
  printf '{"blockPage.on":%s}\n' "$([[ $block_pages == on ]] && echo true || echo false)" \
    >"$agent_defaults"
  # The AI shield's model: the real classifier (tools/shield-model), converted once when npm,
  # node and Debian's python3-onnx are there (or the model.onnx and labels.txt of the folder
  # MARVANE_SHIELD_CLASSIFIER names), laid in the agent's shared folder as the model service
  # would, signed with the development key; the agent believes that key only from the key file
  # given with --model-keys. Without a model the shield waits for one.
  shield_keys=()
  shield_model=${MARVANE_SHIELD_CLASSIFIER:-build/shield-model}
  # A folder named by MARVANE_SHIELD_CLASSIFIER is taken as it is, never made again.
  classifier_ready() {
    if [[ -n ${MARVANE_SHIELD_CLASSIFIER:-} ]]; then
      [[ -s $shield_model/model.onnx && -s $shield_model/labels.txt ]]
    else
      timeout 300 tools/shield-model/make-classifier.sh "$shield_model"
    fi
  }
  if classifier_ready >"$root/shield-model.log" 2>&1; then
    shared="$root${home:-$HOME}/Library/Application Support/Marvane"  # the agent's shared folder
    mkdir -p "$shared" && chmod 700 "$shared"
    tools/shield-model/install-local-model.py --key "$keys/private.key" --shared "$shared" \
      "$shield_model" "$keys/model-keys.json" >>"$root/shield-model.log"
    shield_keys=(--model-keys "$keys/model-keys.json")
    echo "AI shield: the classifier of $shield_model laid in $shared/ai-shield"
  else
    echo "AI shield: no classifier made (see $root/shield-model.log): the shield waits for one"
  fi
  setsid "$agent_program" --root "$root" --team-keys "$keys/team-keys.json" "${shield_keys[@]}" \
    --log-level "${MARVANE_LOG_LEVEL:-info}" >"$root/marvane-agent.out" 2>>"$agent_log" &
  agent_pid=$!
  # The resting app: ui-look showing the kit's control sheet in a window, sealed as
  # "org.example.game" with the kit's bundle (its faces) in its resources. Its identity is
  # believed only from a sealed bundle that root alone can change, so only a run as root has one.
  game="$(realpath "$build")/clients/Game.app"
  game_run=("$game/Contents/MacOS/ui-look" --window --view kit-controls)
  if [[ $(id -u) -eq 0 ]]; then
    lay "$game" org.example.game "$build/tools/ui-look/ui-look"
    mkdir -p "$game/Contents/Resources"
    cp -R "$build/agent/MarvaneKit_MarvaneDesign.bundle" "$game/Contents/Resources/"
    chmod -R go-w "$game"
    seal "$game"
  fi
  # A browser's query: only a block a browser asked for becomes a block notice, and the
  # extension tells who asked by the asker's sealed bundle (as root).
  browser_dig=""
  if [[ $(id -u) -eq 0 ]] && command -v dig >/dev/null; then
    lay "$(realpath "$build")/clients/Firefox.app" org.mozilla.firefox "$(command -v dig)"
    seal "$(realpath "$build")/clients/Firefox.app"
    browser_dig="$(realpath "$build")/clients/Firefox.app/Contents/MacOS/dig"
  fi
  if [[ -n $private_desktop ]]; then
    for _ in $(seq 100); do grep -q "agent running" "$root/marvane-agent.out" && break; sleep 0.1; done
    if [[ -n $browser_dig ]]; then
      # Asked once the agent's subscription to block events stands, and before the block
      # window is up (a notice stays quiet while it shows).
      sleep 3
      "$browser_dig" @127.0.0.1 -p "$port" +tries=1 +time=2 blocked.example \
        >/dev/null 2>&1 || true
    fi
    if [[ $(id -u) -eq 0 ]]; then
      "${game_run[@]}" >/dev/null 2>&1 &
      game_pid=$!
    fi
    sleep 6
    shot="$root/agent-screen.png"
    screenshot "$DISPLAY" "$shot" || shot=""
  fi
fi
# Offline, the filter's reset is seen against a TLS server of the run's own on 127.0.0.1:443
# (the filter reads the hellos of port 443), when that port is free: a certificate made once.
tls_pid=""
if [[ $(id -u) -eq 0 && -z ${MARVANE_NO_FILTER:-} && -n $line ]] &&
  ! ss -Htln 'sport = :443' 2>/dev/null | grep -q .; then
  tls="$build/run-tls"
  if [[ ! -s $tls/cert.pem ]]; then
    mkdir -p "$tls"
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 3650 \
      -keyout "$tls/key.pem" -out "$tls/cert.pem" -subj /CN=marvane-run \
      -addext "subjectAltName=DNS:blocked.example,DNS:debian.org" 2>/dev/null || rm -f "$tls/cert.pem"
  fi
  if [[ -s $tls/cert.pem ]]; then
    # A connection of its own for each client, its handshake in that connection's thread: the
    # filter's reset leaves the server's end of a blocked connection waiting for a hello that
    # never comes, which would hold up a server that serves one connection at a time.
    python3 - "$tls/cert.pem" "$tls/key.pem" >/dev/null 2>&1 <<'PY' &
import http.server, ssl, sys
class Answer(http.server.BaseHTTPRequestHandler):
    timeout = 10
    def do_HEAD(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", "3")
        self.end_headers()
    def do_GET(self):
        self.do_HEAD()
        self.wfile.write(b"ok\n")
    def log_message(self, *arguments):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 443), Answer)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1], sys.argv[2])
server.socket = context.wrap_socket(server.socket, server_side=True,
                                    do_handshake_on_connect=False)
server.serve_forever()
PY
    tls_pid=$!
    for _ in $(seq 50); do ss -Htln 'sport = :443' 2>/dev/null | grep -q . && break; sleep 0.1; done
  fi
fi
trap 'kill -TERM "$pid" $guardian_pid 2>/dev/null || true' INT TERM

if [[ -n $line ]]; then
  cat <<TEXT
$line
See it block (NXDOMAIN), then a name it lets through to this machine's resolver, whose
answer you get (without internet: SERVFAIL, nothing until dig gives up, or that resolver's
own NXDOMAIN). Run as root with the filter, it takes every lookup of the machine to port 53,
wherever addressed: plain "dig blocked.example" and "getent hosts blocked.example" are
answered by it too, until it stops (a killed run gives the lookups back at once):
  dig @127.0.0.1 -p $port pornhub.com
  dig @127.0.0.1 -p $port blocked.example
  dig @127.0.0.1 -p $port debian.org
(dig is in the Debian package bind9-dnsutils.)
The service, through a client sealed as the main application:
  $client policy
  $client health
TEXT
  if [[ $(id -u) -ne 0 ]]; then
    echo "(run as root to use the service: it admits only root-owned, sealed programs)"
  elif [[ -z ${MARVANE_NO_FILTER:-} ]]; then
    cat <<TEXT
The content filter judges every new outbound connection of this whole machine while it runs
(MARVANE_NO_FILTER=1 runs without it). A blocked HTTPS site is reset once curl sends its hello,
an allowed one goes through (both need internet for the TCP handshake):
  curl -v https://pornhub.com
  curl -v --resolve blocked.example:443:1.1.1.1 https://blocked.example
  curl -sI https://debian.org
TEXT
    if [[ -n $tls_pid ]]; then
      cat <<TEXT
Without internet, against this run's own TLS server on 127.0.0.1:443 (its certificate is its
own, hence -k): the blocked name is reset after its hello, the allowed one answers 200:
  curl -vk --resolve blocked.example:443:127.0.0.1 https://blocked.example
  curl -sk --resolve debian.org:443:127.0.0.1 https://debian.org -o /dev/null -w '%{http_code}\n'
TEXT
    fi
  fi
  echo "Its log: $log   (follow it with: tail -f '$log')"
  if [[ -n "$guardian_pid" ]]; then
    cat <<TEXT
The guardian checks this root every minute and keeps a copy of the application. While the
sample policy's Uninstall lock holds (an hour), watch it put back a deleted one (within a
minute or two):
  rm -rf '$application'
  sleep 70; ls '$application/Contents/MacOS'
The update service, through the client sealed as the main application:
  $client update-status
Its log: $guardian_log
TEXT
  fi
  if [[ -n "$agent_pid" ]]; then
    cat <<TEXT
The desktop agent runs from the same application (its log: $agent_log), on ${private_desktop:+a private X server, }display $DISPLAY.
TEXT
    if [[ -n $browser_dig ]]; then
      cat <<TEXT
A browser's query of a listed name brings its block notice, "That one’s blocked. I’m on guard."
(shown by the desktop's notification server; the agent's log says "a block notice"). Ask it
with a copy of dig sealed as a browser:
  '$browser_dig' @127.0.0.1 -p $port blocked.example
TEXT
      if [[ -n $private_desktop ]]; then
        # Shown when the notification server has it on screen or in its history.
        shown=0
        if command -v dunstctl >/dev/null; then
          shown=$(( $(dunstctl count displayed 2>/dev/null || echo 0) + \
                    $(dunstctl count history 2>/dev/null || echo 0) ))
        fi
        if [[ $shown -gt 0 ]]; then
          echo "(asked once already: the notification server showed it)"
        elif grep -q "a block notice" "$agent_log"; then
          echo "(asked once already, but no notification server showed it: the agent's log says \"$(grep -o 'a block notice.*' "$agent_log" | tail -n 1)\")"
        fi
      fi
    else
      echo "(run as root for its block notices: the service admits only root-owned, sealed programs)"
    fi
    cat <<TEXT
A blocked site in a browser whose Marvane extension is connected shows the agent's block page
while block pages are on (MARVANE_BLOCK_PAGE=1 tools/run.sh; this run: $block_pages).
TEXT
    if [[ -n "$shot" ]]; then
      echo "What it shows (the resting app covered by its block window): $shot"
    elif [[ $(id -u) -eq 0 ]]; then
      echo "See it cover a resting app: '${game_run[0]}' ${game_run[*]:1}"
    fi
    echo "While the sample lock holds it refuses a person's quit; the end of this run kills it."
  fi
  echo "Ctrl-C stops it."
else
  echo "marvane-net ended before its DNS proxy listened; the end of its log ($log):" >&2
  tail -n 20 "$log" >&2
fi

status=0
while kill -0 "$pid" 2>/dev/null; do
  wait "$pid" || status=$?
done
if [[ -n "$guardian_pid" ]]; then
  kill -TERM "$guardian_pid" 2>/dev/null || true
  wait "$guardian_pid" || true
fi
if [[ -n "$agent_pid" ]]; then
  kill -KILL "$agent_pid" $game_pid 2>/dev/null || true
  wait "$agent_pid" $game_pid 2>/dev/null || true
  pkill -KILL -s "$agent_pid" 2>/dev/null || true
fi
for desktop_pid in "${desktop_pids[@]}"; do kill -TERM "$desktop_pid" 2>/dev/null || true; done
if [[ -n $tls_pid ]]; then kill -TERM "$tls_pid" 2>/dev/null || true; fi
exit "$status"
