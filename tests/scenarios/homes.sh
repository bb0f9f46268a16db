#!/usr/bin/env bash
# Usage: homes.sh [EMULATOR...] PLAYTEST
# The game starts on defaults, with one line for each thing that it cannot use, from homes that a player may end up
# with: stored choices that the game has not, damaged files, a pipe or a device or a folder where a file belongs, and
# a home where nothing can be written.
set -euo pipefail

playtest=("$@")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
home=$root/home

fail() {
    echo "homes.sh: $*" >&2
    exit 1
}

# play SCRIPT_LINE...: plays the lines on $home, with the answers in $root/answers and the log in $root/log, and fails
# if the game does not end well.
play() {
    printf '%s\n' "$@" | timeout 60 "${playtest[@]}" --home "$home" >"$root/answers" 2>"$root/log" ||
        fail "the game did not end well; its log: $(tail -3 "$root/log")"
}

# count PATTERN: the lines of the last log that match.
count() {
    grep -c -- "$1" "$root/log" || true
}

fresh_home() {
    rm -rf "$home"
    mkdir -p "$home"
}

# Stored choices out of range: each gives one warning, and the default takes its place.
for values in "99 99 7" "-3 -5 -1" "2147483647 3 2"; do
    read -r quality steering language <<<"$values"
    fresh_home
    echo "{\"QualityLevel\": $quality, \"SteeringType\": $steering, \"Language\": $language}" >"$home/preferences.json"
    play "wait 0.5" 'expect /Canvas/Home/Panel/Play.Text.text == "شروع بازی"' "key enter down" "key enter up" \
        "wait 4" "expect /Hud/Car/Steering/Wheel.active == true" "expect /Hud/Car/Steering/Buttons.active == false" \
        "expect CarSteeringUIModifier.carInputReader.readAccelerator == false" "get Camera.farClip" "wait 2" \
        "pref QualityLevel" "pref SteeringType" "pref Language"
    [[ $(sed -n 9p "$root/answers") =~ ^(400|600|900)\.0$ ]] || fail "the camera reaches $(sed -n 9p "$root/answers")"
    [[ $(tail -3 "$root/answers" | tr '\n' ' ') == "null null null " ]] || fail "nonsense is left in the file"
    for pair in "QualityLevel $quality" "SteeringType $steering" "Language $language"; do
        read -r key value <<<"$pair"
        [[ $(count "^Warning: .*$key.* $value\b") == 1 ]] || fail "not one warning for $key $value"
    done
    [[ $(count "^Log: Physics settings updated") -ge 1 ]] || fail "no tier's physics for $quality"
done

# Damage found twice: both copies are kept.
fresh_home
echo '{"Language": 1, "Quali' >"$home/preferences.json.damaged"
echo '{"Language": 1, "SteeringType": ' >"$home/preferences.json"
play "wait 0.5"
[[ $(count "^Error: ") == 1 ]] || fail "not one error for a damaged file"
[[ $(cat "$home/preferences.json.damaged") == '{"Language": 1, "Quali' ]] || fail "the earlier damage is gone"
[[ $(cat "$home/preferences.json.damaged-2") == '{"Language": 1, "SteeringType": ' ]] || fail "the new damage is gone"

# A pipe and an endless device where the file belongs: set aside unread.
for make in "mkfifo $home/preferences.json" "ln -s /dev/zero $home/preferences.json"; do
    fresh_home
    $make
    play "wait 0.5" 'expect /Canvas/Home/Panel/Play.Text.text == "شروع بازی"'
    [[ $(count "^Error: ") == 1 && $(count "set aside") == 1 ]] || fail "not one error for \"$make\""
done

# A folder where the draft of a save used to be: the choice is there after a restart.
fresh_home
mkdir -p "$home/preferences.json.new/inside"
play "wait 0.5" "set LanguageSwitch.languageIndex 1" "wait 2"
[[ $(count "^Error: ") == 0 ]] || fail "the save failed: $(grep '^Error: ' "$root/log")"
play "wait 0.5" "pref Language"
[[ $(tail -1 "$root/answers") == 1 ]] || fail "the language chosen is lost"

# A home where nothing can be written: at most two save errors in a minute of play.
fresh_home
touch "$home/file"
home=$home/file/home
play "wait 0.5" "set LanguageSwitch.languageIndex 1" "wait 60"
[[ $(count "cannot be saved") -le 2 ]] || fail "$(count "cannot be saved") save errors in a minute"
[[ $(count "cannot be saved") -ge 1 ]] || fail "no save error where nothing can be written"
