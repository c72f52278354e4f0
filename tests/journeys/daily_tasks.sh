#!/usr/bin/env bash
# The daily tasks in the real game with a moved calendar: the hub opens the day's tasks, a run
# completes one of them, which pays its key and is still counted after a restart, as are the
# coins counted after it, saved as the game quits; the keys buy the legendary crate; past
# midnight, and separately on the same day of the next month, the day check draws a fresh set.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"

record() { # type, variant, progress, reward one
    printf '{\\"Type\\":\\"%s\\",\\"TaskIndex\\":\\"%s\\",\\"Progress\\":\\"%s\\",\\"RewardOneType\\":\\"%s\\",\\"RewardOneAmount\\":\\"100\\",\\"HasRewarded\\":\\"False\\"}' "$@"
}
# Five tasks saved this morning; the first needs only 50 more metres.
cat >"$work/prefs.json" <<JSON
{$onboarded, "NumberOfRuns": 1, "DailyTaskKeys": 49,
 "DailyTaskLastOpen": "05/03/2026 10:30:00",
 "DailyTaskOne": "$(record RunDistance 3 4950 XP)", "DailyTaskTwo": "$(record CollectCoins 3 0 XP)",
 "DailyTaskThree": "$(record Slide 1 0 XP)", "DailyTaskFour": "$(record DestroyRobots 4 0 RareLootCrate)",
 "DailyTaskFive": "$(record SpendCoins 2 0 XP)"}
JSON
data="$work/data"
play() { "$driver" --data-dir "$data" --seed 3 --now "$1" "${@:2}" 2>>"$work/log"; }

# The hub's key button opens the tasks; Play there starts a run that completes the first task.
replies="$(printf 'until MenuMain2New 10\nstep 6\ntap legendaryCrateButton\nstep 1\nstate\ntap playButton\nstep 12\nstate\nprefs\nevents\nquit\n' |
    play 2026-03-05T10:30:00 --prefs "$work/prefs.json")"
tasks="$(line 5)"
grep -q '"screens":\["MenuMain2New","MenuDailyTasks"\]' <<<"$tasks" || fail "the key button opened no task list: $tasks"
grep -q '"Run 5000 metres","4950/5000"' <<<"$tasks" || fail "the saved task is not shown: $tasks"
grep -q '"49/50"' <<<"$tasks" || fail "the keys are not shown: $tasks"
grep -q '"state":"Playing"' <<<"$(line 8)" || fail "Play on the tasks started no run: $(line 8)"
prefs="$(line 9)"
grep -q 'RunDistance.*Progress\\":\\"5000\\".*HasRewarded\\":\\"True' <<<"$prefs" || fail "the run did not complete the task: $prefs"
grep -q '"DailyTaskKeys":50' <<<"$prefs" || fail "the task paid no key: $prefs"
grep -q '"Missions","params":{"Completed":1}' <<<"$(line 10)" || fail "no completion event: $(line 10)"
grep -q '"menu_mission_complete"' <<<"$(line 10)" || fail "no completion sound: $(line 10)"
# The coins of the run after that completion were held in memory until the game quit.
savedCoins="$(grep -o 'CollectCoins\\",\\"TaskIndex\\":\\"3\\",\\"Progress\\":\\"[0-9]*' <<<"$prefs" | grep -o '[0-9]*$')"

# After a restart the same day the task is still counted; the keys buy the legendary crate.
replies="$(printf 'until MenuMain2New 10\nstep 6\ntap legendaryCrateButton\nstep 1\nstate\ntap claimLegendaryCrateButton\nstep 1\nprefs\nquit\n' |
    play 2026-03-05T18:00:00)"
tasks="$(line 5)"
grep -q '"Run 5000 metres","5000/5000"' <<<"$tasks" || fail "the completed task was not kept: $tasks"
grep -q '"50/50"' <<<"$tasks" || fail "the keys were not kept: $tasks"
coins="$(grep -o '"Collect 1000 coins","[0-9]*/1000"' <<<"$tasks" | grep -o '[0-9]*/' | tr -d /)"
[ -n "$coins" ] && [ "$coins" -gt "${savedCoins:-0}" ] ||
    fail "the coins counted after the last save were lost on quitting: ${savedCoins:-none} saved, ${coins:-none} shown"
grep -q '"claimLegendaryCrateButton"' <<<"$tasks" || fail "a full set of keys offers no crate: $tasks"
prefs="$(line 8)"
grep -q '"DailyTaskKeys":0' <<<"$prefs" || fail "the crate did not take the keys: $prefs"
grep -q '"QueuedLegendaryCrates":1' <<<"$prefs" || fail "the crate is not owed until it is opened: $prefs"

# Past midnight, with the tasks on screen, the day check draws five fresh ones within 10 seconds.
replies="$(printf 'until MenuMain2New 10\nstep 6\ntap legendaryCrateButton\nstep 1\nclock 21600\nstep 11\nstate\nprefs\nquit\n' |
    play 2026-03-05T18:00:00)"
grep -q '"DailyTaskLastOpen":"06/03/2026' <<<"$(line 8)" || fail "no new draw after midnight: $(line 8)"
tasks="$(line 7)"
grep -q '"screens":\["MenuMain2New","MenuDailyTasks"\]' <<<"$tasks" || fail "the task list went away: $tasks"
grep -q '"Run 5000 metres"' <<<"$tasks" && fail "yesterday's task is still shown: $tasks"
[ "$(grep -o '"0/[0-9]*"' <<<"$tasks" | wc -l)" -ge 5 ] || fail "the fresh tasks do not start from nothing: $tasks"

# A new player's tasks, then the calendar moved by exactly one month: the same day of the month
# is not the same day.
data="$work/month"
replies="$(printf 'until MenuMain2New 10\nstep 6\nprefs\nclock 2678400\nstep 11\nprefs\nquit\n' |
    play 2026-03-05T10:30:00 --prefs "$work/prefs.json")"
first="$(grep -o '"DailyTaskOne":"[^}]*}' <<<"$(line 3)")"
grep -q '"DailyTaskLastOpen":"05/03/2026' <<<"$(line 3)" || fail "the saved tasks were not kept: $(line 3)"
grep -q '"DailyTaskLastOpen":"05/04/2026' <<<"$(line 6)" || fail "a month later kept the old tasks: $(line 6)"
grep -qF "$first" <<<"$(line 6)" && fail "a month later shows the same first task: $(line 6)"
if grep -q '^error' "$work/log"; then fail "errors were logged: $(grep '^error' "$work/log" | head -3)"; fi
echo "ok"
