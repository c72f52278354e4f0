#!/usr/bin/env bash
# The event lobby and the event shop in the real game: the inbox's invitation opens the lobby,
# which fills to 25 and counts down into the race; a lost connection throws the player out; the
# top bar's token counter opens the event shop, which sells a crate for event tokens.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
cat >"$work/prefs.json" <<JSON
{$onboarded, "NumberOfRuns": 1, "EventTokens": 1234,
 "InboxSaveData": "EventInvite|Skydiving Event|Race now!|29/12/2026 09:00:00|Coins|0|False;"}
JSON
invite='until MenuMain2New 20\nstep 4\ntap hamburgerButton\nstep 1\ntap inboxButton\nstep 1\ntap openMailButton\nstep 1\ntap acceptOpenedItemButton\nstep 0.3\n'

# Filling, full, counting down, and on into the race.
polls=""
for _ in $(seq 1 60); do polls+="step 0.25\nstate\n"; done
replies="$(printf "${invite}state\n${polls}" | "$driver" --data-dir "$work/a" --seed 3 --prefs "$work/prefs.json" 2>/dev/null)"
grep -q '"screens":\["MenuEventLobby"\]' <<<"$(sed -n 11p <<<"$replies")" || fail "no lobby: $(sed -n 11p <<<"$replies")"
grep -q '"Searching for players... [0-9]*/25"' <<<"$replies" || fail "the lobby never searched"
grep -q '"Lobby full... 25/25"' <<<"$replies" || fail "the lobby never filled"
for n in 3 2 1; do grep -q "\"Starting in... $n\"" <<<"$replies" || fail "no countdown $n"; done
for n in $(grep -o '"Searching for players... [0-9]*/25"' <<<"$replies" | grep -o '[0-9]*/' | tr -d /); do
    [ "$n" -ge 2 ] && [ "$n" -le 25 ] || fail "a count outside the lobby: $n"
done
tail -1 <<<"$replies" | grep -q 'MenuEventLobby' && fail "the countdown did not hand over: $(tail -1 <<<"$replies")"

# Offline: three failed checks a second apart end the lobby.
replies="$(printf "${invite}network off\nstep 1.5\nstate\nstep 2\nstate\n" |
    "$driver" --data-dir "$work/b" --seed 3 --prefs "$work/prefs.json" 2>/dev/null)"
grep -q '"screens":\["MenuEventLobby"\]' <<<"$(sed -n 13p <<<"$replies")" || fail "left too early: $(sed -n 13p <<<"$replies")"
sed -n 15p <<<"$replies" | grep -q 'MenuEventLobby' && fail "still in the lobby offline: $(sed -n 15p <<<"$replies")"

# The token counter's shop: a rare crate for 100 event tokens.
replies="$(printf "until MenuMain2New 20\nstep 4\ntap eventTokensButton\nstep 1\nstate\ntap rareCrateBuyButton\nstep 1\nstate\nprefs\n" |
    "$driver" --data-dir "$work/c" --seed 3 --prefs "$work/prefs.json" 2>/dev/null)"
grep -q '"screens":\["MenuMain2New","MenuEventShop"\]' <<<"$(sed -n 5p <<<"$replies")" || fail "no shop: $(sed -n 5p <<<"$replies")"
grep -q 'MenuSupplyDropOpening' <<<"$(sed -n 8p <<<"$replies")" || fail "no crate: $(sed -n 8p <<<"$replies")"
grep -q '"EventTokens":1134' <<<"$(sed -n 9p <<<"$replies")" || fail "the crate's price: $(sed -n 9p <<<"$replies" | grep -o '"EventTokens":[0-9]*')"
echo "event lobby and shop journey: ok"
