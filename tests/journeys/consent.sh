#!/usr/bin/env bash
# The consent form in the real game: while the platform asks for consent, start-up holds the
# game's scene behind the form until the player answers; the answer is kept, the adverts are
# made on the form's close, and a later start goes straight in. The settings' privacy button
# shows the form again and a new answer replaces the old one.
set -euo pipefail
source "$(dirname "$0")/journey_common.sh"
onboarded_prefs '"CompletedSupplyDropTutorial": 1'
data="$work/data"

replies="$(printf 'service consent ask\nstep 6\nstate\ntap consentNecessaryButton\nstep 1\nstate\nuntil MenuMain2New 10\nstep 6\nprefs\nevents\n' |
    "$driver" --data-dir "$data" --seed 3 --prefs "$work/prefs.json" 2>>"$work/log")"
held="$(line 3)"
grep -q '"scene":"preloader"' <<<"$held" || fail "the game went past an unanswered form: $held"
grep -q '"buttons":\["consentAllowButton","consentNecessaryButton"\]' <<<"$held" || fail "no consent form: $held"
grep -q '"scene":"main"' <<<"$(line 6)" || fail "answering the form did not let the game in: $(line 6)"
for kept in '"ShowPersonalisedAds":0' '"ShownGDPRConsentForm":1'; do
    grep -q "$kept" <<<"$(line 9)" || fail "$kept was not saved: $(line 9)"
done
grep -q '"adunitid":"fernquill-banner"' <<<"$(line 10)" || fail "no adverts after the form closed: $(line 10)"
grep -q '"errors":\[\]' <<<"$(line 10)" || fail "errors were logged: $(line 10)"

# The answer is kept: the platform asks no more, and the game goes straight in.
replies="$(printf 'service consent ask\nstep 4\nstate\n' | "$driver" --data-dir "$data" --seed 3 2>>"$work/log")"
grep -q '"scene":"main"' <<<"$(line 3)" || fail "an answered form was asked again: $(line 3)"

# The settings' privacy button shows the form again; Allow turns personalised adverts on.
replies="$(printf 'service consent ask\nuntil MenuMain2New 20\nstep 6\ntap hamburgerButton\nstep 0.8\ntap settingsButton\nstep 0.5\ntap personalisedAdsButton\nstep 0.5\nstate\ntap consentAllowButton\nstep 0.5\nstate\nprefs\n' |
    "$driver" --data-dir "$data" --seed 3 2>>"$work/log")"
grep -q '"consentAllowButton"' <<<"$(line 10)" || fail "the privacy button showed no form: $(line 10)"
grep -q '"consentAllowButton"' <<<"$(line 13)" && fail "Allow left the form open: $(line 13)"
grep -q '"screens":\["MenuMain2New","MenuOptions"\]' <<<"$(line 13)" || fail "the settings did not stay: $(line 13)"
grep -q '"ShowPersonalisedAds":1' <<<"$(line 14)" || fail "Allow was not saved: $(line 14)"
echo "consent journey passed"
