#!/usr/bin/env bash
# A mission's battle played through the HUD alone by an input script
# (tests/fixtures/hud/mission1.input, survival-end.input), once headless and
# once in a window on SDL's offscreen driver: both runs end well, every
# picture the script takes is written, and each is the same in both runs.
# MODES "headless" plays the headless run alone: a long battle's window run
# draws every frame and takes minutes. With END_OBJECT the script's last
# picture has to be taken after a wait for that object (the end screen it
# names): the picture is there only when that screen showed.
#
#   hud_script_test.sh KORVANE BUNDLES_DIR SCRIPT FRAMES [MISSION (default 1)] [MODES (default "headless window")] [END_OBJECT]
set -euo pipefail
client=$1 bundles=$2 script=$3 frames=$4 mission=${5:-1} modes=${6:-headless window} end_object=${7:-}
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pictures=$(awk '$2 == "screenshot" { print $3 }' "$script")
[ -n "$pictures" ] || fail "the script takes no picture"
if [ -n "$end_object" ]; then
    last_wait=$(awk '$2 == "wait-object" { w = $3 } $2 == "screenshot" { s = w } END { print s }' "$script")
    [ "$last_wait" = "$end_object" ] || fail "the script's last picture does not wait for $end_object (it waits for \"$last_wait\")"
fi

# Both runs at once: each is a whole client process on its own core.
run() {
    local mode=$1
    mkdir -p "$work/$mode"
    local args=(--mission "$mission" --seed 1 --check-client --bundles "file://$bundles" --input "$script" --frames "$frames")
    # The window run is not paced: its frames step by the same fixed time either way.
    if [ "$mode" = headless ]; then args=(--headless "${args[@]}"); else args+=(--pace off); fi
    # The pictures land in the run's own folder (the script names them relative to it).
    (cd "$work/$mode" && SDL_VIDEODRIVER=offscreen KORVANE_DATA="$work/data-$mode" \
        KORVANE_DEVICE_ID=0123456789abcdef0123456789abcdef "$client" "${args[@]}" >"$work/$mode.log" 2>&1)
}
declare -A pids
for mode in $modes; do run "$mode" & pids[$mode]=$!; done
for mode in $modes; do
    if ! wait "${pids[$mode]}"; then
        grep -v '^play log: \|^log: ' "$work/$mode.log" | tail -40
        fail "the $mode run did not end well"
    fi
    ! grep -q '^client differs: ' "$work/$mode.log" || fail "the $mode run's board differs from the engine's"
done
for picture in $pictures; do
    for mode in $modes; do
        [ -s "$work/$mode/$picture" ] || fail "the $mode run wrote no $picture"
    done
    [ "$modes" = headless ] || cmp -s "$work/headless/$picture" "$work/window/$picture" ||
        fail "$picture differs between the runs"
done
echo "ok: $(echo $pictures | wc -w) pictures written by: $modes"
