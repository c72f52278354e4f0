#!/usr/bin/env bash
# A new player's onboarding from an empty data folder, by taps and swipes alone, to its end
# (stage 14): once straight through (the first run's end shows the high score, the level-up and
# the gun; the crate lesson opens the rigged crate; the board's forced upgrade), once quitting and
# starting the game again at every stage reached.
set -euo pipefail
driver="$1"
here="$(cd "$(dirname "$0")" && pwd)"
python3 "$here/onboarding.py" "$driver" 14 --no-restarts \
    --expect-screens MenuHighscorePanel,MenuLevelUpPanel,MenuWeaponUnlocked,MenuSupplyDropNew,MenuSupplyDropOpening,MenuItemSelect
python3 "$here/onboarding.py" "$driver" 14
