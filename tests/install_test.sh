#!/bin/bash
# Installs a build folder into a temporary prefix and checks what lands there:
# the program and its help file in a folder of their own, the bin link, the
# desktop entry and the icon theme files.
#
#   bash tests/install_test.sh <build folder>

set -u
build=${1:?usage: install_test.sh <build folder>}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
p=$tmp/prefix
app=$p/lib/veltrix

if ! cmake --install "$build" --prefix "$p" >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log"
  echo "FAIL: cmake --install $build"
  exit 1
fi

# Width and height from a PNG's header, as "WxH".
png_size() {
  [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || return 1
  local w h
  w=$(od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
  h=$(od -An -tu1 -j20 -N4 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
  echo "${w}x${h}"
}

desktop=$p/share/applications/veltrix.desktop
checks=(
  "executable|test -f '$app/veltrix' -a -x '$app/veltrix'"
  "bin link to the executable|test -L '$p/bin/veltrix' -a '$p/bin/veltrix' -ef '$app/veltrix'"
  "help file beside the executable|test \"\$(head -c 4 '$app/Veltrix.chm')\" = ITSF"
  "icon beside the executable|test \"\$(png_size '$app/veltrix.png')\" = 256x256"
  "desktop entry is valid|desktop-file-validate '$desktop'"
  "desktop entry runs the installed program|grep -qx 'Exec=$app/veltrix' '$desktop'"
  "desktop entry names the icon|grep -qx 'Icon=veltrix' '$desktop'"
  "scalable icon|grep -q '<svg' '$p/share/icons/hicolor/scalable/apps/veltrix.svg'"
)
for size in 16 32 48 64 128 256; do
  checks+=("${size} px icon|test \"\$(png_size '$p/share/icons/hicolor/${size}x${size}/apps/veltrix.png')\" = ${size}x${size}")
done

command -v desktop-file-validate >/dev/null ||
  echo "desktop-file-validate is missing (Debian: desktop-file-utils)"

failed=0
for c in "${checks[@]}"; do
  name=${c%%|*}
  if ! out=$(eval "${c#*|}" 2>&1); then
    echo "FAIL: $name${out:+: $out}"
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "install layout OK"
exit "$failed"
