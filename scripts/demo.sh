#!/usr/bin/env bash
# Installs what is missing, builds, and runs every script in examples/ through the host.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARVEL_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
out="$build/demo"
mkdir -p "$out"
for script in "$root"/examples/*.scr; do
  echo "=== $(basename "$script")"
  "$build/bin/tarvel" --project "$out/demo.sqlite" --drawing "$out/demo.dxf" "$script"
done
