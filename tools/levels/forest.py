"""The forest: fallen logs and boulders, camper vans on the forest road, tree-house walkways,
storms, springy banks and a ranger's checkpoint."""

from level_kit import F, boost_then_swerve, gateway, plain, ramp_onto, seg, springboard, switch_gate, tile


def log_hops():
    # Logs of three sizes across the lanes, to hop in the lane the coins take.
    t = []
    for i, (lane, kinds) in enumerate((("C", ("JUMP_SUB_1", "JUMP_SUB_2", "JUMP_SUB_3")),
                                       ("L", ("JUMP_SUB_3", "JUMP_SUB_1", "BLOCK_SUB")),
                                       ("R", ("BLOCK_SUB", "JUMP_SUB_2", "JUMP_SUB_1")))):
        x = tile("Log Hops %d" % (i + 1))
        x.row(-6, lane, **dict(zip("LCR", kinds)))
        t.append(x)
    cur = "C"
    for x in t:
        cur = x.route(cur)
    seg("FOR-LOG-HOPS", (F,), t + [plain("Log Hops 4", cur)], band="opening")


def fallen_trunks():
    # Whole trunks right across the path, and a low bough to duck.
    a = tile("Fallen Trunks 1")
    a.row(-8, "C", LCR="FULL_WIDTH_SUB")
    a.row(10, "L", C="BLOCK_SUB", R="BLOCK_SUB")
    a.route("C")
    seg("FOR-FALLEN-TRUNKS", (F,), [a, plain("Fallen Trunks 2")], band="first")


def camper_wall_run():
    # Camper vans parked nose to tail over the river bridge: run along their sides.
    a = tile("Camper Wall Run 1", "Bridge_Over")
    a.ob("WALL_RUNNING_ARROWS_LEFT", -2.35, -19)
    a.row(-11, "C", L="VEHICLE_LONG_WALLRUN", R="VEHICLE_LONG_4")
    a.row(8, "C", C="JUMP_GENERIC_1")
    a.route("C")
    seg("FOR-CAMPER-WALL-RUN", (F,), [a, plain("Camper Wall Run 2")], band="first")


def camper_convoy():
    # Camper vans coming down the forest road, and parked ones to weave through.
    move = {"speed": 8, "activation": 70, "idle": "BUS_MOVING", "toward": 4}
    a = tile("Camper Convoy 1")
    a.row(-8, "C", L=("VEHICLE_LONG_1", move), R="VEHICLE_LONG_0")
    a.row(10, "R", L="VEHICLE_LONG_SAFE", C="VEHICLE_LONG_1")
    b = tile("Camper Convoy 2")
    b.row(-10, "C", L="VEHICLE_LONG_2", R=("VEHICLE_LONG_1", move))
    lane = a.route("C")
    b.route(lane)
    seg("FOR-CAMPER-CONVOY", (F,), [a, b], band="brisk")


def boulder_slalom():
    # Boulders two lanes wide, left and right in turn.
    t = []
    for i, (wall, go) in enumerate((("LC", "R"), ("CR", "L"), ("LC", "R"))):
        k = "BLOCK_GENERIC_LEFT" if wall == "LC" else "BLOCK_GENERIC_RIGHT"
        x = tile("Boulder Slalom %d" % (i + 1))
        x.row(-4, go, **{wall: k})
        t.append(x)
    cur = "C"
    for x in t:
        cur = x.route(cur)
    seg("FOR-BOULDER-SLALOM", (F,), t, band="mid")


def falling_pines():
    # Dead pines that fall as the runner comes: keep to the lane the coins keep to.
    fall = {"animate": True, "trigger": 45}
    a = tile("Falling Pines 1")
    a.row(-8, "R", L=("COLLAPSE_GENERIC", fall), C="BLOCK_GENERIC")
    a.row(10, "R", L="ISLAND_LEFT", C=("COLLAPSE_GENERIC", fall))
    a.route("C")
    seg("FOR-FALLING-PINES", (F,), [a, plain("Falling Pines 2", "R")], band="climb")


def storm():
    # Lightning strikes the path ahead, one lane at a time.
    on = {"enable": True, "trigger": 70}
    a = tile("Storm 1")
    a.row(-8, "L", C=("LIGHTNING_STRIKE", on), R=("LIGHTNING_STRIKE", on))
    a.row(10, "C", L=("LIGHTNING_STRIKE", on), R="BLOCK_GENERIC")
    a.route("C")
    b = tile("Storm 2")
    b.row(-6, "R", L="BLOCK_GENERIC", C=("LIGHTNING_STRIKE", on))
    b.route("C")
    seg("FOR-STORM", (F,), [a, b], band="brisk")


def downhill_pads():
    # A downhill stretch: double boost pads, then slow mud across all three lanes but one.
    a = tile("Downhill Pads 1")
    a.row(-12, "L", CR="SPEED_BOOST_DOUBLE")
    a.ob("SPEED_DECREASE_TRIPLE", "C", 8)
    a.line("C", -19, -16)
    a.shift("C", "L", -15, -9)
    a.line("L", -7, 18)
    b = tile("Downhill Pads 2")
    b.row(-4, "L", C="ISLAND_CENTRE", R="ISLAND_RIGHT")
    b.route("L")
    seg("FOR-DOWNHILL-PADS", (F,), [a, b], band="early")


def tree_house_walk():
    # Up a ramp to the tree-house walkway, along it over the undergrowth, and down.
    a = tile("Tree House Walk 1")
    ramp_onto(a, "PLATFORM_4", roof_to=14, L="ISLAND_LEFT", R="BLOCK_GENERIC")
    a.ob("PLATFORM_2", "C", 8.24)
    a.ob("STACKABLE_GENERIC", "R", 8)
    seg("FOR-TREE-HOUSE-WALK", (F,), [a, plain("Tree House Walk 2")], band="mid")


def campsite():
    # Containers left at a campsite: through the open one, round the closed ones.
    a = tile("Campsite 1")
    a.row(-11, "L", L="CONTAINER_O_4", C="CONTAINER_C_4", R="CONTAINER_C_2")
    a.row(8, "L", L="CONTAINER_O_1", C="CONTAINER_C_1", R="CONTAINER_C_1")
    lane = a.route("C")
    b = tile("Campsite 2")
    # On through a long open one in the same lane; the closed one beside it ends first.
    b.row(-6, "L", L="CONTAINER_O_6", C="CONTAINER_C_4")
    b.route(lane)
    seg("FOR-CAMPSITE", (F,), [a, b], band="onward")


def springy_bank():
    # Springboards on the bank throw the runner over boulders.
    a = tile("Springy Bank 1")
    springboard(a, L="ISLAND_LEFT", R="ISLAND_RIGHT")
    seg("FOR-SPRINGY-BANK", (F,), [a, plain("Springy Bank 2")], band="opening")


def ranger_towers():
    # Ranger towers down the valley, with barriers in between.
    a = tile("Ranger Towers 1")
    a.row(-8, "C", L="WATCHTOWER", R="WATCHTOWER")
    a.row(10, "R", L="JUMP_GENERIC_3", C="WATCHTOWER")
    b = tile("Ranger Towers 2")
    b.row(-13, "R", L="WATCHTOWER_COLLAPSE", C="JUMP_GENERIC_DYNAMIC", R="JUMP_GENERIC_2")
    lane = a.route("C")
    b.route(lane)
    seg("FOR-RANGER-TOWERS", (F,), [a, b], band="all")


def ranger_gate():
    # The ranger's gate opens by a switch in the road; the other lanes are fenced off.
    a = tile("Ranger Gate 1")
    a.row(-6, "R", L="STACKABLE_GENERIC", C="BLOCK_GENERIC")
    a.row(10, "R", R=("SLIDING_DOOR_HORI_RIGHT", {"speed": 12, "linked": True, "path": [(4.7, 10)]}),
          L="SLIDING_DOOR", C="SLIDING_DOOR")
    a.switch(len(a.obstacles) - 3, "R", 2)
    a.route("C")
    seg("FOR-RANGER-GATE", (F,), [a, plain("Ranger Gate 2", "R")], band="mid")


def bramble_tunnel():
    # Under the bridge: low branches to duck, then hurdles on the way up.
    a = tile("Bramble Tunnel 1", "Bridge_Under")
    a.row(-8, "C", L="BLOCK_GENERIC", C="SLIDE_GENERIC", R="JUMP_GENERIC_1")
    a.row(10, "R", L="SLIDE_GENERIC", C="BLOCK_GENERIC", R="SLIDE_GENERIC")
    a.route("C")
    b = tile("Bramble Tunnel 2", "Straight_Tall")
    b.row(-13, "R", LCR="FULL_WIDTH_GENERIC")
    b.route("R")
    seg("FOR-BRAMBLE-TUNNEL", (F,), [a, b], band="onward")


for design in (log_hops, fallen_trunks, camper_wall_run, camper_convoy, boulder_slalom, falling_pines, storm,
               downhill_pads, tree_house_walk, campsite, springy_bank, ranger_towers, ranger_gate, bramble_tunnel):
    design()


# ---- the forest at full speed: log jams, rockfalls, timber traffic and storms on the ridge ----

from level_kit import course  # noqa: E402

DRIVE = {"speed": 8, "activation": 70, "idle": "BUS_MOVING", "toward": 4}
ROLL = {"toward": 6, "speed": 6, "activation": 40}
FALL = {"animate": True, "trigger": 45}
ON = {"enable": True, "trigger": 70}


def log_jam():
    # A log jam between rocky banks: down the one channel the rocks leave, over the logs that lie
    # low in it and under those wedged across at head height, hop and duck in turn, the channel
    # shifting over once.
    heaps = dict(L="ISLAND_LEFT", R="ISLAND_RIGHT")
    shifted = dict(L="ISLAND_LEFT", C="ISLAND_CENTRE")
    course("Log Jam", "FOR-LOG-JAM", (F,), "peak", [
        ("Run", [(-11, "C", dict(heaps, C="JUMP_SUB_2")), (8, "C", heaps)]),
        ("Run", [(-12, "C", dict(heaps, C="SLIDE_GENERIC")), (6, "R", dict(shifted, R="JUMP_SUB_1"))]),
        ("Run", [(-10, "R", shifted), (6, "R", dict(shifted, R="SLIDE_GENERIC"))]),
    ], run_out="BLOCK_SUB")


def rockfall():
    # Pines fall and boulders lie two lanes wide: the open lane swings side to side.
    course("Rockfall", "FOR-ROCKFALL", (F,), "brisk", [
        ("Run", [(-10.5, "R", dict(LC="BLOCK_GENERIC_LEFT")), (8, "C", dict(L=("COLLAPSE_GENERIC", FALL), R=("COLLAPSE_GENERIC", FALL)))]),
        ("Run", [(-10, "L", dict(CR="BLOCK_GENERIC_RIGHT")), (8, "L", dict(C=("COLLAPSE_GENERIC", FALL), R="BLOCK_SUB"))]),
    ])


def rolling_logs():
    # Logs roll down the slope at the runner, one lane then the next.
    course("Rolling Logs", "FOR-ROLLING-LOGS", (F,), "fast", [
        ("Run", [(-8, "C", dict(C=("BARREL_ROLLING", ROLL), R="BLOCK_SUB")),
                 (10, "L", dict(C="BLOCK_SUB", R=("BARREL_ROLLING", ROLL)))]),
        ("Run", [(-6, "C", dict(R=("BARREL_ROLLING", ROLL), L="BLOCK_SUB"))]),
    ], run_out="BLOCK_SUB")


def timber_run():
    # Timber lorries come down the forest road in two lanes, a parked camper in the third.
    course("Timber Run", "FOR-TIMBER-RUN", (F,), "top", [
        ("Run", [(-10.5, "R", dict(L=("VEHICLE_LONG_2", DRIVE), C=("VEHICLE_LONG_1", DRIVE))),
                 (10, "C", dict(R="VEHICLE_LONG_SAFE"))]),
        ("Run", [(-8, "L", dict(C=("VEHICLE_LONG_1", DRIVE), R="VEHICLE_LONG_0"))]),
    ], run_out="BLOCK_SUB")


def mudslide():
    # A boost down the slope into mud: the one dry lane, then boulders.
    a = tile("Mudslide 1")
    boost_then_swerve(a, "SPEED_BOOST", at=-16, into="R", L="SPEED_DECREASE", C="SPEED_DECREASE")
    b = tile("Mudslide 2")
    b.row(-4, "R", L="ISLAND_LEFT", C="ISLAND_CENTRE")
    b.route("R")
    seg("FOR-MUDSLIDE", (F,), [a, b, plain("Mudslide 3", "R")], band="mid")


def thicket():
    # The thicket closes in: first from the right, then from both sides, until the path is one
    # lane under a low bough; then it opens out on the right.
    course("Thicket", "FOR-THICKET", (F,), "peak", [
        ("Run", [(-10.5, "L", dict(C="BLOCK_SUB", R="ISLAND_RIGHT")), (8, "C", dict(L="ISLAND_LEFT", R="ISLAND_RIGHT"))]),
        ("Run", [(-10, "C", dict(L="ISLAND_LEFT", C="SLIDE_GENERIC", R="ISLAND_RIGHT")),
                 (8, "R", dict(L="ISLAND_LEFT", C="BLOCK_SUB"))]),
    ], run_out="BLOCK_SUB")


def thunder_ridge():
    # On the ridge the storm strikes ahead in two lanes; logs lie in the third.
    course("Thunder Ridge", "FOR-THUNDER-RIDGE", (F,), "top", [
        ("Run", [(-10.5, "R", dict(L=("LIGHTNING_STRIKE", ON), C=("LIGHTNING_STRIKE", ON), R="JUMP_SUB_2")),
                 (8, "C", dict(L=("LIGHTNING_STRIKE", ON), R="LIGHTNING_STRIKE"))]),
        ("Run", [(-12, "L", dict(L="JUMP_SUB_1", C=("LIGHTNING_STRIKE", ON), R=("LIGHTNING_STRIKE", ON)))]),
    ], run_out="BLOCK_SUB")


def ranger_doors():
    # Two ranger gates, each opened by a switch in its lane.
    a = tile("Ranger Doors 1")
    switch_gate(a, "R", "SLIDING_DOOR_HORI_RIGHT", switch_z=-10, turn=("C", -14))
    b = tile("Ranger Doors 2")
    switch_gate(b, "C", "SLIDING_DOOR_HORI_LEFT", switch_z=-8, turn=("R", -12))
    seg("FOR-RANGER-DOORS", (F,), [a, b], band="mid")


def fire_watch():
    # Fire-watch towers topple one by one; boughs hang between them.
    course("Fire Watch", "FOR-FIRE-WATCH", (F,), "top", [
        ("Run", [(-10.5, "L", dict(L="SLIDE_GENERIC", C=("WATCHTOWER_COLLAPSE", FALL), R="WATCHTOWER")),
                 (8, "C", dict(L="WATCHTOWER", R=("WATCHTOWER_COLLAPSE", FALL)))]),
        ("Run", [(-10, "R", dict(L=("WATCHTOWER_COLLAPSE", FALL), C="WATCHTOWER", R="SLIDE_GENERIC"))]),
    ], run_out="BLOCK_SUB")


def spring_creek():
    # Springs on the creek bank throw the runner over boulders, twice.
    a = tile("Spring Creek 1")
    a.row(-11, "L", L="SPRING", C="BLOCK_SUB", R="ISLAND_RIGHT")
    a.hop("L", -2, "SPRING")
    a.line("C", -19, -17)
    a.shift("C", "L", -17, -13.5)
    a.line("L", 12, 18)
    seg("FOR-SPRING-CREEK", (F,), [a, plain("Spring Creek 2", "L")], band="first")


def rock_steps():
    # Rock steps up the hillside: the low step to hop, the high ones to go round.
    course("Rock Steps", "FOR-ROCK-STEPS", (F,), "top", [
        ("Run", [(-10.5, "C", dict(L="STAIRS_WALL_3", C="STAIRS_WALL_1", R="STAIRS_WALL_2")),
                 (8, "R", dict(L="STAIRS_WALL_2", C="STAIRS_WALL_3"))]),
        ("Run", [(-8, "C", dict(L="STAIRS_WALL_2", R="STAIRS_WALL_1"))]),
    ], run_out="BLOCK_SUB")


def hollow_logs():
    # A long hollow log to run through: once inside, the runner keeps to it, and something waits
    # at the far end of each, a log to hop as it comes out of the first and a bough to duck at the
    # second.
    course("Hollow Logs", "FOR-HOLLOW-LOGS", (F,), "onward", [
        ("Run", [(-10.5, "C", dict(L="CONTAINER_C_4", C="CONTAINER_O_4", R="CONTAINER_C_2")),
                 (10, "C", dict(C="JUMP_SUB_1", R="BLOCK_SUB"))]),
        ("Run", [(-10, "R", dict(L="CONTAINER_C_2", C="CONTAINER_C_4", R="CONTAINER_O_4")),
                 (8, "R", dict(C="BLOCK_SUB", R="SLIDE_GENERIC"))]),
    ], run_out=True)


def river_crossing():
    # Over the river on the bridge: campers parked along it to run on, a log across the way.
    a = tile("River Crossing 1", "Bridge_Over")
    a.ob("WALL_RUNNING_ARROWS_RIGHT", 2.35, -19)
    a.row(-10.5, "C", R="VEHICLE_LONG_WALLRUN", L="VEHICLE_LONG_3")
    a.row(10, "C", C="JUMP_SUB_2")
    a.route("C")
    b = tile("River Crossing 2", "Bridge_Over")
    b.ob("WALL_RUNNING_ARROWS_LEFT", -2.35, -19)
    b.row(-8, "C", L="VEHICLE_LONG_WALLRUN", R="VEHICLE_LONG_2")
    b.route("C")
    seg("FOR-RIVER-CROSSING", (F,), [a, b], band="fast")


def bough_tunnel():
    # Under the old bridge, boughs hang low in two lanes at a time.
    course("Bough Tunnel", "FOR-BOUGH-TUNNEL", (F,), "peak", [
        ("Bridge_Under", [(-10.5, "R", dict(L="SLIDE_GENERIC", C="BLOCK_SUB", R="SLIDE_GENERIC")),
                          (8, "C", dict(L="BLOCK_SUB", C="SLIDE_GENERIC", R="BLOCK_SUB"))]),
        ("Run", [(-8, "L", dict(L="SLIDE_GENERIC", C="SLIDE_GENERIC", R="BLOCK_SUB"))]),
    ], run_out="BLOCK_SUB")


def canopy_run():
    # Up a ramp to a long deck in the canopy, and down before the hollow.
    a = tile("Canopy Run 1")
    ramp_onto(a, "PLATFORM_6", roof_to=14, L="BLOCK_SUB", R="ISLAND_RIGHT")
    b = tile("Canopy Run 2")
    b.row(4, "L", C="BLOCK_SUB", R="BLOCK_SUB")
    b.route("C")
    seg("FOR-CANOPY-RUN", (F,), [a, b], band="mid")


def root_tangle():
    # Old roots across the path: hop the low ones, step round the boulders, duck the roots that
    # arch at head height, in that turn, a lane further over each time.
    course("Root Tangle", "FOR-ROOT-TANGLE", (F,), "peak", [
        ("Run", [(-10.5, "C", dict(L="BLOCK_GENERIC", C="JUMP_SUB_1", R="SLIDE_GENERIC")),
                 (8, "R", dict(L="JUMP_SUB_2", C="BLOCK_GENERIC"))]),
        ("Run", [(-10, "R", dict(L="BLOCK_GENERIC", C="JUMP_SUB_2", R="SLIDE_GENERIC")),
                 (8, "R", dict(L="SLIDE_GENERIC", C="BLOCK_GENERIC", R="JUMP_SUB_1"))]),
        ("Run", [(-8, "C", dict(L="JUMP_SUB_1", R="BLOCK_GENERIC"))]),
    ], run_out="BLOCK_SUB")


def rope_bridge():
    # Over the gorge on the rope bridge: its ropes keep the runner to the middle, over the missing
    # planks and under the sagging ropes, and off the bridge round the posts at its far end.
    def ropes(t):
        t.ob("RAILING_SIDE_9", -0.75, -19.98)
        t.ob("RAILING_SIDE_9", 0.75, -19.98)
    course("Rope Bridge", "FOR-ROPE-BRIDGE", (F,), "fast", [
        ("Bridge_Over", [(-10.5, "C", dict(C="JUMP_SUB_2"))], ropes),
        ("Bridge_Over", [(-10, "C", dict(C="SLIDE_GENERIC")), (8, "C", dict(C="JUMP_SUB_1"))], ropes),
        ("Bridge_Over", [(-8, "L", dict(C="BLOCK_SUB", R="BLOCK_SUB"))]),
    ], run_out="BLOCK_SUB")


for design in (log_jam, rockfall, rolling_logs, timber_run, mudslide, thicket, thunder_ridge, ranger_doors, fire_watch,
               spring_creek, rock_steps, hollow_logs, river_crossing, bough_tunnel, canopy_run,
               root_tangle, rope_bridge):
    design()


def gateways():
    # The park's gateway on the forest road: a fallen trunk after it, or stumps to weave past.
    # Both are quiet ways in, gone before the run's second minute.
    gateway("Park Gate", "FOR-PARK-GATE", (F,), "Park Gate Trunk",
            [(-13, "C", dict(LCR="FULL_WIDTH_GENERIC"))]).band = "opening"
    gateway("Trail Gate", "FOR-TRAIL-GATE", (F,), "Trail Gate Stumps",
            [(-8, "C", dict(L="BLOCK_SUB", R="BLOCK_SUB")), (10, "R", dict(L="BLOCK_SUB", C="BLOCK_SUB"))]).band = "first"


gateways()
