"""The robot base: cooling units and watchtowers, sliding blast doors opened by switches,
lightning pylons, ammunition stacks, patrolling robots and long container rows."""

from level_kit import A, boost_then_swerve, plain, ramp_onto, seg, spring_over_wall, switch_gate, tile


def cooling_yard():
    # A line of cooling units down the middle of the yard, a tile apart: the coins weave round
    # them, left of one and right of the next, and the last stands beside a unit on the right, so
    # that the weave ends on the left.
    a = tile("Cooling Yard 1")
    a.row(-10, "L", C="BLOCK_COOLING_UNIT")
    a.row(10, "R", C="BLOCK_COOLING_UNIT")
    b = tile("Cooling Yard 2")
    b.row(-6, "L", C="BLOCK_COOLING_UNIT", R="BLOCK_COOLING_UNIT")
    lane = a.route("C")
    b.route(lane)
    seg("BASE-COOLING-YARD", (A,), [a, b], band="first")


def watchtowers():
    # Watchtowers stand in the lanes; one topples as the runner comes near.
    a = tile("Watchtowers 1")
    a.row(-8, "C", L="WATCHTOWER", R=("WATCHTOWER_COLLAPSE", {"animate": True, "trigger": 45}))
    a.row(10, "L", C="WATCHTOWER", R="JUMP_GENERIC_3")
    a.route("C")
    seg("BASE-WATCHTOWERS", (A,), [a, plain("Watchtowers 2", "L")], band="first")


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
    seg("BASE-LIGHTNING-GATE", (A,), [a, b], band="brisk")


def switch_and_door():
    # A switch in the lane opens the blast door behind it; the coins run through both.
    slide = {"speed": 12, "linked": True}
    a = tile("Switch And Door 1")
    a.row(-2, "C", L="BLOCK_GENERIC", R="BLOCK_GENERIC")
    a.row(8, "C", C=("SLIDING_DOOR_HORI_LEFT", dict(slide, path=[(-3.2, 8)])))
    a.switch(len(a.obstacles) - 1, "C", -10)
    a.line("C", -19, 18)
    b = tile("Switch And Door 2")
    switch_gate(b, "L", "SLIDING_DOOR_HORI_RIGHT", switch_z=-12, turn=("C", -14))
    seg("BASE-SWITCH-AND-DOOR", (A,), [a, b], band="slow")


def door_drill():
    # Half-open doors: under the top ones, over the bottom ones.
    a = tile("Door Drill 1")
    a.row(-11, "C", L="SLIDING_DOOR", C="SLIDING_DOOR_VERT_TOP", R="SLIDING_DOOR")
    a.row(5, "C", C="SLIDING_DOOR_VERT_BOTTOM", L="SLIDING_DOOR_VERT_TOP", R="SLIDING_DOOR")
    a.route("C")
    b = tile("Door Drill 2")
    b.row(-13, "R", L="SLIDING_DOOR", C="SLIDING_DOOR", R="SLIDING_DOOR_VERT_BOTTOM")
    b.route("C")
    seg("BASE-DOOR-DRILL", (A,), [a, b], band="brisk")


def shooting_range():
    # The range: a gun waits at its door and robots stand down it as targets, a pair at the sides
    # and then one at a time in the middle; with the gun the runner fells those in its lane, without
    # it the coins lead round them.
    a = tile("Shooting Range 1")
    for ln in "LCR":
        a.pickup("Gun", ln, -18)
    a.row(-8, "C", L="ENEMY_NORMAL", R="ENEMY_WACKY")
    a.row(10, "L", C="ENEMY_BRUTE")
    a.pickup("AmmoCrate", "L", 18)
    b = tile("Shooting Range 2")
    b.row(-6, "R", L="ENEMY_WACKY", C="ENEMY_NORMAL")
    lane = a.route("C")
    b.route(lane)
    seg("BASE-SHOOTING-RANGE", (A,), [a, b], band="slow")


def smash_through():
    # Plank doors and ammunition boxes: hop the boxes, keep clear of the doors.
    a = tile("Smash Through 1")
    a.row(-8, "C", L="SMASHABLE_DOOR", C="SMASHABLE_AMMO", R="SMASHABLE_DOOR")
    a.row(10, "R", L="SMASHABLE_DOOR", C="SMASHABLE_DOOR", R="SMASHABLE_AMMO")
    a.route("C")
    seg("BASE-SMASH-THROUGH", (A,), [a, plain("Smash Through 2", "R")], band="opening")


def boost_strip():
    # A boost pad right across, slow pads in two lanes, and room for the faster run.
    a = tile("Boost Strip 1")
    boost_then_swerve(a, "SPEED_BOOST_TRIPLE", at=-14, into="L", C="SPEED_DECREASE_DOUBLE", R="SPEED_DECREASE_DOUBLE")
    b = tile("Boost Strip 2")
    b.row(-4, "L", C="BLOCK_GENERIC", R="BLOCK_GENERIC")
    b.route("L")
    seg("BASE-BOOST-STRIP", (A,), [a, b], band="first")


def container_rows():
    # The rows are being stacked as the runner comes: closed containers slide in from the stacks
    # beyond the kerbs into the side lanes, beside an open one to run through, and then into the
    # left lane beside a closed one in the middle, leaving the open one on the right.
    push = {"speed": 3, "activation": 60}
    a = tile("Container Rows 1")
    a.row(-11, "C", L=("CONTAINER_C_4", dict(push, pull_from=-3.6)), C="CONTAINER_O_4",
          R=("CONTAINER_C_4", dict(push, pull_from=3.6)))
    a.row(10, "R", L="CONTAINER_C_1", C="CONTAINER_C_2")
    b = tile("Container Rows 2")
    b.row(-10, "R", L=("CONTAINER_C_4", dict(push, pull_from=-3.6)), C="CONTAINER_C_2", R="CONTAINER_O_4")
    lane = a.route("C")
    b.route(lane)
    seg("BASE-CONTAINER-ROWS", (A,), [a, b], band="onward")


def catwalk():
    # Up a ramp onto a long catwalk over the yard, and down at its end.
    a = tile("Catwalk 1")
    ramp_onto(a, "PLATFORM_6", roof_to=14, L="BLOCK_COOLING_UNIT", R="BLOCK_GENERIC")
    a.ob("JUMP_GENERIC_1", "L", 6)
    seg("BASE-CATWALK", (A,), [a, plain("Catwalk 2")], band="climb")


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
    seg("BASE-CRATE-STACKS", (A,), t + [plain("Crate Stacks 4", cur)], band="opening")


def checkpoint():
    # A checkpoint: barriers in two lanes, a raised boom in the third, then a tower.
    a = tile("Checkpoint 1")
    a.row(-8, "R", L="JUMP_GENERIC_DYNAMIC", C="SLIDE_GENERIC", R="SLIDE_GENERIC")
    a.row(10, "R", L="WATCHTOWER", C="BLOCK_GENERIC")
    a.route("C")
    seg("BASE-CHECKPOINT", (A,), [a, plain("Checkpoint 2", "R")], band="first")


for design in (cooling_yard, watchtowers, lightning_gate, switch_and_door, door_drill, shooting_range,
               smash_through, boost_strip, container_rows, catwalk, robot_patrol, crate_stacks, checkpoint):
    design()


# ---- the base at full speed: denser rows, moving robots and barrels, doors and pylons together ----

from level_kit import course  # noqa: E402

DOOR, TOP, LOW = "SLIDING_DOOR", "SLIDING_DOOR_VERT_TOP", "SLIDING_DOOR_VERT_BOTTOM"
CU = "BLOCK_COOLING_UNIT"
WALK = {"speed": 3, "activation": 50, "toward": 3}
ROLL = {"toward": 6, "speed": 6, "activation": 40}
ON = {"enable": True, "trigger": 80}
FALL = {"animate": True, "trigger": 45}
# What the base's run-outs put beside the way out, in turn.
RUN_OUT = (CU, "WATCHTOWER", "BLOCK_GENERIC", "SMASHABLE_DOOR")


def blast_doors():
    # A corridor of blast doors, each open at the top, the bottom or not at all: under, over, round.
    course("Blast Doors", "BASE-BLAST-DOORS", (A,), "peak", [
        ("Run", [(-10.5, "C", dict(L=DOOR, C=TOP, R=DOOR)), (6, "L", dict(L=LOW, C=DOOR, R=DOOR))]),
        ("Run", [(-12, "C", dict(L=DOOR, R=TOP)), (6, "C", dict(C=TOP, L=DOOR, R=LOW))]),
        ("Run", [(-14, "C", dict(C=LOW, L=DOOR, R=DOOR)), (4, "C", dict(L="SLIDING_DOOR_HORI_LEFT", R="SLIDING_DOOR_HORI_RIGHT"))]),
    ])


def patrol_gauntlet():
    # Robots walk at the runner two lanes at a time, and in the lane they leave free hangs a boom
    # to duck under; the free lane moves as they come.
    course("Patrol Gauntlet", "BASE-PATROL-GAUNTLET", (A,), "brisk", [
        ("Run", [(-10, "C", dict(L=("ENEMY_NORMAL", WALK), R=("ENEMY_WACKY", WALK))),
                 (8, "R", dict(L=("ENEMY_BRUTE", WALK), C=("ENEMY_NORMAL", WALK), R="SLIDE_GENERIC"))]),
        ("Run", [(-10, "C", dict(L="ENEMY_WACKY", C="SLIDE_GENERIC", R=("ENEMY_BRUTE", WALK))),
                 (7, "L", dict(C=("ENEMY_NORMAL", WALK), R=CU))]),
    ])


def pylon_hops():
    # Pylons switch on ahead to close lanes, and what they leave open is crossed by their cables:
    # over the low one on the left, under the high one in the middle, over again between the last
    # two.
    course("Pylon Hops", "BASE-PYLON-HOPS", (A,), "top", [
        ("Run", [(-10.5, "L", dict(L="JUMP_GENERIC_1", C=("LIGHTNING_STRIKE", ON), R=("LIGHTNING_STRIKE", ON))),
                 (6, "C", dict(L=("LIGHTNING_STRIKE", ON), C="SLIDE_GENERIC", R=("LIGHTNING_STRIKE", ON)))]),
        ("Run", [(-6, "C", dict(L=("LIGHTNING_STRIKE", ON), C="JUMP_GENERIC_2", R=("LIGHTNING_STRIKE", ON)))]),
    ], run_out=True)


def container_tops():
    # Up a ramp onto the middle container of a stack of three, along its roof, and down.
    a = tile("Container Tops 1")
    ramp_onto(a, "CONTAINER_C_6", roof_to=14, L="CONTAINER_C_6", R="CONTAINER_C_4")
    b = tile("Container Tops 2")
    b.row(-5, "L", C="BLOCK_GENERIC", R=CU)
    b.route("C")
    seg("BASE-CONTAINER-TOPS", (A,), [a, b], band="mid")


def rolling_drums():
    # Drums roll down the lanes in turn: hop them, or step out of their way.
    course("Rolling Drums", "BASE-ROLLING-DRUMS", (A,), "fast", [
        ("Run", [(-8, "C", dict(C=("BARREL_ROLLING", ROLL), L=CU)),
                 (10, "R", dict(L=("BARREL_ROLLING", ROLL), C="BLOCK_GENERIC"))]),
        ("Run", [(-6, "R", dict(R=("BARREL_ROLLING", ROLL), C="SMASHABLE_AMMO", L=CU))]),
    ], run_out=RUN_OUT)


def tower_alley():
    # Watchtowers down both sides topple in turn; slide bars hang between them.
    course("Tower Alley", "BASE-TOWER-ALLEY", (A,), "peak", [
        ("Run", [(-10.5, "C", dict(L=("WATCHTOWER_COLLAPSE", FALL), C="SLIDE_GENERIC", R="WATCHTOWER")),
                 (6, "R", dict(L="WATCHTOWER", C=("WATCHTOWER_COLLAPSE", FALL)))]),
        ("Run", [(-12, "R", dict(L="SLIDE_GENERIC", C="WATCHTOWER", R="SLIDE_GENERIC")),
                 (6, "C", dict(L="WATCHTOWER", R=("WATCHTOWER_COLLAPSE", FALL)))]),
    ])


def coolant_slalom():
    # The coolant plant: the way through a bank of cooling units is the open duct at its end, and a
    # pipe bar hangs low where the duct comes out; the next bank's duct is at the plant's other
    # side.
    duct = "CONTAINER_O_2"
    course("Coolant Slalom", "BASE-COOLANT-SLALOM", (A,), "top", [
        ("Run", [(-10.5, "R", dict(L=CU, C=CU, R=duct)), (6, "R", dict(C=CU, R="SLIDE_GENERIC"))]),
        ("Run", [(-10, "L", dict(L=duct, C=CU, R=CU)), (8, "L", dict(L="SLIDE_GENERIC", C=CU, R=CU))]),
    ], run_out=RUN_OUT)


def gatehouse():
    # Two gates, each opened by a switch in its lane; the rest of the gatehouse stays shut.
    a = tile("Gatehouse 1")
    switch_gate(a, "L", "SLIDING_DOOR_HORI_LEFT", switch_z=-10, turn=("C", -14))
    b = tile("Gatehouse 2")
    switch_gate(b, "R", "SLIDING_DOOR_HORI_RIGHT", switch_z=-8, turn=("L", -12))
    seg("BASE-GATEHOUSE", (A,), [a, b], band="mid")


def assault_course():
    # Hurdle, crawl, step round the wall, and over the last bar: the base's training run.
    course("Assault Course", "BASE-ASSAULT-COURSE", (A,), "top", [
        ("Run", [(-10.5, "C", dict(LCR="FULL_WIDTH_GENERIC")), (6, "L", dict(L="SLIDE_GENERIC", C=CU, R="SLIDE_GENERIC"))]),
        ("Run", [(-12, "L", dict(C="BLOCK_GENERIC_RIGHT")), (6, "L", dict(L="JUMP_GENERIC_3", C="STACKABLE_GENERIC", R="STACKABLE_GENERIC"))]),
    ], run_out=RUN_OUT)


def closing_doors():
    # Side doors slide shut across the lanes as the runner comes: be out of their way by then.
    shut = {"speed": 6, "activation": 55}
    course("Closing Doors", "BASE-CLOSING-DOORS", (A,), "onward", [
        ("Run", [(-8, "C", dict(L=("SLIDING_DOOR_HORI_LEFT", dict(shut, pull_from=-3.2)), R=DOOR)),
                 (10, "L", dict(C=("SLIDING_DOOR_HORI_RIGHT", dict(shut, pull_from=3.2)), R=CU))]),
        ("Run", [(-6, "C", dict(L=("SLIDING_DOOR_HORI_LEFT", dict(shut, pull_from=-3.2)), R="BLOCK_GENERIC"))]),
    ])


def bunker_corridors():
    # An ambush: as the runner comes, a robot steps out of each bunker's doorway into the lane
    # beside it, or in from the far kerb, and the way is the side it leaves.
    out = {"speed": 3, "activation": 45}
    course("Bunker Corridors", "BASE-BUNKER-CORRIDORS", (A,), "top", [
        ("Run", [(-10, "R", dict(L="ISLAND_LEFT", C=("ENEMY_NORMAL", dict(out, pull_from=-1.5)))),
                 (8, "C", dict(R="ISLAND_RIGHT", L=("ENEMY_WACKY", dict(out, pull_from=-3.2))))]),
        ("Run", [(-8, "R", dict(L="ISLAND_LEFT", C=("ENEMY_BRUTE", dict(out, pull_from=-1.5))))]),
    ])


def spring_wall():
    # A springboard throws the runner over a wall of cooling units; then under the booms.
    a = tile("Spring Wall 1")
    spring_over_wall(a, CU)
    # The booms wait a tile on, past where the fastest flight comes down.
    b = plain("Spring Wall 2", "L")
    c = tile("Spring Wall 3")
    c.row(-8, "L", L="SLIDE_GENERIC", C=CU, R="SLIDE_GENERIC")
    c.route("L")
    seg("BASE-SPRING-WALL", (A,), [a, b, c], band="fast")


def ammo_dump():
    # Ammunition stacks to hop and plank doors to dodge, with an ammunition crate on the way and
    # the loading bay's conveyor to duck under.
    course("Ammo Dump", "BASE-AMMO-DUMP", (A,), "peak", [
        ("Run", [(-10.5, "C", dict(C="SMASHABLE_AMMO", L="SMASHABLE_DOOR", R="SMASHABLE_DOOR")),
                 (6, "R", dict(L="SMASHABLE_AMMO", C="SMASHABLE_DOOR"))],
         lambda t: t.pickup("AmmoCrate", "R", 16)),
        ("Run", [(-12, "C", dict(L="SMASHABLE_DOOR", C="SLIDE_GENERIC", R="SMASHABLE_DOOR")),
                 (8, "L", dict(L="SMASHABLE_AMMO", C="SMASHABLE_AMMO", R="SMASHABLE_DOOR"))]),
        # A plank door in the way out would set off the blast through it, which carries the runner
        # to the tile's end and lets go right where the next segment starts: cooling units instead.
    ], run_out=CU)


def fading_barriers():
    # Barriers fade in ahead, a low one among them to hop, while robots walk at the runner down the
    # lanes beside them.
    fade = ("BLOCK_GENERIC_DYNAMIC", {"enable": True, "trigger": 80})
    low = ("JUMP_GENERIC_DYNAMIC", {"enable": True, "trigger": 80})
    course("Fading Barriers", "BASE-FADING-BARRIERS", (A,), "top", [
        ("Run", [(-10.5, "L", dict(L=low, C=fade, R=("ENEMY_NORMAL", WALK))), (6, "C", dict(L=fade, R=fade))]),
        ("Run", [(-12, "R", dict(L=("ENEMY_BRUTE", WALK), C=fade)),
                 (6, "R", dict(L=fade, C=("ENEMY_WACKY", WALK), R="JUMP_GENERIC_DYNAMIC"))]),
    ], run_out=RUN_OUT)


def boom_gates():
    # Boom gates down across two lanes at a time: under the boom, or round the hut.
    course("Boom Gates", "BASE-BOOM-GATES", (A,), "fast", [
        ("Run", [(-10, "L", dict(L="SLIDE_GENERIC", C="SLIDE_GENERIC", R="WATCHTOWER")),
                 (8, "C", dict(L="WATCHTOWER", C="SLIDE_GENERIC", R="BLOCK_GENERIC"))]),
        ("Run", [(-8, "C", dict(L=CU, C="SLIDE_GENERIC", R="SLIDE_GENERIC"))]),
    ], run_out=RUN_OUT)


def yard_sprint():
    # A boost pad down the middle, then cooling units and hurdles spaced for the faster run.
    a = tile("Yard Sprint 1")
    a.ob("SPEED_BOOST", "C", -16)
    a.row(2, "L", C=CU, R="BLOCK_GENERIC")
    a.line("C", -19, -8)
    a.route("C", start=-6)
    b = tile("Yard Sprint 2")
    b.row(-4, "L", L="JUMP_GENERIC_1", C=CU)
    lane = b.route("L")
    seg("BASE-YARD-SPRINT", (A,), [a, b, plain("Yard Sprint 3", lane)], band="climb")


def crane_drop():
    # Crates dropped from the gantry: hurdles rise out of the floor as a robot walks up.
    rise = ("JUMP_GENERIC_DYNAMIC", {"animate": True, "trigger": 60})
    course("Crane Drop", "BASE-CRANE-DROP", (A,), "peak", [
        ("Run", [(-10.5, "C", dict(C=rise, L=CU)), (6, "R", dict(L=("ENEMY_NORMAL", WALK), C="BLOCK_GENERIC"))]),
        ("Run", [(-14, "R", dict(R=rise, C=CU, L="STACKABLE_GENERIC")), (4, "R", dict(L=CU, C=("ENEMY_WACKY", WALK)))]),
    ])


for design in (blast_doors, patrol_gauntlet, pylon_hops, container_tops, rolling_drums, tower_alley, coolant_slalom,
               gatehouse, assault_course, closing_doors, bunker_corridors, spring_wall, ammo_dump, fading_barriers,
               boom_gates, yard_sprint, crane_drop):
    design()
