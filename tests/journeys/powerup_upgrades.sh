#!/usr/bin/env bash
# The shop's power-up upgrades in the real game, by gestures alone: every row starts closed, so
# no upgrade button can be pressed; tapping a row opens it, and its upgrade buys one level for
# its price; opening another row closes the first; short of coins, the upgrade opens the
# not-enough popup and spends nothing; a fully upgraded row shows MAX and its button buys nothing.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
onboarded_prefs '"NumberOfRuns": 1, "Coins": 1200, "PinataRocketUpgradeLevel": 7'

# One command a line; the reply to command N is line N.
commands=(
    'until MenuMain2New 10' 'step 4' 'tap shopButton' 'step 1'
    'tap upgradeButton'                                      # 5: every row is closed
    'tap expandButton#1' 'step 0.5' 'state'                  # 8: the XP row opens
    'tap upgradeButton' 'step 0.5' 'prefs'                   # 11
    'tap expandButton#3' 'step 0.5' 'tap upgradeButton#1'    # 14: the magnet row instead
    'tap upgradeButton' 'step 0.5' 'prefs'                   # 17
    'tap upgradeButton' 'step 0.5' 'state' 'prefs'           # 20, 21: 1,000 coins wanted, 200 held
    'tap ButtonClose' 'step 0.5'
    'tap expandButton#2' 'step 0.5' 'state'                  # 26: the rocket, fully upgraded
    'tap upgradeButton' 'step 0.5' 'state' 'prefs' 'events'  # 29, 30, 31
)
replies="$(printf '%s\n' "${commands[@]}" | "$driver" --data-dir "$work/data" --seed 3 --prefs "$work/prefs.json" 2>>"$work/log")"
pref() { grep -o "\"$1\":[^,}]*" <<<"$2" | head -1 | cut -d: -f2-; }

grep -q '"ok":false' <<<"$(line 5)" || fail "a closed row's upgrade could be pressed: $(line 5)"
grep -q '"Now 50 XP  Next 100 XP"' <<<"$(line 8)" || fail "the XP row does not show its levels' effects: $(line 8)"
grep -q '"MAX"' <<<"$(line 8)" || fail "the closed, fully upgraded rocket row does not say MAX: $(line 8)"
[ "$(pref XPPickupUpgradeLevel "$(line 11)")" = 1 ] || fail "the XP upgrade was not bought: $(line 11)"
[ "$(pref Coins "$(line 11)")" = 700 ] || fail "the first level did not cost 500 coins: $(line 11)"
grep -q '"ok":false' <<<"$(line 14)" || fail "two rows are open at once: $(line 14)"
[ "$(pref MagnetUpgradeLevel "$(line 17)")" = 1 ] || fail "the magnet row's button did not buy the magnet: $(line 17)"
[ "$(pref XPPickupUpgradeLevel "$(line 17)")" = 1 ] || fail "the closed XP row was bought again: $(line 17)"
[ "$(pref Coins "$(line 17)")" = 200 ] || fail "the magnet did not cost 500 coins: $(line 17)"
grep -q '"screens":\["MenuMain2New","MenuShop","MenuNotEnoughCoins"\]' <<<"$(line 20)" ||
    fail "a short balance did not open the not-enough popup: $(line 20)"
[ "$(pref Coins "$(line 21)")" = 200 ] || fail "a refused upgrade spent coins: $(line 21)"
[ "$(pref MagnetUpgradeLevel "$(line 21)")" = 1 ] || fail "a refused upgrade raised the level: $(line 21)"
grep -q '"Fully upgraded: 32 s"' <<<"$(line 26)" || fail "the open rocket row does not show its last level: $(line 26)"
grep -q '"ok":true' <<<"$(line 27)" || fail "the rocket row's button cannot be pressed: $(line 27)"
grep -q '"screens":\["MenuMain2New","MenuShop"\]' <<<"$(line 29)" || fail "a full upgrade opened a popup: $(line 29)"
[ "$(pref Coins "$(line 30)")" = 200 ] || fail "a full upgrade spent coins: $(line 30)"
[ "$(pref PinataRocketUpgradeLevel "$(line 30)")" = 7 ] || fail "a full upgrade went past 7: $(line 30)"
events="$(line 31)"
grep -q '"XPToken_1"' <<<"$events" || fail "the XP purchase was not logged: $events"
grep -q '"Magnet_1"' <<<"$events" || fail "the magnet purchase was not logged: $events"
grep -q '"errors":\[\]' <<<"$events" || fail "errors were logged: $events"
echo "power-up upgrades journey: ok"
