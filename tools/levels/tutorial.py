"""The first run's lessons, one tile each under the names the runner knows them by, and the
way into the robot base that follows them."""

from level_kit import A, T, plain, seg, tile


def tutorial():
    intro = tile("Tutorial Intro", "StartTile")
    intro.line("C", -18, 18)
    left = tile("Tutorial Swipe Left")
    left.line("C", -18, -10)
    left.shift("C", "L", -6, 2)
    left.line("L", 5, 18)
    right = tile("Tutorial Swipe Right")
    right.line("L", -18, -10)
    right.shift("L", "C", -6, 2)
    right.line("C", 5, 18)
    jump = tile("Tutorial Jump")  # the runner waits at 0.38 of the cell (z -4.8)
    jump.row(2, "C", C="FULL_WIDTH_GENERIC")
    jump.route("C")
    slide = tile("Tutorial Slide")  # waits at 0.4 (z -4)
    slide.row(4, "C", L="SLIDE_GENERIC", C="SLIDE_GENERIC", R="SLIDE_GENERIC")
    slide.route("C")
    # Waits at 0.2 (z -12) for a swipe to the right, which it takes from 0.05 (z -18) on: the
    # container stands beside the runner from there, so that an early swipe finds the wall too
    # (the runner's side ray looks from 0.85 ahead).
    wall = tile("Tutorial Wall Run")
    wall.row(-19, "C", R="CONTAINER_WALLRUN")
    wall.line("C", -19, -16)
    wall.line("C", -15, -6, y=0.8)
    wall.line("C", -2, 18)
    coins = tile("Tutorial Coins")  # a weave out to the right lane and back
    coins.line("C", -18, -10)
    coins.shift("C", "R", -8, -1)
    coins.line("R", 2, 6)
    coins.shift("R", "C", 8, 15)
    coins.line("C", 17, 19)
    switch = tile("Tutorial Switch")  # waits at 0.3 (z -8) for one swipe to the left
    switch.row(4, "L", C="BLOCK_GENERIC")
    switch.line("C", -18, -9)
    switch.shift("C", "L", -8, 0)
    switch.line("L", 2, 18)
    enemy = tile("Tutorial Enemy")  # a robot in the lane beside the runner's
    enemy.row(6, "L", C="ENEMY_NORMAL")
    enemy.route("L")
    end = tile("Tutorial End", "TutorialEnd")
    end.shift("L", "C", -18, -8)
    end.line("C", -5, 18)
    seg("TUTORIAL-LESSONS", (T,), [intro, left, right, jump, slide, wall, coins, switch, enemy, end], band="all")
    # Queued by name when the lesson ends: into the robot base.
    gate = tile("Base Entrance Tutorial", "Entrance", 0)
    gate.line("C", -18, 18)
    first = tile("Base Entrance Tutorial Run")
    first.row(0, "C", L="CONTAINER_C_2", R="CONTAINER_C_2")
    first.route("C")
    seg("BASE-ENTRANCE-TUTORIAL", (A,), [gate, first], sub="MainThemeEntrance")
    # What an environment change draws while the lessons last: a plain straight, so the change
    # finds its segment and the lessons go on in their own theme.
    seg("TUTORIAL-RUN-OUT", (T,), [plain("Tutorial Run Out")], sub="MainThemeExit")


tutorial()
