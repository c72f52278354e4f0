#!/usr/bin/env bash
# A whole run through the screens in the real game, balances checked at each step: the hub's Play,
# pause and resume, a first death revived for 5 gems, a second one skipped, the end-of-run screen
# with the run's coins paid and paid again for a video, and back to the hub showing the balances.
# The other end-of-run screen, which a remote value selects, pays its video coins the same way.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"

# An onboarded player whose first items are owned and whose best score stays out of reach, so no
# unlock or high-score popup comes between the run and its end.
onboarded_prefs '"NumberOfRuns": 1,
    "Coins": 1000, "Gems": 50, "BestScore": 1000000.0,
    "ManSkinUnlocked": 1, "ManSkinUnlocked_Level": 1, "DefaultParachuteSkinUnlocked": 1,
    "Hazard0HoverboardSkinUnlocked": 1, "Hazard0HoverboardSkinUnlocked_Level": 1,
    "NerfGun0WeaponUnlocked": 1, "NerfGun0WeaponUnlocked_Level": 1'
play() {
    "$driver" --data-dir "$work/data-$RANDOM$RANDOM" --seed 3 --prefs "$work/prefs.json" "$@" 2>>"$work/log"
}
field() { grep -o "\"$1\":[0-9.]*" <<<"$2" | head -1 | cut -d: -f2; }
# A whole number as the screens show it, with thousands separators.
shown() { sed ':a;s/\B[0-9]\{3\}\>/,&/;ta' <<<"$1"; }

replies="$(printf '%s\n' 'service rewarded earn' 'until MenuMain2New 10' 'step 4' 'tap playButton' 'step 10' \
    'tap PauseButton' 'step 0.5' 'state' 'tap resumeButton' 'step 4' 'state' \
    'until MenuResurrection 60' 'state' 'tap gemsReviveButton' 'step 3' 'state' 'prefs' \
    'until MenuResurrection 60' 'tap tapToSkipButton' 'until MenuDeathNew 10' 'step 8' 'state' 'prefs' \
    'tap doubleCoinsButton' 'step 4' 'tap getButton' 'step 2' 'prefs' 'tap closeButton' 'step 3' 'state' 'events' |
    play)"

grep -q '"screens":\["MenuMain2New","MenuPlay","MenuPause"\]' <<<"$(line 8)" || fail "the pause button did not pause: $(line 8)"
grep -q '"state":"Pause"' <<<"$(line 8)" || fail "the run went on under the pause menu: $(line 8)"
grep -q '"state":"Playing"' <<<"$(line 11)" || fail "resume did not bring the run back: $(line 11)"
grep -q '"gemsReviveButton"' <<<"$(line 13)" || fail "the first death offered no revive: $(line 13)"
grep -q '"playerState":"Running"' <<<"$(line 16)" || fail "the revive did not bring the runner back: $(line 16)"
[ "$(field Gems "$(line 17)")" = 45 ] || fail "the revive did not cost 5 gems: $(line 17)"

ended="$(line 22)"
grep -q '"screens":\["MenuMain2New","MenuDeathNew"\]' <<<"$ended" || fail "the run did not end on its screen: $ended"
coins="$(field coins "$ended")"
[ "$coins" -gt 0 ] || fail "the run collected no coins: $ended"
[ "$(field Coins "$(line 23)")" = $((1000 + coins)) ] || fail "the run's $coins coins were not paid once: $(line 23)"
grep -q "\"$(shown $((1000 + coins)))\"" <<<"$ended" || fail "the top bar does not show the balance: $ended"
# The player had no XP before: what the screen has counted up to is what the run earned.
xp="$(field XP "$(line 23)")"
grep -q "\"XP\",\"+$(shown "$xp")\"" <<<"$ended" || fail "the screen does not show the run's $xp XP: $ended"
[ "$(field Coins "$(line 28)")" = $((1000 + 2 * coins)) ] || fail "the video did not pay the run's coins again: $(line 28)"
[ "$(field Gems "$(line 28)")" = 45 ] || fail "the end of the run changed the gems: $(line 28)"

back="$(line 31)"
grep -q '"screens":\["MenuMain2New"\]' <<<"$back" || fail "the end-of-run screen did not lead back to the hub: $back"
grep -q '"playButton"' <<<"$back" || fail "the hub shows no Play: $back"
grep -q "\"$(shown $((1000 + 2 * coins)))\"" <<<"$back" || fail "the hub does not show the balance: $back"
grep -q '"errors":\[\]' <<<"$(line 32)" || fail "errors were logged: $(line 32)"

# The other end-of-run screen.
echo '{"UseNewDeathMenu": "true"}' >"$work/remote.json"
replies="$(printf '%s\n' 'service rewarded earn' 'until MenuMain2New 10' 'step 4' 'tap playButton' \
    'until MenuResurrection 60' 'tap tapToSkipButton' 'until MenuDeath 10' 'step 10' 'state' 'prefs' \
    'tap doubleCoinsButton' 'step 8' 'tap getButton' 'step 2' 'prefs' 'tap exitButton' 'step 3' 'state' 'events' |
    play --remote "$work/remote.json")"
ended="$(line 9)"
grep -q '"screens":\["MenuMain2New","MenuDeath"\]' <<<"$ended" || fail "the remote value did not choose the other screen: $ended"
coins="$(field coins "$ended")"
[ "$(field Coins "$(line 10)")" = $((1000 + coins)) ] || fail "the run's coins were not paid once: $(line 10)"
[ "$(field Coins "$(line 15)")" = $((1000 + 2 * coins)) ] || fail "the video did not pay the coins again: $(line 15)"
grep -q '"screens":\["MenuMain2New"\]' <<<"$(line 18)" || fail "exit did not lead back to the hub: $(line 18)"
grep -q '"errors":\[\]' <<<"$(line 19)" || fail "errors were logged: $(line 19)"
echo "end-of-run journey passed"
