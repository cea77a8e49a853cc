#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers) into
# build-fuzz/ and runs each one in turn, starting from its seed corpus in fuzz/korpus/.
#   fuzz/fuzzen.sh                 every target for 60 seconds
#   fuzz/fuzzen.sh 600 fuzz_profil one target for 600 seconds
#   FUZZ_LAEUFE=10000000 fuzz/fuzzen.sh 0 fuzz_zahltext   a fixed number of executions instead
# New inputs found on the way go to build-fuzz/korpus/<target>/ (the seeds stay as they are); a crash
# leaves its input as build-fuzz/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."

PAKETE=(clang libclang-rt-14-dev cmake ninja-build libgtest-dev nlohmann-json3-dev libcli11-dev libpugixml-dev)
fehlend=()
for p in "${PAKETE[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${fehlend[@]}"
fi

sekunden="${1:-60}"
shift || true
ziele=("$@")
if [ ${#ziele[@]} -eq 0 ]; then
  for f in fuzz/fuzz_*.cpp; do ziele+=("$(basename "$f" .cpp)"); done
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSKAVIO_FUZZ=ON -DSKAVIO_WITH_QT=OFF -DSKAVIO_WITH_BENCH=OFF >/dev/null
nice -n 5 cmake --build build-fuzz -j2 --target "${ziele[@]}"

# A small quarantine and no fill of fresh blocks keep each run quick; detection stays on.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:quarantine_size_mb=16:max_malloc_fill_size=0:malloc_context_size=8"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for ziel in "${ziele[@]}"; do
  arbeit="build-fuzz/korpus/$ziel"
  mkdir -p "$arbeit"
  grenze=(-max_total_time="$sekunden")
  [ -n "${FUZZ_LAEUFE:-}" ] && grenze=(-runs="$FUZZ_LAEUFE")
  echo "== $ziel"
  (cd build-fuzz && nice -n 19 "./$ziel" "${grenze[@]}" -timeout=20 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 "korpus/$ziel" "../fuzz/korpus/$ziel")
done
