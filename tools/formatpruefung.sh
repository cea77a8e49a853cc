#!/usr/bin/env bash
# Checks that every C++ source follows .clang-format; lists the files that do not.
# Apply the format with:  tools/formatpruefung.sh --anwenden
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t dateien < <(find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
if [ "${1:-}" = "--anwenden" ]; then
  clang-format -i "${dateien[@]}"
  exit 0
fi
if befund=$(clang-format --dry-run --Werror "${dateien[@]}" 2>&1); then
  echo "${#dateien[@]} Dateien geprüft, alle formatiert."
  exit 0
fi
echo "$befund" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/nicht formatiert: \1/p' | sort -u
exit 1
