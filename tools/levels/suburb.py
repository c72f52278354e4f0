"""The suburb: streets of parked and moving traffic, lorry roofs, rooftops with their chimneys,
eaves and railings, porches, garden fences and a container depot."""

from level_kit import S, gateway, plain, ramp_onto, seg, springboard, switch_gate, tile


def oncoming_lorries():
    # Lorries drive at the runner down the side lanes (rows counted from where they stop).
    move = {"speed": 8, "activation": 70, "idle": "BUS_MOVING", "toward": 6}
    a = tile("Oncoming Lorries 1")
    a.row(-8, "C", L=("VEHICLE_LONG_2", move), R="VEHICLE_CAR_1")
    a.row(10, "R", L=("VEHICLE_CAR_1", dict(move, toward=4, idle="CAR")), C="VEHICLE_VAN_1")
    lane = a.route("C")
    b = tile("Oncoming Lorries 2")
    b.row(-8, "L", R=("VEHICLE_LONG_3", move), C="VEHICLE_VAN_1")
    b.route(lane)
    seg("SUB-ONCOMING-LORRIES", (S,), [a, b], band="brisk")


def parked_cars():
    a = tile("Parked Cars 1")
    a.row(-8, "L", C="VEHICLE_CAR_1", R="VEHICLE_CAR_1")
    a.row(8.5, "C", L="VEHICLE_VAN_1")
    b = tile("Parked Cars 2")
    b.row(-10, "R", L="VEHICLE_CAR_1", C="VEHICLE_CAR_1")
    a.route("C")
    b.route("C")
    b.pickup("Random", "R", 16, global_chance=True)
    seg("SUB-PARKED-CARS", (S,), [a, b], band="opening")


def lorry_rooftops():
    # Up a ramp onto a lorry, along its roof and down at the end, lorries beside it all the way.
    a = tile("Lorry Rooftops 1")
    # The lorry turned round, so that the ramp meets its box and not its lower cab, which a slow
    # runner came down on and then ran into the box.
    ramp_onto(a, "VEHICLE_LONG_4", roof_to=9, yaw=180.0, L="VEHICLE_LONG_6", R="VEHICLE_LONG_6")
    b = plain("Lorry Rooftops 2")
    seg("SUB-LORRY-ROOFTOPS", (S,), [a, b], band="mid")


def rooftop_run():
    # Over the roofs: ridges to hop, washing lines to slide and a parapet right across.
    a = tile("Rooftop Run 1", "Straight_Raised")
    a.row(-11, "C", C="ROOF_JUMP_1", L="ROOF_JUMP_2", R="ROOF_BLOCK")
    a.row(13.5, "L", C="ROOF_SLIDE", L="ROOF_SLIDE", R="ROOF_BLOCK")
    b = tile("Rooftop Run 2", "Straight_Raised")
    b.row(-9.5, "L", LCR="ROOF_3_LANE")
    lane = a.route("C")
    lane = b.route(lane)
    # The landing from the parapet comes late at speed: a plain stretch of roof before the next
    # segment.
    seg("SUB-ROOFTOP-RUN", (S,), [a, b, plain("Rooftop Run 3", lane, "Straight_Raised")], band="mid")


def chimney_stacks():
    a = tile("Chimney Stacks 1", "Straight_Raised")
    a.row(-8, "C", L="ROOF_BLOCK_LEFT", R="ROOF_BLOCK_RIGHT")
    a.row(10, "R", L="ROOF_BLOCK", C="ROOF_BLOCK_CENTRE")
    b = tile("Chimney Stacks 2", "Straight_Raised")
    b.row(-6, "C", L="ROOF_BLOCK_LEFT", R="ROOF_BLOCK_RIGHT")
    lane = a.route("C")
    b.route(lane)
    seg("SUB-CHIMNEY-STACKS", (S,), [a, b], band="onward")


def dormer_eaves():
    # Dormer windows stick out at head height: slide under them.
    a = tile("Dormer Eaves 1", "Straight_Raised")
    a.row(-8, "C", C="ROOF_STICK_OUT_BIT", L="ROOF_BLOCK_LEFT", R="ROOF_BLOCK_RIGHT")
    a.row(10, "C", LCR="ROOF_STICK_OUT_BIT_3LANE")
    b = tile("Dormer Eaves 2", "Straight_Raised")
    b.row(-8, "C", LCR="ROOF_STICK_OUT_BIT_3LANE_DOUBLE")
    a.route("C")
    b.route("C")
    seg("SUB-DORMER-EAVES", (S,), [a, b], band="first")


def front_doors():
    # Front doors swing open as the runner passes the porches; the path keeps to the pavement.
    a = tile("Front Doors 1")
    # A parked car and a block stand in the lanes beside the path: nothing to jump, so that the
    # one tile ends on the ground.
    a.row(-6, "C", L=("SUBURB_DOOR", {"animate": True, "trigger": 30}), R="VEHICLE_CAR_1")
    a.row(10.5, "R", L=("SUBURB_DOOR", {"animate": True, "trigger": 30}), C="BLOCK_GENERIC")
    a.route("C")
    seg("SUB-FRONT-DOORS", (S,), [a], band="second")


def garden_railings():
    # Low garden fences to hop, with side railings between the lanes that keep the runner in.
    a = tile("Garden Railings 1")
    a.ob("RAILING_SIDE_4", -0.75, -12)
    a.ob("RAILING_SIDE_2", 0.75, 4)
    a.row(-6, "C", C="RAILING_FRONT_1", R="VEHICLE_CAR_1")
    a.row(14, "L", CR="RAILING_FRONT_2")
    b = tile("Garden Railings 2")
    b.row(8, "C", LCR="RAILING_FRONT_3")  # after the landing from a late jump over the last fence
    b.ob("RAILING_SIDE_1", -0.75, 6)
    b.ob("RAILING_SIDE_3", 0.75, 6)
    lane = a.route("C")
    lane = b.route(lane)
    # The landing from the last fence comes late at speed: a plain run-out before the next segment.
    seg("SUB-GARDEN-RAILINGS", (S,), [a, b, plain("Garden Railings 3", lane)], band="opening")


def long_fences():
    # A lane walled in by long side railings: the runner has to be in it before they start.
    a = tile("Long Fences 1")
    a.ob("RAILING_SIDE_9", -0.75, -19.98)
    a.ob("RAILING_SIDE_9", 0.75, -19.98)
    a.row(-6, "C", L="VEHICLE_LONG_3", R="JUMP_GENERIC_1")
    a.row(12, "C", C="JUMP_GENERIC_2", R="VEHICLE_CAR_1")
    b = tile("Long Fences 2")
    b.ob("RAILING_SIDE_8", -0.75, -19.9)
    b.ob("RAILING_SIDE_7", 0.75, -19.9)
    b.ob("RAILING_SIDE_6", 2.25, -14)
    b.ob("RAILING_SIDE_5", -2.25, -12)
    b.row(0, "C", L="VEHICLE_CAR_1", R="VEHICLE_CAR_1")
    a.route("C")
    b.route("C")
    seg("SUB-LONG-FENCES", (S,), [a, b], band="onward")


def porch_steps():
    a = tile("Porch Steps 1")
    a.row(-8, "C", C="STAIRS_WALL_1", L="STAIRS_WALL_2", R="STAIRS_WALL_3")
    a.row(10, "L", C="STAIRS_WALL_3", R="STAIRS_WALL_2")
    lane = a.route("C")
    seg("SUB-PORCH-STEPS", (S,), [a, plain("Porch Steps 2", lane)], band="first")


def wall_run_alley():
    # Wall-run lorries on both sides of a centre lane of slide bars: run the walls for coins or
    # slide down the middle.
    a = tile("Wall Run Alley 1")
    a.ob("WALL_RUNNING_ARROWS_LEFT", -2.35, -19)
    a.ob("WALL_RUNNING_ARROWS_RIGHT", 2.35, -19)
    a.row(-11, "C", L="VEHICLE_LONG_WALLRUN", R="VEHICLE_LONG_WALLRUN")
    a.row(6, "C", C="SLIDE_GENERIC")
    a.route("C")
    a.line("C", -10, 2, y=1.6)
    # The slide under the last bar lasts past the tile: a plain run-out before the next segment.
    seg("SUB-WALL-RUN-ALLEY", (S,), [a, plain("Wall Run Alley 2")], band="first")


def traffic_jam():
    # The jam stands still in the side lanes; the bus lane down the middle is free, with boost pads
    # in it, until a bus stands at its stop: ride the boosts, then out into the jam's gaps in time.
    a = tile("Traffic Jam 1")
    a.ob("SPEED_BOOST", "C", -18)
    a.row(-9.6, "C", L="VEHICLE_LONG_2", R="VEHICLE_LONG_3")
    a.row(10.4, "C", L="VEHICLE_CAR_1", R="VEHICLE_VAN_1")
    b = tile("Traffic Jam 2")
    b.ob("SPEED_BOOST", "C", -18)
    b.row(-9.5, "L", C="VEHICLE_LONG_1", R="VEHICLE_VAN_1")
    b.row(10.5, "R", L="VEHICLE_CAR_1", C="VEHICLE_CAR_1")
    lane = a.route("C")
    lane = b.route(lane)
    # At boosted speed the last swerve needs room before the next segment.
    seg("SUB-TRAFFIC-JAM", (S,), [a, b, plain("Traffic Jam 3", lane)], band="climb")


def long_haul():
    # Long lorries parked two abreast, the gap beside them on one side of the street and then the
    # other: round the pair, over the hurdle waiting in the gap, and out round the kerb's bollard.
    a = tile("Long Haul 1")
    a.row(-11, "R", L="VEHICLE_LONG_5", C="VEHICLE_LONG_3")
    a.row(10, "R", R="JUMP_GENERIC_1")
    b = tile("Long Haul 2")
    b.row(-13, "R", L="VEHICLE_LONG_7", C="VEHICLE_LONG_3")
    b.row(10, "C", R="BLOCK_GENERIC")
    lane = a.route("C")
    b.route(lane)
    seg("SUB-LONG-HAUL", (S,), [a, b], band="brisk")


def delivery_vans():
    # The delivery vans stand at the kerb with their parcels set out in the road beside them: the
    # runner hops the parcels down the lane next to the vans and steps out round the van that stops
    # across two lanes.
    a = tile("Delivery Vans 1")
    a.row(-10.5, "C", L="VEHICLE_VAN_1", C="JUMP_SUB_1")
    a.row(8, "R", L="VEHICLE_VAN_1", C="VEHICLE_VAN_1")
    b = tile("Delivery Vans 2")
    b.row(-12, "C", C="JUMP_SUB_2", R="VEHICLE_VAN_1")
    b.row(8, "C", L="VEHICLE_VAN_1", R="VEHICLE_VAN_1")
    lane = a.route("C")
    lane = b.route(lane)
    b.pickup("Random", "C", 16, global_chance=True)
    # the last parcel is hopped late in its tile: the street runs on clear after it
    seg("SUB-DELIVERY-VANS", (S,), [a, b, plain("Delivery Vans 3", lane)], band="onward")


def car_pulls_out():
    # A car pulls out from the kerb into the left lane as the runner comes: the coins are
    # already elsewhere.
    a = tile("Car Pulls Out 1")
    a.row(-7, "C", L=("VEHICLE_CAR_1", {"pull_from": -3.2, "speed": 3, "activation": 60, "idle": "CAR"}))
    a.route("C")
    a.row(9, "C", R="VEHICLE_CAR_1")
    seg("SUB-CAR-PULLS-OUT", (S,), [a], band="second")


def container_depot():
    # The depot's containers stand in rows on the quay: up the loading ramp onto the
    # row in the middle, along its roof and down at the end, closed containers beside it all the
    # way and a crane's load waiting on the quay after it.
    a = tile("Container Depot 1")
    ramp_onto(a, "CONTAINER_C_4", roof_to=8, L="CONTAINER_C_6", R="CONTAINER_C_4")
    b = tile("Container Depot 2")
    b.row(-8, "L", C="BLOCK_GENERIC", R="CONTAINER_C_2")
    b.row(8, "C", L="CONTAINER_C_1", R="CONTAINER_C_1")
    b.route("C")
    seg("SUB-CONTAINER-DEPOT", (S,), [a, b], band="onward")


def platform_walk():
    # Up onto a long deck, across a hidden walkway to a short one, and down again. Walls beside
    # the ramp send every lane up it: a runner left beside the decks could step back in only
    # under them.
    a = tile("Platform Walk 1")
    ramp_onto(a, "PLATFORM_4", roof_to=14, L="BLOCK_GENERIC", R="BLOCK_GENERIC")
    a.ob("PLATFORM_1_INVISIBLE", "C", 8.24)
    a.ob("PLATFORM_1", "C", 11.58)
    b = tile("Platform Walk 2")
    b.ob("PLATFORM_2", "R", -14)
    b.row(-13, "C", L="JUMP_GENERIC_1", R="BLOCK_GENERIC")
    b.route("C")
    seg("SUB-PLATFORM-WALK", (S,), [a, b], band="mid")


def ramp_hops():
    # Low and middle ramps throw the runner over parked cars.
    a = tile("Ramp Hops 1")
    a.row(-11, "C", C="RAMP_LOW", L="VEHICLE_VAN_1")
    a.row(5, "R", R="RAMP_MID", C="VEHICLE_CAR_1", L="VEHICLE_CAR_1")
    a.line("C", -19, -12)
    a.line("C", -11, -5, dy=1.0)
    a.shift("C", "R", -4, 2, y=1.0)
    a.line("R", 5, 11, dy=1.8)
    a.hop("R", 15)
    seg("SUB-RAMP-HOPS", (S,), [a, plain("Ramp Hops 2", "R")], band="opening")


for design in (oncoming_lorries, parked_cars, lorry_rooftops, rooftop_run, chimney_stacks, dormer_eaves,
               front_doors, garden_railings, long_fences, porch_steps, wall_run_alley, traffic_jam, long_haul,
               delivery_vans, car_pulls_out, container_depot, platform_walk, ramp_hops):
    design()


# ---- the suburb at full speed: rush-hour traffic, bin day, roofs and porches ----

from level_kit import course  # noqa: E402

DRIVE = {"speed": 8, "activation": 70, "idle": "BUS_MOVING", "toward": 6}
PULL = {"speed": 3, "activation": 60, "idle": "CAR"}


def rush_hour():
    # Rush hour: cars nose out of both kerbs at once and close in on the runner, who holds the
    # middle until a car comes at it down the middle and it has to break for the kerb they left.
    course("Rush Hour", "SUB-RUSH-HOUR", (S,), "peak", [
        ("Run", [(-10.5, "C", dict(L=("VEHICLE_CAR_1", dict(PULL, pull_from=-3.2)),
                                   R=("VEHICLE_CAR_1", dict(PULL, pull_from=3.2)))),
                 (8, "R", dict(L=("VEHICLE_CAR_1", dict(PULL, pull_from=-3.2)),
                               C=("VEHICLE_CAR_1", dict(DRIVE, toward=4, idle="CAR"))))]),
        ("Run", [(-8, "C", dict(L=("VEHICLE_CAR_1", dict(PULL, pull_from=-3.2)),
                                R=("VEHICLE_CAR_1", dict(PULL, pull_from=3.2)))),
                 (10, "L", dict(C=("VEHICLE_CAR_1", dict(DRIVE, toward=4, idle="CAR")), R="VEHICLE_VAN_1"))]),
    ], run_out="VEHICLE_CAR_1")


def school_run():
    # Outside the school the minibuses wait at both kerbs: down the middle between them, over the
    # crossing's fences and under its banners, one after the other, with no lane to step into.
    walls = dict(L="VEHICLE_VAN_1", R="VEHICLE_VAN_1")
    cars = dict(L="VEHICLE_CAR_1", R="VEHICLE_CAR_1")
    course("School Run", "SUB-SCHOOL-RUN", (S,), "peak", [
        ("Run", [(-11, "C", dict(walls, C="RAILING_FRONT_1")), (8, "C", cars)]),
        ("Run", [(-12, "C", dict(walls, C="SLIDE_GENERIC")), (6, "C", dict(cars, C="RAILING_FRONT_1"))]),
        ("Run", [(-10, "C", walls), (6, "C", dict(cars, C="SLIDE_GENERIC"))]),
    ], run_out="VEHICLE_CAR_1")


def bin_day():
    # Wheelie bins out on the kerb to hop, vans parked beside them.
    course("Bin Day", "SUB-BIN-DAY", (S,), "peak", [
        ("Run", [(-10.5, "C", dict(C="JUMP_SUB_1", L="VEHICLE_VAN_1")),
                 (8, "R", dict(L="JUMP_SUB_2", C="BLOCK_SUB", R="JUMP_SUB_3"))]),
        ("Run", [(-12, "R", dict(L="VEHICLE_VAN_1", C="VEHICLE_VAN_1")),
                 (6, "C", dict(L="JUMP_SUB_2", C="JUMP_SUB_1", R="BLOCK_SUB"))]),
    ], run_out="VEHICLE_CAR_1")


def rooftop_chase():
    # Over the roofs at speed: ridges, washing lines and chimneys, two to a roof.
    course("Rooftop Chase", "SUB-ROOFTOP-CHASE", (S,), "peak", [
        ("Straight_Raised", [(-10.5, "C", dict(C="ROOF_SLIDE", L="ROOF_BLOCK_LEFT", R="ROOF_BLOCK_RIGHT")),
                             (8, "L", dict(L="ROOF_JUMP_2", C="ROOF_BLOCK_CENTRE", R="ROOF_BLOCK"))]),
        ("Straight_Raised", [(-6, "C", dict(L="ROOF_BLOCK_LEFT", C="ROOF_JUMP_1", R="ROOF_SLIDE"))]),
    ], run_out="ROOF_BLOCK")


def roadworks():
    # A contraflow through the roadworks: the traffic comes at the runner in two lanes, and the
    # third is coned off, with the works' own scaffold bar and planks in it; then the contraflow
    # changes sides.
    car = ("VEHICLE_CAR_1", dict(DRIVE, toward=4, idle="CAR"))
    van = ("VEHICLE_VAN_1", dict(DRIVE, toward=4, idle="CAR"))
    course("Roadworks", "SUB-ROADWORKS", (S,), "brisk", [
        ("Run", [(-10.5, "R", dict(L=car, C=van)), (8, "R", dict(L=car, C="BLOCK_SUB", R="SLIDE_GENERIC"))]),
        ("Run", [(-10, "R", dict(C=car, R="JUMP_SUB_1")), (8, "L", dict(C=van, R="BLOCK_SUB"))]),
        ("Run", [(-8, "L", dict(C=car, R=van)), (10, "C", dict(L="BLOCK_SUB", R="BLOCK_SUB"))]),
    ])


def hedge_rows():
    # Wheelie bins roll down the garden paths between the hedges: hop each as it comes, the path
    # moving over a garden between them.
    roll = ("BARREL_ROLLING", {"toward": 6, "speed": 6, "activation": 40})
    course("Hedge Rows", "SUB-HEDGE-ROWS", (S,), "climb", [
        ("Run", [(-10.5, "C", dict(L="ISLAND_LEFT", C=roll, R="ISLAND_RIGHT")),
                 (8, "R", dict(L="ISLAND_LEFT", C="ISLAND_CENTRE"))]),
        ("Run", [(-8, "R", dict(L="ISLAND_LEFT", C="ISLAND_CENTRE", R=roll)), (12, "C", dict(L="ISLAND_LEFT", R="ISLAND_RIGHT"))]),
    ], run_out="VEHICLE_CAR_1")


def spring_gardens():
    # Springboards in the front gardens throw the runner over parked cars. Only in the first
    # half-minute: faster, the flight would come down among the cars of the next garden.
    a = tile("Spring Gardens 1")
    springboard(a, L="VEHICLE_CAR_1", R="VEHICLE_VAN_1")
    b = tile("Spring Gardens 2")
    b.row(-6, "R", L="VEHICLE_CAR_1", C="VEHICLE_CAR_1")
    b.route("C")
    seg("SUB-SPRING-GARDENS", (S,), [a, b], band="opening")


def stairwells():
    # A stairwell walled in by railings: the steps inside it rise, a low one to hop and a high one
    # at its head; the railings end after the low step, so that the runner steps out in time.
    course("Stairwells", "SUB-STAIRWELLS", (S,), "top", [
        ("Run", [(-10.5, "C", dict(C="STAIRS_WALL_1", L="VEHICLE_VAN_1", R="VEHICLE_VAN_1")),
                 (10, "R", dict(C="STAIRS_WALL_3", L="STAIRS_WALL_2"))], _stairwell_rails),
        ("Run", [(-8, "R", dict(R="STAIRS_WALL_1", L="STAIRS_WALL_3", C="STAIRS_WALL_2")),
                 (10, "L", dict(R="STAIRS_WALL_3", C="STAIRS_WALL_2"))]),
    ], run_out="VEHICLE_CAR_1")


def _stairwell_rails(t):
    t.ob("RAILING_SIDE_3", -0.75, -16)
    t.ob("RAILING_SIDE_3", 0.75, -16)


def lorry_convoy_roof():
    # Up a ramp onto a lorry, along its roof, and down between two more.
    a = tile("Convoy Roof 1")
    ramp_onto(a, "VEHICLE_LONG_3", roof_to=6, yaw=180.0, L="VEHICLE_LONG_7", R="VEHICLE_LONG_5")
    b = tile("Convoy Roof 2")
    b.row(-2, "C", L="VEHICLE_LONG_2", R="VEHICLE_CAR_1")
    b.route("C")
    seg("SUB-CONVOY-ROOF", (S,), [a, b], band="mid")


def road_signs():
    # The signs at a junction hang at three heights: a low one to hop, a hanging one to duck and
    # a tall one to go round, one of each right across every row, in a new order each time; a hop
    # waits until the runner is down from the last one, and up from the last duck.
    course("Road Signs", "SUB-ROAD-SIGNS", (S,), "brisk", [
        ("Run", [(-10.5, "C", dict(L="BLOCK_SUB", C="JUMP_SUB_1", R="SLIDE_GENERIC"))]),
        ("Run", [(-12, "R", dict(L="JUMP_SUB_2", C="BLOCK_SUB", R="SLIDE_GENERIC")),
                 (8, "C", dict(L="BLOCK_SUB", C="SLIDE_GENERIC", R="JUMP_SUB_3"))]),
        ("Run", [(-2, "L", dict(L="JUMP_SUB_1", C="BLOCK_SUB", R="SLIDE_GENERIC"))]),
    ], run_out="BLOCK_SUB")


def porch_doors():
    # Doors fly open on the porches, steps below them to hop.
    door = ("SUBURB_DOOR", {"animate": True, "trigger": 30})
    course("Porch Doors", "SUB-PORCH-DOORS", (S,), "top", [
        ("Run", [(-10.5, "C", dict(L=door, C="STAIRS_WALL_1", R=door)), (8, "R", dict(L=door, C="VEHICLE_CAR_1"))]),
        ("Run", [(-8, "C", dict(L=door, R="STAIRS_WALL_2"))]),
    ], run_out="VEHICLE_CAR_1")


def bin_lorry():
    # The bin lorry comes down the street at the runner while the bins stand out at the kerbs: out
    # of its way, over the bins at the kerb as it passes, and over to the other kerb for the next.
    lorry = ("VEHICLE_LONG_1", dict(DRIVE, toward=6))
    course("Bin Lorry", "SUB-BIN-LORRY", (S,), "peak", [
        ("Run", [(-10.5, "L", dict(C=lorry, R="JUMP_SUB_2")), (8, "L", dict(L="JUMP_SUB_1", C="JUMP_SUB_3", R="BLOCK_SUB"))]),
        ("Run", [(-10, "C", dict(L="VEHICLE_VAN_1", R=lorry)), (8, "C", dict(L="BLOCK_SUB", C="JUMP_SUB_2", R="JUMP_SUB_1"))]),
        ("Run", [(-8, "R", dict(L=lorry, C="VEHICLE_CAR_1")), (10, "R", dict(C="JUMP_SUB_1", R="JUMP_SUB_3", L="BLOCK_SUB"))]),
    ], run_out="VEHICLE_CAR_1")


def scaffolding():
    # Scaffolding down the house fronts, one lane of it at a time: its boards to duck under in the
    # lane beneath it, its poles to keep out of in the other two, the scaffold moving a lane over at
    # every house.
    poles = "BLOCK_SUB"
    course("Scaffolding", "SUB-SCAFFOLDING", (S,), "peak", [
        ("Run", [(-10.5, "L", dict(L="SLIDE_GENERIC", C=poles, R=poles)), (8, "C", dict(L=poles, C="SLIDE_GENERIC", R=poles))]),
        ("Run", [(-10, "R", dict(L=poles, C=poles, R="SLIDE_GENERIC")), (8, "C", dict(L=poles, C="SLIDE_GENERIC", R=poles))]),
        ("Run", [(-10, "L", dict(L="SLIDE_GENERIC", C=poles, R=poles))]),
    ], run_out=poles)


def moving_day():
    # Moving day: the removal lorries stand at the kerb, rolled carpets roll down the ramps at the
    # runner, and the furniture waits on the pavement.
    roll = ("BARREL_ROLLING", {"toward": 6, "speed": 6, "activation": 40})
    course("Moving Day", "SUB-MOVING-DAY", (S,), "peak", [
        ("Run", [(-10.5, "C", dict(L="VEHICLE_LONG_1", C=roll, R="BLOCK_SUB")), (8, "R", dict(L="VEHICLE_LONG_2", C="BLOCK_SUB"))]),
        ("Run", [(-10, "R", dict(L="VEHICLE_LONG_1", C="VEHICLE_VAN_1", R=roll)), (8, "C", dict(L="JUMP_SUB_3", R="BLOCK_SUB"))]),
        ("Run", [(-8, "C", dict(L="BLOCK_SUB", C=roll, R="VEHICLE_VAN_1"))]),
    ], run_out="BLOCK_SUB")


for design in (rush_hour, school_run, bin_day, rooftop_chase, roadworks, hedge_rows, spring_gardens, stairwells,
               lorry_convoy_roof, road_signs, porch_doors, bin_lorry, scaffolding, moving_day):
    design()


def gateways():
    # The estate's gateway, passed on the way in: a welcome kerb after it, or a close of parked cars.
    # Both are quiet ways in, gone before the run's second minute.
    gateway("Estate Gate", "SUB-ESTATE-GATE", (S,), "Estate Gate Kerb",
            [(-13, "C", dict(LCR="FULL_WIDTH_SUB"))]).band = "opening"
    # The close behind its gate: the gate is shut right across but for the one leaf that the
    # switch in the road opens.
    a = plain("Close Gate", type_="Entrance", variation=0)
    b = tile("Close Gate Switch")
    switch_gate(b, "R", "SLIDING_DOOR_HORI_RIGHT", switch_z=-10, turn=("C", -14))
    seg("SUB-CLOSE-GATE", (S,), [a, b], band="first")


gateways()
