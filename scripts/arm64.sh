#!/usr/bin/env bash
# The program on arm64, built on an x86-64 Debian 12 machine and checked under
# emulation (qemu-user-static):
#   1. installs the build machine's tools (scripts/setup.sh, Debian's cross
#      compiler g++-aarch64-linux-gnu, qemu-user-static, mmdebstrap, ccache,
#      xwd and netpbm for a picture of the window);
#   2. gets Debian's arm64 libraries: through multiarch when installing them
#      would neither remove nor upgrade a package of the machine, otherwise
#      (an arm64 library of a newer version than its installed amd64 twin
#      would upgrade that twin: the two must be the same version) unpacked
#      into the folder build-arm64/sysroot;
#   3. cross-builds the program, its core tests and its window tests
#      (cmake/aarch64-linux-gnu.cmake) in build-arm64/build;
#   4. runs under emulation the core tests (the number texts and the force
#      reports among them), then the calculators' formula tables, then the
#      other window tests (offscreen);
#   5. builds the arm64 .deb with CPack and checks it: architecture, files,
#      Depends named for arm64, lintian; unpacks it with its dependencies into
#      a fresh arm64 root (build-arm64/installed), which shows that they
#      resolve in Debian 12, and starts the installed program there on a
#      private X server, with a picture of its window;
#   6. presses three calculators in the arm64 program and, where an x86-64
#      build is at hand (build/bin/veltrix_grab, or VELTRIX_AMD64_BIN), in the
#      x86-64 one, and compares the worksheets' texts digit for digit.
# Every compile and every emulated run is niced, two jobs at most (set
# ARM64_JOBS for fewer). Exits non-zero on the first failure.
#
#   bash scripts/arm64.sh
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
out=$src/build-arm64
build=$out/build
jobs=${ARM64_JOBS:-2}
((jobs <= 2)) || jobs=2
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$src")}
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

step() { printf '\n== %s (%s)\n' "$*" "$(date -u +%H:%M:%S)"; }
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ "$(dpkg --print-architecture)" = amd64 ] || fail "this script builds on an x86-64 (amd64) Debian machine"

# Installs packages only if apt would neither remove nor upgrade (replace) an
# installed package: the machine's own packages stay exactly as they are.
# Returns 1, installing nothing, otherwise.
safe_install() {
  local plan
  plan=$($sudo apt-get -s install --no-install-recommends "$@" 2>&1) || {
    echo "$plan" | tail -5
    return 1
  }
  if grep -qE '^Remv |^Inst [^ ]+ \[' <<<"$plan"; then
    echo "apt would remove or upgrade installed packages for: $*"
    grep -E '^Remv |^Inst [^ ]+ \[' <<<"$plan" | head -20
    return 1
  fi
  grep -q '^Inst ' <<<"$plan" || return 0
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$@"
}

step "Build machine's tools"
bash scripts/setup.sh
missing=()
for p in g++-aarch64-linux-gnu qemu-user-static binfmt-support mmdebstrap ccache x11-apps netpbm; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  $sudo apt-get update -qq
  safe_install "${missing[@]}" || fail "the cross tools cannot be installed without changing installed packages"
fi

# The arm64 libraries the program links and its tests use, and what the
# window tests need at run time (the offscreen platform, the Chinese font).
arm64_packages=(libc6-dev libstdc++-12-dev qt6-base-dev libqscintilla2-qt6-dev qt6-charts-dev
  qt6-svg-dev libqt6opengl6-dev libgl-dev libgtest-dev libgmock-dev qt6-qpa-plugins
  fonts-noto-cjk)

# The apt sources of the machine: the arm64 folders are unpacked from the
# same archive.
sources=/etc/apt/sources.list.d/debian.sources
[ -f "$sources" ] || sources=/etc/apt/sources.list
[ -f "$sources" ] || fail "no apt sources in /etc/apt"

# Unpacks the packages given (names or .deb files) and their dependencies for
# arm64 into a folder, nothing installed on the machine, nothing run.
# The file-mirror hook mounts the .deb files given by path inside the new
# root and, with the extract variant, leaves them mounted: undone here, so
# that the root can be made again.
unmount_below() {
  findmnt -rn -o TARGET | grep -F "$1/" | sort -r | while read -r target; do
    $sudo umount "$target" || true
  done
}
unpack_root() {
  local dir=$1
  shift
  local includes
  includes=$(
    IFS=,
    echo "$*"
  )
  unmount_below "$dir"
  rm -rf "$dir"
  # The hook lets apt inside the new root read a .deb file given by its path.
  nice -n 19 $sudo mmdebstrap --quiet --variant=extract --arch=arm64 --mode=root \
    --skip=cleanup/apt/cache --hook-dir=/usr/share/mmdebstrap/hooks/file-mirror-automount \
    --include="$includes" bookworm "$dir" "$sources"
  unmount_below "$dir"
}

step "arm64 libraries"
sysroot=""
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  $sudo dpkg --add-architecture arm64
  $sudo apt-get update -qq
fi
multiarch_ok=1
for p in "${arm64_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p:arm64" 2>/dev/null | grep -q "install ok installed" || multiarch_ok=0
done
if ((!multiarch_ok)) && safe_install "${arm64_packages[@]/%/:arm64}"; then
  multiarch_ok=1
fi
if ((multiarch_ok)); then
  echo "arm64 libraries: the machine's multiarch folders"
else
  sysroot=$out/sysroot
  echo "arm64 libraries: unpacked into $sysroot"
  stamp=$out/sysroot.packages
  if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "${arm64_packages[*]}" ]; then
    unpack_root "$sysroot" "${arm64_packages[@]}"
    echo "${arm64_packages[*]}" >"$stamp"
  fi
fi

step "Cross build"
# dpkg-buildflags gives the hardening flags of the target architecture.
export DEB_HOST_ARCH=arm64
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$src/cmake/aarch64-linux-gnu.cmake" -DVELTRIX_SYSROOT="$sysroot" \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache \
  -DVELTRIX_BUILD_BENCH=OFF -DCPACK_DEBIAN_PACKAGE_ARCHITECTURE=arm64 \
  -DCPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS="${sysroot:+$sysroot/usr/lib/aarch64-linux-gnu;$sysroot/lib/aarch64-linux-gnu}"
# ctest names the core tests core.* and the window tests gui.*, each after
# its program.
tests_of() { ctest --test-dir "$build" -N "$@" | sed -n 's/^ *Test *#[0-9]*: [a-z]*\.//p'; }
build_targets() { nice -n 19 cmake --build "$build" -j "$jobs" --target "$@"; }
# ctest runs each test through qemu-aarch64-static (the toolchain's
# emulator), with the tests' own timeouts.
run_tests() {
  local started=$SECONDS
  nice -n 19 ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@" ||
    fail "tests $* under emulation"
  echo "tests $*: $((SECONDS - started)) s under emulation"
}
formula_tables='^gui\.(frmcalc[a-z0-9]*|frmftotal|values|textbook)_test$'

step "Core tests under emulation"
# shellcheck disable=SC2046
build_targets $(tests_of -R '^core\.')
run_tests -R '^core\.'
step "The calculators' formula tables under emulation"
# shellcheck disable=SC2046
build_targets $(tests_of -R "$formula_tables")
run_tests -R "$formula_tables"
step "The other window tests under emulation"
# shellcheck disable=SC2046
build_targets $(tests_of -R '^gui\.') all
# These start other programs (the desktop's openers, pdftotext), which
# qemu-user cannot do for Qt: its clone() with CLONE_VFORK|CLONE_PIDFD fails
# with EINVAL under emulation. The package is checked on to the end; a
# failure here fails the run at the end.
starts_programs='^gui\.(frmmain|worksheet|worksheetchoices)_test$'
window_tests_failed=0
(run_tests -R '^gui\.' -E "$formula_tables|$starts_programs") || window_tests_failed=1

step "The arm64 package"
# dpkg-shlibdeps names the libraries' packages from their symbols files. In
# a sysroot nothing is installed: a package database of its own lists the
# unpacked packages, with their files under the sysroot's path, so that the
# libraries found there (CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS) are
# known with their packages.
if [ -n "$sysroot" ]; then
  admin=$out/dpkg
  rm -rf "$admin"
  mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
  echo 1 >"$admin/info/format"
  printf 'amd64\narm64\n' >"$admin/arch"
  : >"$admin/status"
  control=$(mktemp -d)
  for deb in "$sysroot"/var/cache/apt/archives/*.deb; do
    pkg=$(dpkg-deb -f "$deb" Package)
    [ "$(dpkg-deb -f "$deb" Multi-Arch)" = same ] && pkg=$pkg:$(dpkg-deb -f "$deb" Architecture)
    { dpkg-deb -f "$deb" | sed '/^Package:/a Status: install ok installed' && echo; } >>"$admin/status"
    : >"$admin/info/$pkg.list"
    rm -rf "${control:?}"/*
    dpkg-deb -e "$deb" "$control"
    # Only the libraries' packages need their files listed.
    [ -f "$control/shlibs" ] || [ -f "$control/symbols" ] || continue
    for f in shlibs symbols; do
      [ ! -f "$control/$f" ] || cp "$control/$f" "$admin/info/$pkg.$f"
    done
    dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./|/|' -e 's|/$||' -e '/^$/d' |
      sed "s|^|$sysroot|" >"$admin/info/$pkg.list"
  done
  rm -rf "$control"
  export DPKG_ADMINDIR=$admin
fi
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb=$build/veltrix_${version}_arm64.deb
rm -f "$deb"
(cd "$build" && nice -n 19 cpack --config CPackConfig.cmake) >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; fail "cpack"; }
unset DPKG_ADMINDIR
[ -f "$deb" ] || fail "no $deb"
dpkg-deb -I "$deb"
control=$(dpkg-deb -f "$deb")
grep -qx 'Architecture: arm64' <<<"$control" || fail "the package is not for arm64"
for dep in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6charts6 libqt6svg6 \
  libqt6printsupport6 libqscintilla2-qt6 qt6-qpa-plugins qt6-translations-l10n fonts-noto-cjk; do
  grep -qE "^Depends:.*[ ,]${dep//+/\\+}" <<<"$control" || fail "Depends lacks $dep: $control"
done
dpkg-deb -c "$deb" >"$out/package-files.txt"
for f in usr/lib/veltrix/veltrix usr/lib/veltrix/Veltrix.chm usr/lib/veltrix/help/index.html \
  usr/bin/veltrix usr/share/applications/veltrix.desktop usr/share/man/man1/veltrix.1.gz \
  usr/share/doc/veltrix/copyright; do
  grep -q " \./$f\( \|$\)" "$out/package-files.txt" || fail "$f is not in the package"
done
lintian --display-info --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1 || true
cat "$out/lintian.log"
if grep -qE '^E:| hardening-' "$out/lintian.log"; then
  fail "lintian reports errors or missing hardening"
fi

step "The package with its dependencies in a fresh arm64 root"
# apt resolves the package's Depends against Debian 12's arm64 packages;
# the program then runs from there, as installed.
installed=$out/installed
unpack_root "$installed" "$deb"
[ -x "$installed/usr/lib/veltrix/veltrix" ] || fail "the package was not unpacked"
file -L "$installed/usr/lib/veltrix/veltrix" | grep -q 'ARM aarch64' || fail "the program is not arm64"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
program_pid=
trap 'kill $program_pid $xvfb_pid 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  xdpyinfo -display "$display" >/dev/null 2>&1 && break
  sleep 0.1
done
home=$out/home
rm -rf "$home"
mkdir -p "$home"
env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home" \
  DISPLAY="$display" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 \
  QT_PLUGIN_PATH="$installed/usr/lib/aarch64-linux-gnu/qt6/plugins" \
  nice -n 19 qemu-aarch64-static -L "$installed" "$installed/usr/lib/veltrix/veltrix" \
  >"$out/program.log" 2>&1 &
program_pid=$!
window=$(DISPLAY=$display timeout 120 xdotool search --sync --onlyvisible --name 'Veltrix' | head -1) ||
  true
[ -n "$window" ] || { cat "$out/program.log"; fail "the arm64 program showed no window"; }
sleep 5
DISPLAY=$display xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$out/program.png"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=
echo "the installed arm64 program started and showed its window (picture: $out/program.png)"

step "Three calculators pressed on arm64 and on x86-64"
# veltrix_grab presses each calculator's buttons with a few sets of values
# and writes the worksheet of every press as text: the digits the boxes show.
calculators=(FrmCalcThrow FrmCalc3DForce FrmCalcUp)
grab() { # grab OUTDIR COMMAND...: runs the grab from a folder of its own
  local dir=$1
  shift
  rm -rf "$dir"
  mkdir -p "$dir/out"
  (cd "$dir" && env HOME="$dir" XDG_CONFIG_HOME="$dir/config" QT_QPA_PLATFORM=offscreen \
    nice -n 19 "$@" --graphs out "${calculators[@]}" >log 2>&1) || { cat "$dir/log"; fail "grab $*"; }
}
# As the toolchain's emulator runs the tests.
emulator=(qemu-aarch64-static -L /)
if [ -n "$sysroot" ]; then
  emulator=(env "QT_PLUGIN_PATH=$sysroot/usr/lib/aarch64-linux-gnu/qt6/plugins"
    qemu-aarch64-static -L "$sysroot")
fi
grab "$out/grab-arm64" "${emulator[@]}" "$build/bin/veltrix_grab"
amd64=${VELTRIX_AMD64_BIN:-$src/build/bin}
if [ -x "$amd64/veltrix_grab" ]; then
  cp "$amd64/veltrix_grab" "$out/veltrix_grab.amd64"
  grab "$out/grab-amd64" "$out/veltrix_grab.amd64"
  compared=0
  for f in "$out"/grab-amd64/out/*.txt; do
    compared=$((compared + 1))
    # The first line holds the date and time of the export.
    diff <(tail -n +2 "$f") <(tail -n +2 "$out/grab-arm64/out/$(basename "$f")") ||
      fail "$(basename "$f"): the digits differ between x86-64 and arm64"
  done
  echo "worksheets of ${calculators[*]}: the same digits on x86-64 and arm64 ($compared worksheets)"
else
  echo "no x86-64 build at $amd64: the arm64 worksheets are in $out/grab-arm64/out"
fi
((!window_tests_failed)) || fail "window tests under emulation (above)"
echo "arm64 OK: $(basename "$deb")"
