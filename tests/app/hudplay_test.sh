#!/usr/bin/env bash
# korvane-hudplay's recording plays back the battle it played: the survival
# arena played by the AI brain through the HUD to its end, recorded with
# --record-input; the recording, played with korvane --input alone, gives the
# same battle (the same play log) and reaches its end too. The recording gives
# commands through the HUD only: hand slots, the big card's buttons and cells.
#
#   hudplay_test.sh KORVANE_HUDPLAY KORVANE BUNDLES_DIR FRAMES
set -euo pipefail
player=$1 client=$2 bundles=$3 frames=$4
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=(--headless --mission 3 --seed 1 --check-client --bundles "file://$bundles" --frames "$frames")
export KORVANE_DEVICE_ID=0123456789abcdef0123456789abcdef

# The battle is lost or won: both are an end (a defeat is exit 1, with its line).
KORVANE_DATA="$work/data-played" "$player" "${args[@]}" --record-input "$work/played.input" >"$work/played.log" 2>&1 || true
grep -q '^hudplay: the battle ended at frame ' "$work/played.log" || {
    grep -v '^play log: \|^log: ' "$work/played.log" | tail -40
    fail "the HUD player's battle did not end"
}
! grep -q '^client differs: ' "$work/played.log" || fail "the played battle's board differs from the engine's"
grep -q '^recorded input: ' "$work/played.log" || fail "the HUD player's run wrote no recording"
for line in ' tap-object HandSlot(Clone)' ' tap-object Use' ' tap-cell ' ' wait-hud$' ' hold-object '; do
    grep -q "$line" "$work/played.input" || fail "the recording holds no \"$line\" line"
done
! grep -q ' click \| tap [0-9]' "$work/played.input" || fail "the recording holds a press on nothing the HUD names"

if ! KORVANE_DATA="$work/data-again" "$client" "${args[@]}" --input "$work/played.input" >"$work/again.log" 2>&1; then
    grep -v '^play log: \|^log: ' "$work/again.log" | tail -40
    fail "the recording's play-back did not end well"
fi
grep '^play log: ' "$work/played.log" >"$work/played.play"
grep '^play log: ' "$work/again.log" >"$work/again.play"
grep -q 'id=GameEnded' "$work/again.play" || fail "the play-back's battle did not end"
cmp -s "$work/played.play" "$work/again.play" || { diff "$work/played.play" "$work/again.play" | head -20; fail "the recording played another battle"; }
echo "ok: $(grep -vc '^#' "$work/played.input") recorded lines play the same battle to its end"
