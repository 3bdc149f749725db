#!/usr/bin/env bash
# train-profile.sh <counting build tree> <profile folder>
# Takes the profile that optimises the benchmarked build: a demo league is made and plays league
# games (which write the league's files as a season does) and exhibition games, headless, as
# automatic play and the calibration tools play them. The benchmarks themselves are not run: the
# build is optimised for the program's work, not for the measurement. Counts of an earlier build
# cannot be merged with this one's, so the folder starts empty.
set -euo pipefail
tree=$(cd "$1" && pwd)
data=$2
rm -rf "$data"
mkdir -p "$data"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tree/tools/make_demo_league" "$work/demo" > /dev/null
"$tree/tools/simulate_games" "$work/demo" --games 120 --seed 1 > /dev/null
"$tree/tools/simulate_games" "$work/demo" --games 120 --seed 2 --exhibition > /dev/null
