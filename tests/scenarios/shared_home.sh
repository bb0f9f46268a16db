#!/usr/bin/env bash
# Usage: shared_home.sh [EMULATOR...] PLAYTEST
# A game that saves again and again loses no save while a second game is started on its home a hundred times, and a
# file of the player's whose name looks like a draft's stays where it is.
set -euo pipefail

playtest=("$@")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
home=$root/home
mkdir -p "$home"
echo "the player's own" >"$home/preferences.json.new-backup"

fail() {
    echo "shared_home.sh: $*" >&2
    exit 1
}

coproc saver { exec "${playtest[@]}" --home "$home" 2>"$root/log"; }
# ask COMMAND: sends it to the saving game and waits for its answer.
ask() {
    echo "$1" >&"${saver[1]}"
    read -r answer <&"${saver[0]}" || fail "the saving game ended at \"$1\""
}

ask "wait 0.5"
(for _ in $(seq 100); do "${playtest[@]}" --home "$home" </dev/null >/dev/null 2>&1; done) &
starts=$!
saves=0
while kill -0 "$starts" 2>/dev/null; do
    # Losing the focus writes the change at once.
    ask "set LanguageSwitch.languageIndex $((saves % 2))"
    ask "lose-focus"
    saves=$((saves + 1))
done
wait "$starts" || fail "a second game did not end well"
ask "pref Language"
[[ $answer == $(((saves - 1) % 2)) ]] || fail "the last choice is not stored: $answer after $saves saves"
exec {saver[1]}>&-
wait "$saver_PID" || fail "the saving game did not end well"

failed=$(grep -c "cannot be saved" "$root/log" || true)
[[ $failed == 0 ]] || fail "$failed of $saves saves failed: $(grep -m1 "cannot be saved" "$root/log")"
[[ $(cat "$home/preferences.json.new-backup") == "the player's own" ]] || fail "the player's file is gone"
