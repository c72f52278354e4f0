#!/usr/bin/env bash
# A new player's onboarding from an empty data folder, by taps and swipes alone: once straight
# through (the first run's end shows the high score, the level-up and the gun), once quitting
# and starting the game again at every stage reached. Both must reach the crate lesson (stage
# 9), where the end-of-run screen sends the player to the supply-drop hub.
set -euo pipefail
driver="$1"
here="$(cd "$(dirname "$0")" && pwd)"
python3 "$here/onboarding.py" "$driver" 9 --no-restarts \
    --expect-screens MenuHighscorePanel,MenuLevelUpPanel,MenuWeaponUnlocked
python3 "$here/onboarding.py" "$driver" 9
