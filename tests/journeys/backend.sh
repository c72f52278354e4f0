#!/usr/bin/env bash
# The backend in the real game: a fresh data folder registers with the server built into the
# game (the user id saved, the token kept out of the preference file and shown nowhere); a gift
# added with the server's sub-command arrives as "New Mail!" and an inbox row at the next start;
# --backend takes the game to a stand-alone server instead.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
server="$2"
onboarded_prefs '"NumberOfRuns": 3'
data="$work/data"
inbox='until MenuMain2New 20\nstep 6\ntap hamburgerButton\nstep 0.8\ntap inboxButton\nstep 1\n'

replies="$(printf "${inbox}state\nprefs\nevents\n" |
    "$driver" --data-dir "$data" --seed 3 --now 2026-01-06T10:00:00 --prefs "$work/prefs.json" 2>>"$work/log")"
user="$(grep -o '"VelmontUserId":"[^"]*"' <<<"$(line 8)" | cut -d'"' -f4 || true)"
[ -n "$user" ] || fail "no user id after the first start: $(line 8)"
grep -q "\"User ID:  $user\"" <<<"$(line 7)" || fail "the inbox does not show the user id: $(line 7)"
grep -q 'VelmontAccessToken' "$data/prefs.json" && fail "the token is in the preference file"
token="$(grep -o '"VelmontAccessToken": *"[^"]*"' "$data/secrets.json" | sed 's/.*"\([^"]*\)"$/\1/' || true)"
[ -n "$token" ] || fail "no token in the secret store"
grep -q "$token" <<<"$replies" && fail "the token was shown"
grep -q "$token" "$work/log" && fail "the token was logged"
grep -q '"errors":\[\]' <<<"$(line 9)" || fail "errors were logged: $(line 9)"

# A gift for this player reaches the inbox at the next start.
"$server" add-gift --db "$data/velmont.db" --user "$user" --title "Welcome back" --body "A hero" \
    --type Characters --slug Bananaman >>"$work/log" 2>&1 || fail "the gift was not added"
replies="$(printf 'until MenuMain2New 20\nstep 3\nstate\nstep 3\ntap hamburgerButton\nstep 0.8\ntap inboxButton\nstep 1\nstate\n' |
    "$driver" --data-dir "$data" --seed 3 --now 2026-01-06T11:00:00 2>>"$work/log")"
grep -q '"New Mail!"' <<<"$(line 3)" || fail "no New Mail! notification: $(line 3)"
grep -q '"Welcome back"' <<<"$(line 9)" || fail "the gift is not in the inbox: $(line 9)"

# A stand-alone server, reached with --backend; the game's own database stays unmade.
"$server" --db "$work/alone.db" --listen 127.0.0.1:0 >"$work/server.out" 2>&1 &
server_pids+=" $!"
for _ in $(seq 50); do grep -q 'http://' "$work/server.out" && break; sleep 0.1; done
url="$(grep -o 'http://[0-9.:]*' "$work/server.out" | head -1)"
[ -n "$url" ] || fail "the stand-alone server did not start"
replies="$(printf 'step 4\nprefs\n' | "$driver" --data-dir "$work/other" --seed 4 --backend "$url" 2>>"$work/log")"
grep -q '"VelmontUserId":"[^"]' <<<"$(line 2)" || fail "no registration with the stand-alone server: $(line 2)"
[ -e "$work/other/velmont.db" ] && fail "the game made its own database beside --backend"
echo "backend journey: ok"
