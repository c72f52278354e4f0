# Shared by the journeys, sourced right after `set -euo pipefail` with the script's own
# arguments: the driver is the first of them, $work a folder that goes on exit (with every
# server whose process id is in $server_pids), fail() ends the journey with its reason.

driver="$1"
work="$(mktemp -d)"
server_pids=""
journey_cleanup() {
    if [ -n "$server_pids" ]; then
        kill $server_pids 2>/dev/null || true
        wait $server_pids 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap journey_cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# The saved values of a player past the onboarding, as the first keys of a JSON object.
onboarded='"CompletedTutorial": 1, "OnboardingStage": 14, "FirstPlay": 1'

# Writes the saved values of a player past the onboarding, then the keys given, to
# $work/prefs.json.
onboarded_prefs() { echo "{$onboarded${1:+, $1}}" >"$work/prefs.json"; }

# Line N of $replies, the driver's replies a line each.
line() { sed -n "${1}p" <<<"$replies"; }
