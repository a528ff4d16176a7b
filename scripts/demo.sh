#!/usr/bin/env bash
# Installs what is missing, builds, and runs every script in examples/ through the host.
# A script with a drawing of the same name beside it (examples/NAME.dxf) runs on a copy of that
# drawing with a new project of its own; the others share one project and one drawing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARVEL_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
out="$build/demo"
mkdir -p "$out"
for script in "$root"/examples/*.scr; do
  name="$(basename "$script" .scr)"
  echo "=== $name.scr"
  if [[ -f "$root/examples/$name.dxf" ]]; then
    cp "$root/examples/$name.dxf" "$out/$name.dxf"
    rm -f "$out/$name.sqlite"
    "$build/bin/tarvel" --project "$out/$name.sqlite" --drawing "$out/$name.dxf" "$script"
  else
    "$build/bin/tarvel" --project "$out/demo.sqlite" --drawing "$out/demo.dxf" "$script"
  fi
done
