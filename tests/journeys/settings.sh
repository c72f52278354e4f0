#!/usr/bin/env bash
# The settings in the real game: from the hub's menu, each toggle is switched and kept over a
# restart; developer mode opens the wipe, whose NO keeps the balances and whose YES starts the
# game again with every saved value at its default.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
onboarded_prefs '"Coins": 123456789'
data="$work/data"
open='until MenuMain2New 20\nstep 6\ntap hamburgerButton\nstep 0.8\ntap settingsButton\nstep 0.5\n'

replies="$(printf "${open}tap sfxButton\ntap musicButton\ntap vibrationButton\ntap notificationsButton\nstate\ntap closeButton\nstep 0.5\nstate\n" |
    "$driver" --data-dir "$data" --seed 3 --prefs "$work/prefs.json" 2>>"$work/log")"
grep -q '"screens":\["MenuMain2New","MenuOptions"\]' <<<"$(line 11)" || fail "no settings over the hub: $(line 11)"
[ "$(grep -o '"OFF"' <<<"$(line 11)" | wc -l)" -eq 4 ] || fail "not every toggle went off: $(line 11)"
grep -q '"screens":\["MenuMain2New"\]' <<<"$(line 14)" || fail "closing did not go back to the hub: $(line 14)"

# Started again: the toggles are as they were left.
replies="$(printf "${open}state\nprefs\n" | "$driver" --data-dir "$data" --seed 3 2>>"$work/log")"
[ "$(grep -o '"OFF"' <<<"$(line 7)" | wc -l)" -eq 4 ] || fail "the toggles were not kept: $(line 7)"
for kept in '"SoundMuted":1' '"MusicMuted":1' '"VibrationsEnabled":0' '"NotificationsEnabled":0'; do
    grep -q "$kept" <<<"$(line 8)" || fail "$kept was not saved: $(line 8)"
done

# The wipe: six taps show it; NO keeps everything, YES clears it all.
taps='tap developerModeButton\ntap developerModeButton\ntap developerModeButton\ntap developerModeButton\ntap developerModeButton\ntap developerModeButton\nstep 0.6\ntap okButton\nstep 0.5\n'
replies="$(printf "${open}${taps}tap deleteCloudSavesButton\nstep 0.6\ntap noButton\nstep 0.5\nprefs\ntap deleteCloudSavesButton\nstep 0.6\ntap yesButton\nstep 5\nprefs\nevents\n" |
    "$driver" --data-dir "$data" --seed 3 2>>"$work/log")"
grep -q '"Coins":123456789' <<<"$(line 20)" || fail "NO changed the balance: $(line 20)"
grep -q '"Coins":123456789' <<<"$(line 25)" && fail "YES kept the balance: $(line 25)"
grep -q '"SoundMuted":1' <<<"$(line 25)" && fail "YES kept the sound setting: $(line 25)"
grep -q '"errors":\[\]' <<<"$(line 26)" || fail "errors were logged: $(line 26)"
echo "settings journey: ok"
