#!/usr/bin/env bash
# A play recorded with --record-input plays back as it was played: the first
# mission's squad turns played by an input script (tests/fixtures/hud/mission1.input)
# are recorded; the recording, played with --input, gives the same battle (the
# same play log) and, recorded again, the same script.
#
#   record_input_test.sh KORVANE BUNDLES_DIR SCRIPT FRAMES
set -euo pipefail
client=$1 bundles=$2 script=$3 frames=$4
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# play NAME INPUT: plays the script, records it as NAME.input; its output in NAME.log.
play() {
    local name=$1 input=$2
    mkdir -p "$work/$name"
    if ! (cd "$work/$name" && KORVANE_DATA="$work/data-$name" KORVANE_DEVICE_ID=0123456789abcdef0123456789abcdef \
        "$client" --headless --mission 1 --seed 1 --check-client --bundles "file://$bundles" --input "$input" \
        --record-input "$work/$name.input" --frames "$frames" >"$work/$name.log" 2>&1); then
        grep -v '^play log: \|^log: ' "$work/$name.log" | tail -40
        fail "the $name run did not end well"
    fi
    grep -q "^recorded input: $work/$name.input\$" "$work/$name.log" || fail "the $name run names no recording"
    grep '^play log: ' "$work/$name.log" >"$work/$name.play"
}
play first "$script"
grep -q ' tap-object ' "$work/first.input" || fail "the recording holds no tap on a HUD object"
grep -q ' tap-cell ' "$work/first.input" || fail "the recording holds no tap on a cell"
grep -q ' wait-hud$' "$work/first.input" || fail "the recording holds no wait for the HUD"
play again "$work/first.input"
[ -s "$work/first.play" ] || fail "the first run wrote no play log"
cmp -s "$work/first.play" "$work/again.play" || { diff "$work/first.play" "$work/again.play" | head -20; fail "the recording played another battle"; }
cmp -s "$work/first.input" "$work/again.input" || { diff "$work/first.input" "$work/again.input" | head -20; fail "the recording recorded again differs"; }
echo "ok: $(grep -vc '^#' "$work/first.input") recorded lines play the same battle"
