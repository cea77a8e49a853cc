#!/usr/bin/env bash
# Sets up everything Skavio needs on Debian 12, builds it, then starts it or runs all tests.
#   ./run.sh start   build and start the program
#   ./run.sh test    build and run every test
set -euo pipefail
cd "$(dirname "$0")"

PAKETE=(g++ cmake ninja-build pkg-config
  qt6-base-dev libqt6opengl6-dev libgl-dev libglu1-mesa-dev libopengl-dev libgl1-mesa-dri
  libjpeg62-turbo-dev xvfb xauth fonts-dejavu-core fonts-liberation2 imagemagick
  libgtest-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev libpugixml-dev xfoil qt6-translations-l10n xfonts-base
  clang-format poppler-utils librsvg2-bin)

einrichten() {
  local fehlend=()
  for p in "${PAKETE[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
  done
  if [ ${#fehlend[@]} -gt 0 ]; then
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    echo "Installiere: ${fehlend[*]}"
    $sudo apt-get update
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${fehlend[@]}"
  fi
}

# bauen [ZIEL ...]: without targets everything is built (tests and benchmarks included)
bauen() {
  # only warnings and errors of the configure step are shown
  # SKAVIO_WERROR=ON (set by CI) turns every compiler warning into an error
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo --log-level=WARNING \
    -DSKAVIO_WERROR="${SKAVIO_WERROR:-OFF}"
  if [ $# -gt 0 ]; then
    cmake --build build -j2 --target "$@"
  else
    cmake --build build -j2
  fi
}

case "${1:-}" in
  start)
    einrichten
    # only what starting needs: the program, the command line with its drawing part, the data
    bauen skavio skavio-cli skavio-cli-grafik skavio_data
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "Kein Bildschirm gefunden (DISPLAY ist leer): Skavio rechnet den Beispielflügel ohne Fenster."
      exec build/skavio-cli report build/Beispiele/Nurfluegel.flg
    fi
    exec build/skavio
    ;;
  test)
    einrichten
    bauen
    cd build
    export QT_QPA_PLATFORM=offscreen
    export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
    ctest --output-on-failure -j2
    ;;
  *)
    echo "Aufruf: $0 start|test" >&2
    exit 2
    ;;
esac
