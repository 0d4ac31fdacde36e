#!/usr/bin/env bash
# Runs every fuzz target for a bounded time, starting from its seed corpus in
# fuzz/corpus/<target>/. Build the targets first:
#
#     cmake --workflow --preset fuzz && fuzz/run.sh [seconds per target]
#
# A crash, a sanitizer report, a broken check or a run longer than 10 seconds
# fails the script; the input that caused it is saved under build/fuzz/artifacts/
# and can be replayed with: build/fuzz/fuzz_<target> <file>
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
targets=(console records deltat dialogue dialogue_files)
artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
# New inputs go to a scratch corpus; the seed corpus in the repository stays as it is.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for target in "${targets[@]}"; do
  mkdir -p "$scratch/$target"
  log="$scratch/$target.log"
  options=()
  # The dialogue targets get the words of the dialogue, and inputs short
  # enough that even hundreds of iterations typed in a row stay far below
  # the time limit.
  case $target in
    dialogue) options=(-dict=fuzz/dialogue.dict -max_len=1024) ;;
    dialogue_files) options=(-dict=fuzz/dialogue.dict -max_len=2048) ;;
  esac
  if ! "build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      "${options[@]}" -artifact_prefix="$artifacts/$target-" "$scratch/$target" \
      "fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 80 "$log"
    echo "fuzz target $target FAILED; the input is in $artifacts/"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz target $target: ${runs:-?} runs in ${seconds} s, no fault"
done
