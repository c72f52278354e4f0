#!/usr/bin/env bash
# The event hub in the real game against a stand-alone backend: the main menu's event button
# opens it on the skydiving card once the backend has sent its events; the carousel moves to a coming-soon card whose
# notify-me choice is saved; the prize table and the weekly leaderboard open and close with the
# back key before it leaves the hub; without internet the hub steps aside for the offline popup.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
server="$2"
port=$((20000 + RANDOM % 20000))
"$server" --db "$work/server.db" --listen "127.0.0.1:$port" >"$work/server.log" 2>&1 &
server_pids=$!
for _ in $(seq 50); do grep -q . "$work/server.log" 2>/dev/null && break; sleep 0.1; done

play() {
    onboarded_prefs '"NumberOfRuns": 3, "CompletedEventOnboarding": 1'
    "$driver" --data-dir "$work/data-$RANDOM$RANDOM" --seed 3 --prefs "$work/prefs.json" \
        --backend "http://127.0.0.1:$port" 2>>"$work/log"
}

replies="$(printf '%s\n' 'until MenuMain2New 10' 'step 6' 'tap eventsHubButton' 'step 2' 'state' \
    'tap navigateRightButton' 'step 2' 'state' 'tap notifyMeButton' 'step 0.5' 'prefs' 'tap okButton' \
    'step 0.5' 'tap navigateLeftButton' 'step 2' 'tap prizesOpenButton' 'step 1' 'state' 'key Escape' \
    'step 0.5' 'tap leaderboardsOpenButton' 'step 5' 'state' 'key Escape' 'step 0.5' 'state' 'key Escape' \
    'step 0.5' 'state' 'events' | play)"
hub="$(line 5)"
grep -q '"screens":\["MenuMain2New","MenuEventHub"\]' <<<"$hub" || fail "the event button opened no hub: $hub"
grep -q '"Sky Diving"' <<<"$hub" || fail "the hub did not open on skydiving: $hub"
grep -q '"playEventButton"' <<<"$hub" || fail "no Play on the skydiving card: $hub"
grep -q '"Coming Soon"' <<<"$(line 8)" || fail "the next card is not coming soon: $(line 8)"
grep -q '"HasClickedNotify_Hoverboarding":1' <<<"$(line 11)" || fail "notify-me was not saved: $(line 11)"
grep -q '"#25"' <<<"$(line 18)" || fail "the prize table lacks the 25th place: $(line 18)"
grep -q '"x<size=150%>' <<<"$(line 18)" && fail "prize markup shows as text: $(line 18)"
board="$(line 23)"
grep -q '"Ends in [0-9]* days [0-9]* hours"' <<<"$board" || fail "no countdown on the leaderboard: $board"
grep -q '"Loading..."' <<<"$board" && fail "the leaderboard is still loading: $board"
grep -q '"closeButton"' <<<"$(line 26)" || fail "back did not close the leaderboard first: $(line 26)"
grep -q '"screens":\["MenuMain2New","MenuEventHub"\]' <<<"$(line 26)" || fail "back left the hub: $(line 26)"
grep -q '"screens":\["MenuMain2New"\]' <<<"$(line 29)" || fail "back did not leave the hub: $(line 29)"
grep -q '"errors":\[\]' <<<"$(line 30)" || fail "errors were logged: $(line 30)"

# Offline: the hub steps aside and the popup says why.
replies="$(printf '%s\n' 'until MenuMain2New 10' 'step 4' 'network off' 'tap eventsHubButton' 'step 0.5' 'state' | play)"
offline="$(sed -n 6p <<<"$replies")"
grep -q '"screens":\["MenuMain2New"\]' <<<"$offline" || fail "the hub stayed without internet: $offline"
grep -q 'No internet found' <<<"$offline" || fail "no offline popup: $offline"
echo "ok"
