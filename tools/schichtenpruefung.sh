#!/usr/bin/env bash
# Checks the arrows between the source folders: every #include "ordner/..." must name the folder
# itself or one it may use. Lists each include against the layers; exit 1 if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# folder: the folders it may include (besides itself)
declare -A erlaubt=(
  [basis]=""
  [airfoil]="basis"
  [eppler]="basis"
  [wing]="airfoil basis"
  [analysis]="wing eppler airfoil basis"
  [xfoil]="analysis wing eppler airfoil basis"
  [werkstatt]="analysis wing eppler airfoil basis"
  [austausch]="analysis wing eppler airfoil basis"
  [graphics]="werkstatt austausch xfoil analysis wing eppler airfoil basis"
  [cli]="graphics werkstatt austausch xfoil analysis wing eppler airfoil basis"
  [app]="graphics werkstatt austausch xfoil analysis wing eppler airfoil basis"
)

fehler=0
for pfad in src/*/; do
  ordner=$(basename "$pfad")
  if [ -z "${erlaubt[$ordner]+x}" ]; then
    echo "src/$ordner fehlt in der Tabelle von tools/schichtenpruefung.sh"
    fehler=1
    continue
  fi
  while IFS=: read -r datei zeile ziel; do
    case " $ordner ${erlaubt[$ordner]} " in
      *" $ziel "*) ;;
      *) echo "$datei:$zeile: $ordner darf $ziel nicht einbinden"; fehler=1 ;;
    esac
  done < <(grep -rnoE '^#include "[a-z]+/' "$pfad" | sed -E 's/#include "([a-z]+)\//\1/')
done
[ $fehler -eq 0 ] && echo "Schichten eingehalten."
exit $fehler
