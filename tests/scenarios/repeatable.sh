#!/usr/bin/env bash
# Usage: repeatable.sh [EMULATOR...] PLAYTEST
# The same script and seed give the same answers, and another seed gives others.
set -euo pipefail

playtest=("$@")

play() {
    "${playtest[@]}" --seed "$1" 2>/dev/null <<'SCRIPT'
scene City
wait 1
random-play 15
scene City
key w down
key d down
wait 10
tagged Player
tagged Zib
get CameraController.Transform.eulerAngles
SCRIPT
}

first=$(play 7)
[[ $(play 7) == "$first" && $(play 8) != "$first" ]]
