#!/usr/bin/env python3
"""The onboarding as a new player plays it: from an empty data folder, by taps, swipes and keys
alone, through every stage the game's screens offer, quitting and starting the game again each
time the saved stage moves on. Fails unless the stage reached is at least the one given.

    onboarding.py DRIVER EXPECTED_STAGE [--no-restarts] [--expect-screens A,B] [--verbose]
"""
import atexit
import json
import shutil
import subprocess
import sys
import tempfile

DRIVER = sys.argv[1]
EXPECTED = int(sys.argv[2])
VERBOSE = "--verbose" in sys.argv
RESTARTS = "--no-restarts" not in sys.argv
EXPECT_SCREENS = []
if "--expect-screens" in sys.argv:
    EXPECT_SCREENS = sys.argv[sys.argv.index("--expect-screens") + 1].split(",")

# The direction each lesson tile of the training run asks for (the switch's lesson shows no
# prompt of its own).
LESSONS = {"Tutorial Switch": "left", "Tutorial Swipe Left": "left", "Tutorial Swipe Right": "right",
           "Tutorial Jump": "up", "Tutorial Slide": "down", "Tutorial Wall Run": "right"}
# What a player presses on each screen, first match wins.
PRESSES = {
    "MenuMain": ["playButton"],
    "MenuHighscorePanel": ["continueButton"],
    "MenuLevelUpPanel": ["tapToContinueButton"],
    "MenuWeaponUnlocked": ["playButton", "closeButton"],
    "MenuWeaponOnboardingChoice": ["upperGunButton"],
    "MenuCharacterUnlocked": ["closeButton"],
    "MenuHoverboardUnlocked": ["closeButton"],
    "MenuParachuteUnlocked": ["closeButton"],
    "MenuResurrection": ["freeReviveButton", "tapToSkipButton"],
    "MenuDeathNew": ["supplyDropTutorialButton", "playButton"],
    "MenuDeath": ["playButton"],
    "MenuMain2New": ["playButton"],
    "MenuItemSelect": ["onboardingUpgradeButton", "onboardingPlayButton", "upgradeButton", "playButton"],
    "MenuSupplyDropNew": ["tutorialStartUnlockButton", "tutorialOpenButton"],
    "MenuSupplyDropOpening": ["smashStageSmashButton", "cardContinueButton", "gridContinueButton"],
}


class Game:
    def __init__(self, data):
        # The game's log is not kept: the error lines come through the driver's events.
        self.proc = subprocess.Popen([DRIVER, "--data-dir", data, "--seed", "5"], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def cmd(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        reply = self.proc.stdout.readline()
        if not reply:
            raise SystemExit("FAIL: the game ended at '%s'" % line)
        return json.loads(reply)

    def quit(self):
        self.cmd("quit")
        self.proc.stdin.close()
        self.proc.wait(timeout=60)


def stage_of(game):
    return int(game.cmd("prefs")["prefs"].get("OnboardingStage", 0))


def act(game, state):
    """One player action for what the screen shows; False when there is nothing to do."""
    screens = state["screens"]
    if not screens:
        return False
    top = screens[-1]
    run = state.get("run") or {}
    if top == "MenuPlay":
        texts = " ".join(state["texts"])
        if "SWIPE" in texts or (run.get("tile") in LESSONS and run.get("speed", 1.0) < 0.1):
            direction = LESSONS.get(run.get("tile"))
            for word, d in (("LEFT", "left"), ("RIGHT", "right"), ("UP", "up"), ("DOWN", "down")):
                if word in texts:
                    direction = d
            if direction:
                game.cmd("swipe " + direction)
                return True
        return False
    for name in PRESSES.get(top, []):
        if name in state["buttons"]:
            reply = game.cmd("tap " + name)
            if VERBOSE:
                print("   tap", name, "on", top, reply.get("ok"))
            return reply.get("ok", False)
    return False


def main():
    work = tempfile.mkdtemp(prefix="onboarding-")
    atexit.register(shutil.rmtree, work, True)
    data = work + "/data"
    restarts = 0
    restarted = set()
    seen = set()
    missing = None
    stage = 0
    game = Game(data)
    seconds = 0.0
    stuck = 0.0
    last = None
    while seconds < 900:
        state = game.cmd("state")
        seen.update(state["screens"])
        if "UNDER CONSTRUCTION" in (t.upper() for t in state["texts"]):
            missing = "the screen opened from %s" % state["screens"][-1:]
            break  # a screen the program does not have yet
        if act(game, state):
            stuck = 0.0
        game.cmd("step 0.5")
        seconds += 0.5
        stuck += 0.5
        now = stage_of(game)
        key = (tuple(state["screens"]), now)
        if VERBOSE and key != last:
            print("%6.1fs stage %2d %s %s" % (seconds, now, state["screens"], state["buttons"]))
            last = key
        if now != stage:
            stage = now
            if now >= 14:
                break
            if RESTARTS and now not in restarted:
                # The player leaves the game at this stage and comes back (a stage reached
                # inside a run goes back to the run's start, and is played on from there).
                restarted.add(now)
                game.quit()
                restarts += 1
                game = Game(data)
                stage = stage_of(game)
                stuck = 0.0
        elif stuck > 120:
            break  # nothing more the screens offer
    final = stage_of(game)
    state = game.cmd("state")
    errors = game.cmd("events")["errors"]
    game.quit()
    print("onboarding: stage %d reached after %d restarts; screens %s; buttons %s; texts %s; seen %s; "
          "stopped by %s" % (final, restarts, state["screens"], state["buttons"], state["texts"][:12], sorted(seen),
                             missing or "nothing"))
    if errors:
        raise SystemExit("FAIL: errors were logged: %s" % errors[:5])
    for screen in EXPECT_SCREENS:
        if screen not in seen:
            raise SystemExit("FAIL: %s never showed" % screen)
    if final < EXPECTED:
        raise SystemExit("FAIL: the onboarding stopped at stage %d, before stage %d" % (final, EXPECTED))
    print("onboarding journey passed")


main()
