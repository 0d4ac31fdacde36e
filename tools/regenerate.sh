#!/usr/bin/env bash
# Regenerates every generated source from the published data in data/ with
# the generators in tools/. The list below is the one place that says which
# sources are generated, and from what.
#
#     tools/regenerate.sh           writes them in place (then commit them)
#     tools/regenerate.sh --check   regenerates them in a scratch copy and
#                                   fails when any differs from the tree
#
# The build never runs a generator; .ci/run runs the check before it builds,
# so that a generated source edited by hand, or left behind a change of its
# data or its generator, fails CI.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

generated=(
  src/sun/earth_series.h src/sun/earth_series.cpp
  src/planets/venus_series.h src/planets/venus_series.cpp
  src/planets/mars_series.h src/planets/mars_series.cpp
  src/planets/jupiter_series.h src/planets/jupiter_series.cpp
  src/planets/saturn_series.h src/planets/saturn_series.cpp
  src/sun/nut106.cpp
  src/moon/lea406tab.cpp
)

# Runs every generator in the tree whose top directory is $1.
generate() (
  cd "$1"
  python3 tools/vsop87d_table.py data/vsop87d/VSOP87D.ear src/sun/earth_series earthSeries
  python3 tools/vsop87d_table.py data/vsop87d/VSOP87D.ven src/planets/venus_series venusSeries
  python3 tools/vsop87d_table.py data/vsop87d/VSOP87D.mar src/planets/mars_series marsSeries
  python3 tools/vsop87d_table.py data/vsop87d/VSOP87D.jup src/planets/jupiter_series jupiterSeries
  python3 tools/vsop87d_table.py data/vsop87d/VSOP87D.sat src/planets/saturn_series saturnSeries
  python3 tools/nut106_table.py data/nutation/iau1980.txt src/sun/nut106.cpp
  python3 tools/lea406_table.py
)

case "${1:-}" in
  "")
    generate "$root"
    ;;
  --check)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    cp -R "$root/tools" "$root/data" "$scratch/"
    for file in "${generated[@]}"; do mkdir -p "$scratch/$(dirname "$file")"; done
    if ! generate "$scratch" >"$scratch/generators.log" 2>&1; then
      cat "$scratch/generators.log"
      echo "regenerate.sh: a generator failed" >&2
      exit 1
    fi
    differ=0
    for file in "${generated[@]}"; do
      if ! cmp -s "$root/$file" "$scratch/$file"; then
        echo "regenerate.sh: $file differs from what its generator writes:" >&2
        diff -u "$root/$file" "$scratch/$file" | head -n 20 >&2 || true
        differ=1
      fi
    done
    if ((differ)); then
      echo "regenerate.sh: run tools/regenerate.sh and commit, or undo the edit" >&2
      exit 1
    fi
    echo "regenerate.sh: all ${#generated[@]} generated sources match their generators"
    ;;
  *)
    echo "usage: tools/regenerate.sh [--check]" >&2
    exit 2
    ;;
esac
