#!/usr/bin/env bash
# korvane-hudplay's recording plays back the battle it played: the survival
# arena played by the AI brain through the HUD to its victory (the brain's
# seed and turns now and then ended early as in survival-end.input), recorded
# with --record-input; the recording, played with korvane --input alone, gives
# the same battle (the same play log) and reaches its victory screen too. The
# recording gives commands through the HUD only: hand slots, the big card's
# buttons and cells.
#
#   hudplay_test.sh KORVANE_HUDPLAY KORVANE BUNDLES_DIR FRAMES
set -euo pipefail
player=$1 client=$2 bundles=$3 frames=$4
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=(--headless --mission 3 --seed 1 --check-client --bundles "file://$bundles" --frames "$frames")
export KORVANE_DEVICE_ID=0123456789abcdef0123456789abcdef

# A defeat is exit 1, with its line.
played=0
KORVANE_DATA="$work/data-played" "$player" --brain-seed 17 --variation-odds 20 "${args[@]}" \
    --record-input "$work/played.input" >"$work/played.log" 2>&1 || played=$?
grep -q '^hudplay: the battle ended at frame [0-9]* in a victory$' "$work/played.log" && [ "$played" = 0 ] || {
    grep -v '^play log: \|^log: ' "$work/played.log" | tail -40
    fail "the HUD player's battle did not end in a victory (exit $played)"
}
! grep -q '^client differs: ' "$work/played.log" || fail "the played battle's board differs from the engine's"
grep -q '^recorded input: ' "$work/played.log" || fail "the HUD player's run wrote no recording"
for line in ' tap-object HandSlot(Clone)' ' tap-object Use' ' tap-cell ' ' wait-hud$' ' hold-object '; do
    grep -q "$line" "$work/played.input" || fail "the recording holds no \"$line\" line"
done
! grep -q ' click \| tap [0-9]' "$work/played.input" || fail "the recording holds a press on nothing the HUD names"

# The play-back waits for the victory screen and takes its picture: no picture, no victory.
printf '%s\n' '90 wait-object NewVictoryScreen/Window' '60 screenshot victory.png' >>"$work/played.input"
if ! (cd "$work" && KORVANE_DATA="$work/data-again" "$client" "${args[@]}" --input "$work/played.input" >"$work/again.log" 2>&1); then
    grep -v '^play log: \|^log: ' "$work/again.log" | tail -40
    fail "the recording's play-back did not end well"
fi
grep '^play log: ' "$work/played.log" >"$work/played.play"
grep '^play log: ' "$work/again.log" >"$work/again.play"
grep -q 'id=GameEnded' "$work/again.play" || fail "the play-back's battle did not end"
[ -s "$work/victory.png" ] || fail "the play-back's battle ended without its victory screen"
cmp -s "$work/played.play" "$work/again.play" || { diff "$work/played.play" "$work/again.play" | head -20; fail "the recording played another battle"; }
echo "ok: $(grep -vc '^#' "$work/played.input") recorded lines play the same battle to its victory"
