#!/usr/bin/env bash
# A season in the real game: two reached levels of the banana event, one claimed on the event
# screen from the hub; then the clock passes the event's end, the unclaimed level is paid and the
# fish event starts at once on the open screen. Started again the day after the fish event's end,
# the game begins the tomato event.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
cat >"$work/prefs.json" <<JSON
{$onboarded, "NumberOfRuns": 1, "SeasonalEventIndex": 1,
 "SeasonalEventEndDate": "20/03/2025 00:00:00", "SeasonalEventLevel": 2, "SeasonalTokensCollected": 3}
JSON
data="$work/data"

replies="$(printf 'until MenuMain2New 20\nstep 6\ntap seasonalEventButton\nstep 1\nstate\ntap claimButton\nstep 0.5\ntap claimPanelCloseButton\nstep 0.3\nprefs\nclock 1382400\nstep 2\nstate\nprefs\nevents\n' |
    "$driver" --data-dir "$data" --seed 3 --now 2025-03-05T10:30:00 --prefs "$work/prefs.json" 2>>"$work/log")"
grep -q '"screens":\["MenuMain2New","MenuSeasonalEvents"\]' <<<"$(line 5)" || fail "no event screen over the hub: $(line 5)"
grep -q '"Season 1","Banana Event"' <<<"$(line 5)" || fail "not the banana event: $(line 5)"
[ "$(grep -o '"claimButton"' <<<"$(line 5)" | wc -l)" -eq 2 ] || fail "two reached levels should offer a claim: $(line 5)"
grep -q '"Coins":500' <<<"$(line 10)" || fail "the first level's coins were not paid: $(line 10)"
grep -q '"SeasonalCollected0":1' <<<"$(line 10)" || fail "the claim was not saved: $(line 10)"

# Past the end: the next event runs on the screen that was open.
grep -q '"Season 2","Fish Event"' <<<"$(line 13)" || fail "the fish event did not start: $(line 13)"
grep -q '"claimButton"' <<<"$(line 13)" && fail "the new event has nothing to claim yet: $(line 13)"
for kept in '"SeasonalEventIndex":2' '"SeasonalEventLevel":0' '"SeasonalTokensCollected":0' '"XP":300' \
    '"Coins":500' '"SeasonalEventEndDate":"20/04/2025 00:00:00"'; do
    grep -q "$kept" <<<"$(line 14)" || fail "after the roll-over $kept expected: $(line 14)"
done
grep -q '"errors":\[\]' <<<"$(line 15)" || fail "errors were logged: $(line 15)"

# The day after the fish event's end, at start.
replies="$(printf 'until MenuMain2New 20\nstep 6\ntap seasonalEventButton\nstep 1\nstate\nprefs\n' |
    "$driver" --data-dir "$data" --seed 3 --now 2025-04-21T09:00:00 2>>"$work/log")"
grep -q '"Season 3","Tomato Event"' <<<"$(line 5)" || fail "the tomato event did not start: $(line 5)"
grep -q '"SeasonalEventIndex":3' <<<"$(line 6)" || fail "the index was not saved: $(line 6)"
echo "seasonal season journey: ok"
