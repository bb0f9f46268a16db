#!/usr/bin/env bash
# Usage: killed.sh [EMULATOR...] PLAYTEST
# What the player chose is kept when the game is killed a moment later, or at once after it has left the screen.
set -euo pipefail

playtest=("$@")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

# choose_and_kill COMMAND...: makes the choices, runs the commands, and kills the game once it has answered them.
choose_and_kill() {
    rm -rf "${home:?}"/*
    coproc game { exec "${playtest[@]}" --home "$home" 2>/dev/null; }
    local command answer
    for command in "wait 1" "set LanguageSwitch.languageIndex 1" "key enter down" "key enter up" "wait 4" \
        "tap /Hud/Tools/Menu" "tap /Panels/Menu/Rows/Quality/High" "tap /Panels/Menu/Close" \
        "press /Hud/Car/SteeringMode" "$@"; do
        echo "$command" >&"${game[1]}"
        read -r answer <&"${game[0]}" || { echo "killed.sh: the game ended at \"$command\"" >&2; exit 1; }
    done
    kill -KILL "$game_PID"
    wait "$game_PID" || true
}

expect_choices_kept() {
    "${playtest[@]}" --home "$home" >/dev/null <<'SCRIPT'
wait 0.5
expect /Canvas/Home/Panel/Play.Text.text == "Play"
key enter down
key enter up
wait 4
expect Camera.farClip == 900
expect /Hud/Car/Steering/Buttons.active == true
expect /Hud/Car/Steering/Wheel.active == false
expect /Hud/Tools.HorizontalLayout.reverseOrder == false
SCRIPT
}

choose_and_kill "wait 1.5"
expect_choices_kept
choose_and_kill "lose-focus"
expect_choices_kept
