"""The robot base: cooling units and watchtowers, sliding blast doors opened by switches,
lightning pylons, ammunition stacks, patrolling robots and long container rows."""

from level_kit import A, TOP_Y, plain, seg, tile

ROOF = TOP_Y + 0.5


def cooling_yard():
    # Rows of cooling units with one lane left between them, the gap moving each row.
    a = tile("Cooling Yard 1")
    a.row(-10, "C", L="BLOCK_COOLING_UNIT", R="BLOCK_COOLING_UNIT")
    a.row(8, "R", L="BLOCK_COOLING_UNIT", C="BLOCK_COOLING_UNIT")
    b = tile("Cooling Yard 2")
    b.row(-8, "L", C="BLOCK_COOLING_UNIT", R="BLOCK_COOLING_UNIT")
    lane = a.route("C")
    b.route(lane)
    seg("BASE-COOLING-YARD", (A,), [a, b], band="all")


def watchtowers():
    # Watchtowers stand in the lanes; one topples as the runner comes near.
    a = tile("Watchtowers 1")
    a.row(-8, "C", L="WATCHTOWER", R=("WATCHTOWER_COLLAPSE", {"animate": True, "trigger": 45}))
    a.row(10, "L", C="WATCHTOWER", R="JUMP_GENERIC_3")
    a.route("C")
    seg("BASE-WATCHTOWERS", (A,), [a, plain("Watchtowers 2", "L")], band="early")


def lightning_gate():
    # Lightning pylons switch on far ahead to close two lanes at a time.
    on = {"enable": True, "trigger": 80}
    a = tile("Lightning Gate 1")
    a.row(-6, "C", L=("LIGHTNING_STRIKE", on), R=("LIGHTNING_STRIKE", on))
    b = tile("Lightning Gate 2")
    b.row(-8, "R", L=("LIGHTNING_STRIKE", on), C=("LIGHTNING_STRIKE", on))
    b.row(10, "C", L="LIGHTNING_STRIKE", R="LIGHTNING_STRIKE")
    lane = a.route("C")
    b.route(lane)
    seg("BASE-LIGHTNING-GATE", (A,), [a, b], band="fast")


def switch_and_door():
    # A switch in the lane opens the blast door behind it; the coins run through both.
    slide = {"speed": 12, "linked": True}
    a = tile("Switch And Door 1")
    a.row(-2, "C", L="BLOCK_GENERIC", R="BLOCK_GENERIC")
    a.row(8, "C", C=("SLIDING_DOOR_HORI_LEFT", dict(slide, path=[(-3.2, 8)])))
    a.switch(len(a.obstacles) - 1, "C", -10)
    a.line("C", -19, 18)
    b = tile("Switch And Door 2")
    b.row(4, "L", L=("SLIDING_DOOR_HORI_RIGHT", dict(slide, path=[(-4.7, 4)])), C="SLIDING_DOOR", R="SLIDING_DOOR")
    b.switch(len(b.obstacles) - 3, "L", -12)
    b.shift("C", "L", -19, -14)
    b.line("L", -12, 18)
    seg("BASE-SWITCH-AND-DOOR", (A,), [a, b], band="early")


def door_drill():
    # Half-open doors: under the top ones, over the bottom ones.
    a = tile("Door Drill 1")
    a.row(-11, "C", L="SLIDING_DOOR", C="SLIDING_DOOR_VERT_TOP", R="SLIDING_DOOR")
    a.row(5, "C", C="SLIDING_DOOR_VERT_BOTTOM", L="SLIDING_DOOR_VERT_TOP", R="SLIDING_DOOR")
    a.route("C")
    b = tile("Door Drill 2")
    b.row(-13, "R", L="SLIDING_DOOR", C="SLIDING_DOOR", R="SLIDING_DOOR_VERT_BOTTOM")
    b.route("C")
    seg("BASE-DOOR-DRILL", (A,), [a, b], band="fast")


def shooting_range():
    # Robots on guard in the lanes the coins avoid, ammunition to pick up on the way.
    a = tile("Shooting Range 1")
    a.row(-8, "C", L="ENEMY_NORMAL", R="ENEMY_WACKY")
    a.row(10, "L", C="ENEMY_BRUTE", R="ENEMY_NORMAL")
    a.pickup("AmmoCrate", "C", -16)
    b = tile("Shooting Range 2")
    b.row(-6, "R", L="ENEMY_WACKY", C="ENEMY_NORMAL")
    lane = a.route("C")
    b.route(lane)
    seg("BASE-SHOOTING-RANGE", (A,), [a, b], band="all")


def smash_through():
    # Plank doors and ammunition boxes: hop the boxes, keep clear of the doors.
    a = tile("Smash Through 1")
    a.row(-8, "C", L="SMASHABLE_DOOR", C="SMASHABLE_AMMO", R="SMASHABLE_DOOR")
    a.row(10, "R", L="SMASHABLE_DOOR", C="SMASHABLE_DOOR", R="SMASHABLE_AMMO")
    a.route("C")
    seg("BASE-SMASH-THROUGH", (A,), [a, plain("Smash Through 2", "R")], band="all")


def boost_strip():
    # A boost pad right across, slow pads in two lanes, and room for the faster run.
    a = tile("Boost Strip 1")
    a.ob("SPEED_BOOST_TRIPLE", "C", -14)
    a.row(2, "L", C="SPEED_DECREASE_DOUBLE", R="SPEED_DECREASE_DOUBLE")
    a.line("C", -19, -6)
    a.shift("C", "L", -4, 2)
    a.line("L", 4, 18)
    b = tile("Boost Strip 2")
    b.row(-4, "L", C="BLOCK_GENERIC", R="BLOCK_GENERIC")
    b.route("L")
    seg("BASE-BOOST-STRIP", (A,), [a, b], band="early")


def container_rows():
    # Long closed containers down the sides and an open one to run through in the middle.
    a = tile("Container Rows 1")
    a.row(-11, "C", L="CONTAINER_C_6", C="CONTAINER_O_6", R="CONTAINER_C_6")
    a.route("C")
    b = tile("Container Rows 2")
    b.row(-10, "L", C="CONTAINER_WALLRUN", R="CONTAINER_O_2")
    b.row(6, "L", C="CONTAINER_C_1", R="CONTAINER_C_2")
    b.route("C")
    seg("BASE-CONTAINER-ROWS", (A,), [a, b], band="all")


def catwalk():
    # Up a ramp onto a long catwalk over the yard, and down at its end.
    a = tile("Catwalk 1")
    a.row(-11, "C", C="RAMP_HIGH", L="BLOCK_COOLING_UNIT", R="BLOCK_GENERIC")
    a.ob("PLATFORM_6", "C", -5)
    a.ob("JUMP_GENERIC_1", "L", 6)
    a.line("C", -19, -12)
    a.line("C", -11, -5, dy=TOP_Y)
    a.line("C", -4, 14, y=ROOF)
    seg("BASE-CATWALK", (A,), [a, plain("Catwalk 2")], band="mid")


def robot_patrol():
    # Robots walk down the side lanes towards the runner.
    walk = {"speed": 3, "activation": 50, "toward": 3}
    a = tile("Robot Patrol 1")
    a.row(-9, "C", L=("ENEMY_NORMAL", walk), R=("ENEMY_WACKY", walk))
    a.row(12, "L", C="JUMP_GENERIC_2", R="BLOCK_GENERIC")
    b = tile("Robot Patrol 2")
    b.row(-7, "L", C=("ENEMY_BRUTE", walk), R="BLOCK_GENERIC")
    lane = a.route("C")
    b.route(lane)
    seg("BASE-ROBOT-PATROL", (A,), [a, b], band="fast")


def crate_stacks():
    # Stacks and tall barriers to hop to a steady beat.
    t = []
    for i, lane in enumerate(("C", "R", "L")):
        x = tile("Crate Stacks %d" % (i + 1))
        others = [ln for ln in "LCR" if ln != lane]
        x.row(-6, lane, **{lane: "JUMP_GENERIC_3", others[0]: "STACKABLE_GENERIC", others[1]: "BLOCK_GENERIC"})
        t.append(x)
    cur = "C"
    for x in t:
        cur = x.route(cur)
    seg("BASE-CRATE-STACKS", (A,), t + [plain("Crate Stacks 4", cur)], band="slow")


def checkpoint():
    # A checkpoint: barriers in two lanes, a raised boom in the third, then a tower.
    a = tile("Checkpoint 1")
    a.row(-8, "R", L="JUMP_GENERIC_DYNAMIC", C="SLIDE_GENERIC", R="SLIDE_GENERIC")
    a.row(10, "R", L="WATCHTOWER", C="BLOCK_GENERIC")
    a.route("C")
    seg("BASE-CHECKPOINT", (A,), [a, plain("Checkpoint 2", "R")], band="all")


for design in (cooling_yard, watchtowers, lightning_gate, switch_and_door, door_drill, shooting_range,
               smash_through, boost_strip, container_rows, catwalk, robot_patrol, crate_stacks, checkpoint):
    design()
