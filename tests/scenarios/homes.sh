#!/usr/bin/env bash
# Usage: homes.sh [EMULATOR...] PLAYTEST
# The game starts on defaults, with one line for each thing that it cannot use, from homes that a player may end up
# with: damaged files, an entry nested deeper than a stack reaches, a pipe or a device or a folder where a file belongs,
# a file size limit below a save, a home where nothing can be written, and one that its player may write but not list.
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

# An entry nested deeper than a stack reaches, beside the player's choice: one short warning, and the choice is kept.
fresh_home
echo "{\"Language\": 1, \"Deep\": $(printf '[%.0s' {1..70000})1$(printf ']%.0s' {1..70000})}" >"$home/preferences.json"
play "wait 0.5" "pref Language"
[[ $(tail -1 "$root/answers") == 1 ]] || fail "the language chosen is lost beside a deep entry"
[[ $(count "^Warning: The preference Deep ") == 1 && $(wc -c <"$root/log") -lt 2000 ]] ||
    fail "not one short warning for a deep entry"

# A file size limit that the save passes: one error, the old file whole, and no draft left.
fresh_home
echo "{\"Filler\": \"$(printf 'x%.0s' {1..6000})\", \"Language\": 1}" >"$home/preferences.json"
cp "$home/preferences.json" "$root/before"
(
    ulimit -f 4
    play "wait 0.5" "set LanguageSwitch.languageIndex 0" "wait 2"
)
[[ $(count "^Error: ") == 1 && $(count "File too large") == 1 ]] || fail "not one error for a file size limit"
cmp -s "$home/preferences.json" "$root/before" || fail "the file is not whole after a save past the file size limit"
[[ $(find "$home" -name '*.tmp' | wc -l) == 0 ]] || fail "a draft is left by a save past the file size limit"

# A home where nothing can be written: at most two save errors in a minute of play.
fresh_home
touch "$home/file"
home=$home/file/home
play "wait 0.5" "set LanguageSwitch.languageIndex 1" "wait 60"
[[ $(count "cannot be saved") -le 2 ]] || fail "$(count "cannot be saved") save errors in a minute"
[[ $(count "cannot be saved") -ge 1 ]] || fail "no save error where nothing can be written"

# A home that its player may write but not list, so that its folder cannot be synced: the choice is saved, once, and
# told as saved.
home=$root/unlisted
mkdir "$home"
chmod 0711 "$root"
chown 65534:65534 "$home"
chmod 0300 "$home"
coproc game {
    setpriv --reuid=65534 --regid=65534 --clear-groups timeout 60 "${playtest[@]}" --home "$home" 2>"$root/log"
}
ask() {
    echo "$1" >&"${game[1]}"
    read -r _ <&"${game[0]}" || fail "the game did not end well; its log: $(tail -3 "$root/log")"
}
# A save that failed would be tried again 63, 123 and 183 s after the change.
ask "wait 0.5"
ask "set LanguageSwitch.languageIndex 1"
ask "wait 100"
saved=$(stat -c %i "$home/preferences.json")
ask "wait 100"
[[ $(stat -c %i "$home/preferences.json") == "$saved" ]] || fail "the same save is made again"
exec {game[1]}>&-
wait "$game_PID" || fail "the game did not end well; its log: $(tail -3 "$root/log")"
[[ $(count "^Error: ") == 0 ]] || fail "a save is told as failed: $(grep '^Error: ' "$root/log")"
grep -q '"Language": 1' "$home/preferences.json" || fail "the language chosen is lost"
