#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the benchmarks need.
# Does nothing when all of them are present; uses sudo when not run as root. Then
# fetches the interface's typefaces (tools/fetch-fonts.sh), also only when missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang ccache mold pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libssl-dev libasio-dev libcurl4-openssl-dev
  libicu-dev libplist-dev
  libclang-rt-14-dev
  bind9-dnsutils openssl
  libsystemd-dev dbus-daemon
  libatspi2.0-dev at-spi2-core
  libpam0g-dev libpam-modules libpam-runtime passwd
  libpango1.0-dev libcairo2-dev libharfbuzz-dev libfontconfig-dev
  fonts-dejavu-core fonts-noto-color-emoji woff2
  libnetfilter-queue-dev libmnl-dev libnetfilter-conntrack-dev iptables iproute2
  libjpeg62-turbo-dev libpng-dev libwebp-dev libgif-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  libarchive-dev
  libgtk-3-dev libx11-dev libxtst-dev xdg-utils gsettings-desktop-schemas
  libglib2.0-dev
  chromium xvfb xauth
  libxres-dev libxrandr-dev libxcomposite-dev libxrender-dev libxext-dev libxss-dev openbox
  # the run's private desktop shows the agent's notices with a real notification server
  dunst
  # the mascot's vector animation, and the web view of its celebrations
  librlottie-dev
  # QR codes of the set-up kit, and the reader their tests read them back with
  libqrencode-dev libzbar-dev
  # the web view of the mascot's celebrations
  libwebkit2gtk-4.1-dev
  # The screen-watching protection: OpenCV's DNN runs its ONNX models and its object detection
  # finds people; its tests make their small ONNX models with Debian's ONNX module for Python.
  libopencv-dnn-dev libopencv-objdetect-dev libopencv-imgproc-dev libopencv-core-dev
  python3-onnx python3-numpy
  # the real classifier's converter checks the converted model with the same OpenCV
  python3-opencv
  # Sound and video of voice notes and the media viewer, the desktop's media controls; their
  # tests record a private PulseAudio null sink and drive the controls with playerctl.
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev gstreamer1.0-plugins-base
  gstreamer1.0-plugins-good gstreamer1.0-libav gstreamer1.0-gtk3 gstreamer1.0-tools
  playerctl pulseaudio pulseaudio-utils
  # Scripts the interface's own faces lack (Devanagari, Bengali, Tamil, Arabic, Thai, CJK …),
  # for fontconfig to fall back on, so native language names draw instead of boxes
  fonts-noto-core fonts-noto-cjk
  # Bare hosts in chat text are linked only under a real public suffix
  libpsl-dev publicsuffix
)

install_missing() {
  local sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
  fi
  echo "installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The fonts are fetched with npm, which Debian 12's nodejs does not carry: Debian's own npm
# package gives it where none is on the PATH (an npm installed another way is left alone).
if ! command -v npm >/dev/null 2>&1; then
  packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} > 0)); then
  install_missing
fi
# The interface's typefaces come from npm, not Debian; this too does nothing when present.
"$(dirname "$0")/fetch-fonts.sh"
