#!/usr/bin/env bash
# Regenerates every generated source from the published data in data/ with
# the generators in tools/. The list below is the one place that says which
# sources are generated, and from what.
#
#     tools/regenerate.sh           writes them in place (then commit them)
#     tools/regenerate.sh --check   regenerates them in a scratch copy and
#                                   fails when any differs from the tree
#
# Both first check every data file against the sha256 sum that the README of
# its folder lists (data/*/README.*, indented lines in the form of sha256sum:
# the sum, two blanks, the file name). They fail, naming the file, when a sum
# differs, when a listed file is missing, or when a file of the folder is not
# listed; so an edit to a data file fails even when its table was
# regenerated with it.
#
# The build never runs a generator; .ci/run runs the check before it builds,
# so that a generated source edited by hand, or left behind a change of its
# data or its generator, fails CI.
#
# One more file is generated, but not here: tests/reference/places.csv, the
# independent reference places, which tools/reference_places.sh writes (see
# tests/reference/README.md). It needs the Swiss Ephemeris and ERFA
# libraries, which CI does not install, so CI neither regenerates nor checks
# it; run that script by hand after a change of its generator or of the star
# catalogue, and commit the fixture.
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

# The lines "sum name" of the sums a README lists.
listed_sums() {
  grep -E '^[[:space:]]+[0-9a-f]{64}[[:space:]]+[^[:space:]]+[[:space:]]*$' "$1" || true
}

# Checks every data file against the sum its folder's README lists; prints
# what differs and returns 1, or prints the number of files checked.
check_data() {
  local failed=0 count=0 dir folder readme sum name actual file
  local -a readmes
  local -A listed
  for dir in "$root"/data/*/; do
    folder=data/$(basename "$dir")
    readmes=("$dir"README.*)
    if [[ ${#readmes[@]} -ne 1 || ! -f ${readmes[0]} ]]; then
      echo "regenerate.sh: $folder has no README.* (or more than one) to list its sums" >&2
      failed=1
      continue
    fi
    readme=${readmes[0]}
    listed=()
    while read -r sum name; do
      listed[$name]=1
      count=$((count + 1))
      if [[ ! -f $dir$name ]]; then
        echo "regenerate.sh: $folder/$name is missing (listed in $folder/$(basename "$readme"))" >&2
        failed=1
        continue
      fi
      actual=$(sha256sum <"$dir$name")
      if [[ ${actual%% *} != "$sum" ]]; then
        echo "regenerate.sh: $folder/$name: sha256 differs from $folder/$(basename "$readme")" >&2
        failed=1
      fi
    done < <(listed_sums "$readme")
    for file in "$dir"*; do
      name=$(basename "$file")
      if [[ $file != "$readme" && -z ${listed[$name]:-} ]]; then
        echo "regenerate.sh: $folder/$name has no sha256 in $folder/$(basename "$readme")" >&2
        failed=1
      fi
    done
  done
  if ((failed)); then
    echo "regenerate.sh: a data file differs from its listed sum; restore it, or list" \
      "its new sum and provenance in the README of its folder" >&2
    return 1
  fi
  echo "regenerate.sh: all $count data files match their listed sha256 sums"
}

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
    check_data
    generate "$root"
    ;;
  --check)
    check_data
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
