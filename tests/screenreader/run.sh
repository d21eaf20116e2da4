#!/bin/sh
# Hears the program as a blind user does: runs each scenario of this folder
# (or the ones named) with the Orca screen reader through the headless kit,
# one after another, and collects each transcript as OUTDIR/NAME.txt.
#   usage: VX_KIT=KITDIR sh tests/screenreader/run.sh PROGRAM OUTDIR [NAME...]
#   KITDIR holds run-check.sh (its setup-once.sh installs Orca and the rest once).
#   VX_LANG / VX_LOCPATH pass on to the kit (a Chinese session and voice).
set -e
here=$(cd "$(dirname "$0")" && pwd)
kit=${VX_KIT:?set VX_KIT to the folder of the headless Orca kit}
app=$(realpath "${1:?usage: run.sh PROGRAM OUTDIR [NAME...]}")
out=$(mkdir -p "${2:?usage: run.sh PROGRAM OUTDIR [NAME...]}" && cd "$2" && pwd)
shift 2
[ $# -gt 0 ] || set -- results boxes working slider names keyboard help \
  workingfocus notify answers escape language clear solve answerline
for name in "$@"; do
  echo "== $name"
  # One Orca at a time: the one of the scenario before may still be ending.
  i=0; while pgrep -x orca > /dev/null && [ $i -lt 60 ]; do sleep 1; i=$((i+1)); done
  rm -rf "${out:?}/$name"
  VX_APP=$app sh "$kit/run-check.sh" "$out/$name" "$here/$name.txt" > "$out/$name.log" 2>&1 &
  check=$!
  # The kit runs the session niced; on a busy machine Orca then answers the
  # program's key events too late and keys are lost. Once the session is up,
  # it runs at the ordinary priority (its processes share this script's group).
  i=0; until grep -q READY "$out/$name/session.env" 2>/dev/null || [ $i -ge 120 ]; do sleep 1; i=$((i+1)); done
  renice -n 0 -g "$(ps -o pgid= $$ | tr -d ' ')" > /dev/null 2>&1 || true
  wait $check || true
  cp "$out/$name/transcript.txt" "$out/$name.txt" 2>/dev/null || echo "no transcript: see $out/$name.log"
done
