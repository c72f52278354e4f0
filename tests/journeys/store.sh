#!/usr/bin/env bash
# The store in the real game: short of coins for an upgrade, the not-enough popup offers a coin
# pack; the store's sheet says no money is charged; Cancel leaves the balance, Buy adds the pack
# once and the popup closes. The back key goes to the sheet or to the popup's video while either is
# up: it cancels the purchase, or closes the video without its reward, and the popup stays. After a restart the receipt is still there and nothing is paid
# twice; on a device without the purchase marker, the shop's restore pays the receipt.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
data="$work/data"
onboarded_prefs '"NumberOfRuns": 1, "Coins": 100,
    "ManSkinUnlocked": 1, "ManSkinUnlocked_Level": 1, "ManSkinUnlocked_Tokens": 5000'

# Lines: 1-4 open the items, 5 tap upgrade, 6 step, 7 state (popup), 8 tap pack, 9 step,
# 10 state (sheet), 11 cancel, 12 step, 13 prefs, 14 state, 15 tap pack, 16 step, 17 buy,
# 18 step, 19 prefs, 20 state, 21 events.
replies="$(printf 'until MenuMain2New 10\nstep 4\ntap charactersButton\nstep 1\ntap upgradeButton\nstep 0.5\nstate\ntap buyButton\nstep 0.5\nstate\ntap storeSheetCancelButton\nstep 0.5\nprefs\nstate\ntap buyButton\nstep 0.5\ntap storeSheetBuyButton\nstep 4\nprefs\nstate\nevents\n' |
    "$driver" --data-dir "$data" --seed 3 --prefs "$work/prefs.json" 2>>"$work/log")"
popup="$(line 7)"
grep -q '"screens":\["MenuMain2New","MenuItemSelect","MenuNotEnoughCoins"\]' <<<"$popup" ||
    fail "a short balance did not open the popup: $popup"
grep -q '"You Need 3200 More Coins"' <<<"$popup" || fail "the missing amount is not shown: $popup"
grep -q '"17,500 Coins"' <<<"$popup" || fail "the covering pack is not offered first: $popup"
sheet="$(line 10)"
grep -q 'no money is charged' <<<"$sheet" || fail "the sheet does not say that no money is charged: $sheet"
grep -q '"storeSheetBuyButton"' <<<"$sheet" || fail "the sheet has no Buy: $sheet"
grep -q '"Coins":100,' <<<"$(line 13)" || fail "a cancelled purchase changed the balance: $(line 13)"
grep -q '"MenuNotEnoughCoins"' <<<"$(line 14)" || fail "a cancel closed the popup: $(line 14)"
grep -q '"Coins":17600,' <<<"$(line 19)" || fail "the bought pack was not paid once: $(line 19)"
grep -q '"Purchasefennoquaycoin2":1' <<<"$(line 19)" || fail "the purchase was not marked: $(line 19)"
grep -q '"screens":\["MenuMain2New","MenuItemSelect"\]' <<<"$(line 20)" ||
    fail "the popup did not close once the balance covered the price: $(line 20)"
grep -q '"errors":\[\]' <<<"$(line 21)" || fail "errors were logged: $(line 21)"
grep -q '"fennoquaycoin2"' "$data/store.json" || fail "the receipt was not kept: $(cat "$data/store.json")"

# The back key on the popup's video and on the sheet, from the keyboard and from the device.
# Lines: 1-7 as above, 8 tap video, 9 step, 10 state (video), 11 key, 12 step, 13 state, 14 prefs,
# 15 tap pack, 16 step, 17 key, 18 step, 19 state, 20 prefs, 21 events.
replies="$(printf '%s\n' 'until MenuMain2New 10' 'step 4' 'tap charactersButton' 'step 1' 'tap upgradeButton' \
    'step 0.5' 'state' 'tap watchVideoButton' 'step 1' 'state' 'key escape' 'step 0.5' 'state' 'prefs' \
    'tap buyButton' 'step 0.5' 'key back' 'step 0.5' 'state' 'prefs' 'events' |
    "$driver" --data-dir "$work/data-back" --seed 3 --prefs "$work/prefs.json" 2>>"$work/log")"
grep -q '"Advertisement"' <<<"$(line 10)" || fail "the popup's video did not show: $(line 10)"
grep -q '"screens":\["MenuMain2New","MenuItemSelect","MenuNotEnoughCoins"\]' <<<"$(line 13)" ||
    fail "back during the video reached the popup: $(line 13)"
grep -q '"Advertisement"' <<<"$(line 13)" && fail "back did not close the video: $(line 13)"
grep -q '"Coins":100,' <<<"$(line 14)" || fail "a video closed early paid: $(line 14)"
grep -q '"screens":\["MenuMain2New","MenuItemSelect","MenuNotEnoughCoins"\]' <<<"$(line 19)" ||
    fail "back on the sheet reached the popup: $(line 19)"
grep -q 'no money is charged' <<<"$(line 19)" && fail "back did not cancel the sheet: $(line 19)"
grep -q '"Coins":100,' <<<"$(line 20)" || fail "a purchase cancelled by back changed the balance: $(line 20)"
grep -q '"errors":\[\]' <<<"$(line 21)" || fail "errors were logged: $(line 21)"

# Started again: the store comes up with the receipt, and nothing is paid twice.
replies="$(printf 'until MenuMain2New 10\nstep 4\nprefs\n' | "$driver" --data-dir "$data" --seed 3 2>>"$work/log")"
grep -q '"Coins":17600,' <<<"$(line 3)" || fail "a restart paid the purchase again: $(line 3)"

# The same store account on a device that never granted it: the shop's restore pays it.
echo '{"Purchasefennoquaycoin2": 0}' >"$work/marker.json"
replies="$(printf 'until MenuMain2New 10\nstep 4\ntap coinsButton\nuntil MenuShop 5\nstep 1\ntap restorePurchaseButton\nstep 1\nprefs\n' |
    "$driver" --data-dir "$data" --seed 3 --prefs "$work/marker.json" 2>>"$work/log")"
grep -q '"ok":true' <<<"$(line 6)" || fail "the shop has no restore button: $(line 6)"
grep -q '"Coins":35100,' <<<"$(line 8)" || fail "the restore did not pay the receipt: $(line 8)"
grep -q '"Purchasefennoquaycoin2":1' <<<"$(line 8)" || fail "the restore did not mark it: $(line 8)"
echo "store journey passed"
