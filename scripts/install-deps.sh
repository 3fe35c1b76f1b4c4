#!/usr/bin/env bash
# Installs the Debian 12 packages that build, run and test Orvanta.
#   install-deps.sh         build and run
#   install-deps.sh --test  build, run and the test peers
set -euo pipefail

build_packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-declarative-dev qt6-websockets-dev qt6-serialport-dev qt6-charts-dev
  qt6-multimedia-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-positioning-dev
  libqt6opengl6-dev qt6-l10n-tools qt6-qpa-plugins libqt6positioning6-plugins
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-dialogs
  qml6-module-qtquick-shapes qml6-module-qtqml qml6-module-qtqml-models
  qml6-module-qtqml-workerscript qml6-module-qtpositioning qml6-module-qtmultimedia
  qml6-module-qtcharts qml6-module-qtwebsockets qml6-module-qtcore qml6-module-qttest
  qml6-module-qt5compat-graphicaleffects qml6-module-qt-labs-settings qml6-module-qt-labs-platform
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev libsfml-dev
  libgl1-mesa-dri libglx-mesa0 libegl-mesa0 xvfb xauth ffmpeg imagemagick fonts-dejavu-core fonts-symbola libxcb1-dev
  libbenchmark-dev
  qtkeychain-qt6-dev
  qt6-image-formats-plugins
  libx11-dev
  clang-format-14
  # DejaVu Sans covers Latin, Greek, Cyrillic, Arabic and Hebrew (Yiddish);
  # WenQuanYi Micro Hei, the smallest font Debian has for them, covers
  # Chinese, Japanese and Korean; Loma the Thai name in the language list;
  # Symbola the status symbols of the package update tab (U+2705, U+274C,
  # U+1F6C8): no text shows as empty boxes.
  fonts-wqy-microhei fonts-tlwg-loma-ttf fonts-symbola
)

test_packages=(
  python3-gi python3-gst-1.0 gir1.2-gst-rtsp-server-1.0 gstreamer1.0-tools
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-plugins-ugly gstreamer1.0-libav socat python3-websockets
  minissdpd gssdp-tools iproute2 dbus-daemon xdotool python3-aiohttp sudo openbox x11-utils
  gdal-bin nginx openssl
)

packages=("${build_packages[@]}")
if [ "${1:-}" = "--test" ]; then
  packages+=("${test_packages[@]}")
fi

# roslib, the protocol's usual JavaScript client, checks the rosbridge
# stand-in: it needs Node.js and npm, taken from Debian unless the machine has
# them already (a Node.js of its own brings its npm, which Debian's would
# replace).
roslib_version=1.4.1
node_peers=/opt/orvanta-test-peers
if [ "${1:-}" = "--test" ] && ! command -v npm >/dev/null 2>&1; then
  packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
  # The downloaded archives are not kept: the build needs the disk more.
  apt-get clean
fi

# Into a folder of its own, outside the source tree; the test finds it there.
if [ "${1:-}" = "--test" ]; then
  installed=$(sed -n 's/^ *"version": *"\([^"]*\)".*/\1/p' "$node_peers/node_modules/roslib/package.json" 2>/dev/null | head -n 1)
  if [ "$installed" != "$roslib_version" ]; then
    mkdir -p "$node_peers"
    npm install --prefix "$node_peers" --no-save --no-package-lock --no-audit --no-fund "roslib@$roslib_version"
  fi
fi
