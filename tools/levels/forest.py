"""The forest: fallen logs and boulders, camper vans on the forest road, tree-house walkways,
storms, springy banks and a ranger's checkpoint."""

from level_kit import F, TOP_Y, plain, seg, tile

ROOF = TOP_Y + 0.5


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
    seg("FOR-LOG-HOPS", (F,), t + [plain("Log Hops 4", cur)], band="slow")


def fallen_trunks():
    # Whole trunks right across the path, and a low bough to duck.
    a = tile("Fallen Trunks 1")
    a.row(-8, "C", LCR="FULL_WIDTH_SUB")
    a.row(10, "L", C="BLOCK_SUB", R="BLOCK_SUB")
    a.route("C")
    seg("FOR-FALLEN-TRUNKS", (F,), [a, plain("Fallen Trunks 2")], band="all")


def camper_wall_run():
    # Camper vans parked nose to tail over the river bridge: run along their sides.
    a = tile("Camper Wall Run 1", "Bridge_Over")
    a.ob("WALL_RUNNING_ARROWS_LEFT", -2.35, -19)
    a.row(-11, "C", L="VEHICLE_LONG_WALLRUN", R="VEHICLE_LONG_4")
    a.row(8, "C", C="JUMP_GENERIC_1")
    a.route("C")
    seg("FOR-CAMPER-WALL-RUN", (F,), [a, plain("Camper Wall Run 2")], band="all")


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
    seg("FOR-CAMPER-CONVOY", (F,), [a, b], band="fast")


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
    seg("FOR-FALLING-PINES", (F,), [a, plain("Falling Pines 2", "R")], band="fast")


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
    seg("FOR-STORM", (F,), [a, b], band="fast")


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
    a.row(-11, "C", C="RAMP_HIGH", L="ISLAND_LEFT", R="BLOCK_GENERIC")
    a.ob("PLATFORM_4", "C", -5)
    a.ob("PLATFORM_2", "C", 8.24)
    a.ob("STACKABLE_GENERIC", "R", 8)
    a.line("C", -19, -12)
    a.line("C", -11, -5, dy=TOP_Y)
    a.line("C", -4, 14, y=ROOF)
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
    seg("FOR-CAMPSITE", (F,), [a, b], band="all")


def springy_bank():
    # Springboards on the bank throw the runner over boulders.
    a = tile("Springy Bank 1")
    a.row(-11, "C", C="SPRING", L="ISLAND_LEFT", R="ISLAND_RIGHT")
    a.hop("C", -2, "SPRING")
    a.line("C", -19, -12)
    a.line("C", 12, 18)
    seg("FOR-SPRINGY-BANK", (F,), [a, plain("Springy Bank 2")], band="early")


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
    seg("FOR-BRAMBLE-TUNNEL", (F,), [a, b], band="fast")


for design in (log_hops, fallen_trunks, camper_wall_run, camper_convoy, boulder_slalom, falling_pines, storm,
               downhill_pads, tree_house_walk, campsite, springy_bank, ranger_towers, ranger_gate, bramble_tunnel):
    design()
