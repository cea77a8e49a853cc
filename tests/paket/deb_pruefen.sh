#!/usr/bin/env bash
# Builds the Debian package of a build tree with CPack, checks its contents and dependencies,
# unpacks it into a scratch root and runs the unpacked programs from there.
#   deb_pruefen.sh BUILD_DIR CMAKE
set -euo pipefail
build=$1
cpack="$(dirname "$2")/cpack"
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

fehler() { echo "FEHLER: $*" >&2; exit 1; }

"$cpack" -G DEB -B "$arbeit/paket" --config "$build/CPackConfig.cmake" >"$arbeit/cpack.log" 2>&1 ||
  { cat "$arbeit/cpack.log" >&2; fehler "cpack ist gescheitert"; }
deb=$(ls "$arbeit"/paket/*.deb)
echo "Paket: $(basename "$deb") ($(du -h "$deb" | cut -f1))"

# files: programs, menu entry, icon, MIME type, help, airfoils, example wings
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$arbeit/inhalt"
for datei in /usr/bin/skavio /usr/bin/skavio-cli /usr/bin/skavio-cli-grafik \
  /usr/share/applications/skavio.desktop \
  /usr/share/icons/hicolor/scalable/apps/skavio.svg \
  /usr/share/mime/packages/skavio.xml \
  /usr/share/skavio/HTML_Hilfe/index.html \
  /usr/share/skavio/Profile/naca2412.dat \
  /usr/share/skavio/Beispiele/Nurfluegel.flg; do
  grep -qx "$datei" "$arbeit/inhalt" || fehler "$datei fehlt im Paket"
done
echo "Inhalt: $(wc -l <"$arbeit/inhalt") Einträge, Programme, Menüeintrag, Symbol, MIME-Typ und Daten vorhanden"

# every dependency names a package this system knows (the build machine has them all installed)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for paket in $(echo "$depends" | tr ',' '\n' | sed 's/|.*//; s/(.*)//' | tr -d ' '); do
  dpkg-query -W "$paket" >/dev/null 2>&1 || fehler "Abhängigkeit $paket ist kein bekanntes Paket"
done
for paket in libqt6widgets6 libqt6openglwidgets6 qt6-qpa-plugins libjpeg62-turbo libglu1-mesa; do
  echo "$depends" | grep -q "$paket" || fehler "Abhängigkeit $paket fehlt"
done
empfohlen=$(dpkg-deb -f "$deb" Recommends)
echo "$empfohlen" | grep -q qt6-translations-l10n || fehler "qt6-translations-l10n nicht empfohlen"

# the menu entry opens files and carries the MIME type that the MIME file defines
# read whole before grep looks: grep -q stops early, and with pipefail the writer's SIGPIPE fails
menue=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/skavio.desktop)
mime=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/mime/packages/skavio.xml)
echo "$menue" | grep -qx 'Exec=skavio %f' ||
  fehler "Exec-Zeile des Menüeintrags"
echo "$mime" | grep -q 'glob pattern="\*.flg"' ||
  fehler "MIME-Typ ohne *.flg"

# install into a scratch root and run from there
wurzel="$arbeit/wurzel"
dpkg-deb -x "$deb" "$wurzel"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$wurzel/usr/share/applications/skavio.desktop"
fi
if command -v update-mime-database >/dev/null; then
  update-mime-database "$wurzel/usr/share/mime" >/dev/null 2>&1 || fehler "update-mime-database"
  grep -q 'application/x-skavio-fluegel' "$wurzel/usr/share/mime/globs2" || fehler "MIME-Datenbank ohne *.flg"
fi
export HOME="$arbeit/heim" XDG_CONFIG_HOME="$arbeit/heim/.config" XDG_DATA_HOME="$arbeit/heim/.local/share"
mkdir -p "$HOME"
"$wurzel/usr/bin/skavio-cli" --version
"$wurzel/usr/bin/skavio-cli" report "$wurzel/usr/share/skavio/Beispiele/Nurfluegel.flg" >"$arbeit/bericht.txt"
grep -q "Stabilit" "$arbeit/bericht.txt" || fehler "Bericht des Beispielflügels"
# a drawing command goes on to the drawing part installed beside skavio-cli
QT_QPA_PLATFORM=offscreen "$wurzel/usr/bin/skavio-cli" chart "$wurzel/usr/share/skavio/Beispiele/Nurfluegel.flg" \
  "$arbeit/grafik.png" --size 400x200
[ -s "$arbeit/grafik.png" ] || fehler "Flügelgrafik aus dem Paket"
# the unpacked program finds its data in the root's share/skavio
ausgabe=$(QT_QPA_PLATFORM=offscreen "$wurzel/usr/bin/skavio" --version)
echo "$ausgabe"
echo "$ausgabe" | grep -qF "$wurzel/usr/share/skavio" || fehler "skavio findet seine Daten nicht"
echo "Paket in Ordnung"
