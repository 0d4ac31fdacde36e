#!/bin/sh
# Compiles tools/reference_places.cpp and runs it to write the fixture
# tests/reference/places.csv. Needs the Swiss Ephemeris library and its data
# files and ERFA:  apt-get install libswe-dev swe-basic-data liberfa-dev
# The program's build never runs this; the fixture is committed.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
ephe=${SE_EPHE_PATH:-/usr/share/libswe/ephe}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

${CXX:-g++} -std=c++20 -O2 -Wall -Wextra -ffp-contract=off -fno-fast-math \
  -o "$work/reference_places" "$root/tools/reference_places.cpp" -lswe -lerfa -lm

"$work/reference_places" "$ephe" "$root/src/stars/catalog.cpp" "$work/places.csv"
mv "$work/places.csv" "$root/tests/reference/places.csv"
echo "reference_places.sh: wrote tests/reference/places.csv"
