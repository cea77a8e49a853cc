#!/usr/bin/env bash
# Checks that every C++ source follows .clang-format; lists the files that do not.
# Apply the format with:  tools/formatpruefung.sh --anwenden
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t dateien < <(find src tests bench fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
if [ "${1:-}" = "--anwenden" ]; then
  clang-format -i "${dateien[@]}"
  exit 0
fi
fehler=0
for f in "${dateien[@]}"; do
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "nicht formatiert: $f"
    fehler=1
  fi
done
[ $fehler -eq 0 ] && echo "${#dateien[@]} Dateien geprüft, alle formatiert."
exit $fehler
