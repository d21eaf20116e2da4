#!/bin/bash
# Installs a build folder into a temporary prefix and checks what lands there:
# the program and its help file in a folder of their own, the HTML copy of the
# help beside them (and in the build folder), the bin link, the desktop entry
# and the icon theme files.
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

# The HTML copy of the help: every page UTF-8 and saying so, the Chinese of
# the index intact, and every link between the pages (and the anchor it
# names) there.
html_help() {
  local dir=$1 page target file anchor bad=0
  [ -f "$dir/index.html" ] || { echo "no $dir/index.html"; return 1; }
  grep -q '<title>概述 Overview</title>' "$dir/index.html" || { echo "index.html: title garbled"; bad=1; }
  for page in "$dir"/*.html; do
    iconv -f UTF-8 -t UTF-8 "$page" >/dev/null 2>&1 || { echo "${page##*/}: not UTF-8"; bad=1; }
    grep -qi "charset=[\"']\?utf-8" "$page" || { echo "${page##*/}: no UTF-8 charset"; bad=1; }
    for target in $(grep -o 'href="[^"#:]*\(#[^"]*\)\?"' "$page" | sed 's/^href="//; s/"$//'); do
      file=${target%%#*}
      anchor=${target#"$file"}
      anchor=${anchor#\#}
      [ -n "$file" ] || file=${page##*/}
      if [ ! -f "$dir/$file" ]; then
        echo "${page##*/}: link $target: no page"
        bad=1
      elif [ -n "$anchor" ] && ! grep -q "\(id\|name\)=\"$anchor\"" "$dir/$file"; then
        echo "${page##*/}: link $target: no anchor"
        bad=1
      fi
    done
  done
  grep -q 'href="force.html"' "$dir/index.html" || { echo "index.html: no links found"; bad=1; }
  return "$bad"
}

desktop=$p/share/applications/veltrix.desktop
checks=(
  "executable|test -f '$app/veltrix' -a -x '$app/veltrix'"
  "bin link to the executable|test -L '$p/bin/veltrix' -a '$p/bin/veltrix' -ef '$app/veltrix'"
  "help file beside the executable|test \"\$(head -c 4 '$app/Veltrix.chm')\" = ITSF"
  "HTML help in the build folder|html_help '$build/bin/help'"
  "HTML help beside the executable|html_help '$app/help'"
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
