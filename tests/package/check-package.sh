#!/usr/bin/env bash
# The Debian package as a school's administrator gets it: lintian finds no error, it installs, the
# installed programs work from their installed files (the command line runs the sample school, the
# desktop program takes its pictures on the offscreen platform, Qt's dialogs among them), the desktop
# knows .vtr files as ours, and purging it leaves nothing behind.
#   tests/package/check-package.sh <vantorel_*.deb> <folder for the pictures>
# Needs root (or sudo): it installs into the machine's own /usr.
set -euo pipefail
deb=$(realpath "$1")
pictures=$(realpath -m "$2")
name=vantorel
app_id=org.vantorel.Vantorel
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

failed=0
fail() { echo "FAIL: $*"; failed=1; }
installed() { dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "installed"; }
# apt's own chatter is shown only when it fails.
apt_get() { "${sudo_cmd[@]}" apt-get -y -qq "$@" >"$work/apt.out" 2>&1 || { cat "$work/apt.out"; return 1; }; }
purge() { apt_get purge "$name"; }

work=$(mktemp -d)
cleanup() {
  if installed; then purge || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

echo "== lintian"
lintian --fail-on error "$deb" || fail "lintian found errors"

# A package left by an earlier, interrupted run would hide what this one installs.
if installed; then purge; fi

# Which of the package's folders the system had already: those stay after the purge.
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^$' >"$work/contents"
while read -r path; do [ -e "$path" ] && echo "$path"; done <"$work/contents" >"$work/before"

echo "== install"
apt_get install --no-install-recommends "$deb"

version=$(dpkg-deb -f "$deb" Version)
for program in vantorel vantorel-cli; do
  got=$(/usr/bin/$program --version)
  [ "$got" = "$program $version" ] || fail "$program --version says '$got', the package is $version"
done

echo "== the installed command line"
export VANTOREL_CONFIG_DIR=$work/home/config VANTOREL_DATA_DIR=$work/home/data HOME=$work/home
mkdir -p "$VANTOREL_CONFIG_DIR" "$VANTOREL_DATA_DIR"
/usr/bin/vantorel-cli run /usr/share/vantorel/sample-school.vtr -o "$work/school.vtr" >"$work/run.out" \
  || fail "vantorel-cli run on the delivered sample school"
cat "$work/run.out"
grep -qx "remaining: 0" "$work/run.out" || fail "the run did not place every lesson of the sample school"
/usr/bin/vantorel-cli build /usr/share/vantorel/sample-school.json -o "$work/built.vtr" >/dev/null \
  || fail "vantorel-cli build of the delivered school source"
/usr/bin/vantorel-cli info /usr/share/vantorel/empty.vtr >/dev/null || fail "the delivered empty data set does not read"

echo "== the installed desktop program's pictures"
rm -rf "$pictures"
QT_QPA_PLATFORM=offscreen timeout 600 /usr/bin/vantorel --pictures "$pictures" >"$work/pictures.out" 2>"$work/pictures.err" \
  || { cat "$work/pictures.err"; fail "vantorel --pictures"; }
for picture in main qt-file-dialog qt-print-dialog; do
  [ -s "$pictures/$picture.png" ] || fail "no picture $picture.png"
done
echo "$(ls "$pictures" | wc -l) pictures in $pictures"

echo "== desktop integration"
desktop-file-validate "/usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --strict "/usr/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
default=$(xdg-mime query default application/x-vantorel)
[ "$default" = "$app_id.desktop" ] || fail "xdg-mime names '$default' for application/x-vantorel"
grep -q '^application/x-vantorel:\*\.vtr$' /usr/share/mime/globs || fail "the MIME database does not know *.vtr"
[ -f /usr/share/mime/application/x-vantorel.xml ] || fail "the MIME database has no application/x-vantorel"
for manual in vantorel vantorel-cli; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "/usr/share/man/man1/$manual.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the manual of $manual: $warnings"
done

echo "== purge"
dpkg -L "$name" | grep -v '^/\.$' >"$work/installed"
purge
installed && fail "still installed after the purge"
while read -r path; do
  if [ -e "$path" ] && ! grep -qxF "$path" "$work/before"; then fail "left behind: $path"; fi
done <"$work/installed"
[ -e /usr/share/mime/application/x-vantorel.xml ] && fail "left behind in the MIME database"
grep -q "$app_id" /usr/share/applications/mimeinfo.cache 2>/dev/null && fail "left behind in mimeinfo.cache"

[ "$failed" -eq 0 ] && echo "package check passed"
exit "$failed"
