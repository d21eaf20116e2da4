#!/bin/sh
# Renders the program icon veltrix.svg into the PNG sizes that are installed
# (hicolor theme) and built into the program. Needs rsvg-convert (librsvg2-bin).
set -e
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --format png \
    --output "veltrix-$size.png" veltrix.svg
done
