#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a throwaway root, checks its files,
# runs dazizura-cli from it and lets lintian judge it.
set -euo pipefail
BUILD=$1
VERSION=$2
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is missing (scripts/common.sh installs it)"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$BUILD" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb="$work/out/dazizura_${VERSION}_amd64.deb"
[ -f "$deb" ] || fail "no $deb (got: $(ls "$work/out"))"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#^\./#/#' > "$work/files"
expected=(/usr/bin/dazizura /usr/bin/dazizura-cli /usr/share/applications/dazizura.desktop
  /usr/share/icons/hicolor/scalable/apps/dazizura.svg /usr/share/man/man1/dazizura.1.gz
  /usr/share/man/man1/dazizura-cli.1.gz /usr/share/doc/dazizura/copyright /usr/share/doc/dazizura/changelog.gz)
for t in "$(dirname "$0")"/../../templates/*.fr3; do
  [ -e "$t" ] && expected+=("/usr/share/dazizura/templates/$(basename "$t")")
done
for f in "${expected[@]}"; do
  grep -qx "$f" "$work/files" || fail "missing from the package: $f"
done
grep -q '^/usr/bin/dazizura-demo$' "$work/files" && fail "the demo generator must not be packaged"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6widgets6 libqt6sql6 libqt6sql6-mysql libc6; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

dpkg-deb -x "$deb" "$work/root"
out=$("$work/root/usr/bin/dazizura-cli" --version)
[ "$out" = "dazizura-cli $VERSION" ] || fail "dazizura-cli --version said '$out'"

# The manual names every command this build has.
man="$work/root/usr/share/man/man1/dazizura-cli.1.gz"
commands=$("$work/root/usr/bin/dazizura-cli" --help 2>/dev/null | awk '/^Commands:/{on=1; next} on && /^  [a-z]/{print $1}')
[ -n "$commands" ] || fail "dazizura-cli --help lists no commands"
for c in $commands; do
  zcat "$man" | grep -q "^\.B $c\b" || fail "the manual page does not describe the command $c"
done

lintian --fail-on error --suppress-tags dir-or-file-in-opt "$deb" >"$work/lintian.log" 2>&1 || {
  cat "$work/lintian.log"; fail "lintian reports errors"; }
grep -E '^E:' "$work/lintian.log" && fail "lintian reports errors"
echo "package $(basename "$deb"): $(wc -l <"$work/files") entries, lintian clean of errors"
