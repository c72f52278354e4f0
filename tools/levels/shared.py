"""Segments of all three themes: ideas built from the themed generic kinds (each theme dresses
them in its own models), and each theme's exits, entrances, portal gates, portal sections, mega
ramps and flights."""

import math

from level_kit import ALL3, ORDER, A, F, PIPE_STRAIGHT, S, gateway, plain, seg, spring_over_wall, tile

# ---- main segments shared by the three themes ----------------------------------------------


def warm_up():
    # Two jumps and a step aside: what every run starts with.
    a = tile("Warm Up 1")
    a.row(-6, "C", C="JUMP_GENERIC_1")
    a.row(12, "L", C="BLOCK_GENERIC")
    a.route("C")
    a.pickup("Random", "L", 18, global_chance=True)
    b = tile("Warm Up 2")
    b.row(-4, "L", L="JUMP_GENERIC_2", R="BLOCK_GENERIC")
    lane = b.route("L")
    seg("ALL-WARM-UP", ALL3, [a, b, plain("Warm Up 3", lane)], band="opening")


def slalom():
    # Two-lane gates that swing in from the kerb as the runner comes, one side and then the
    # other: the track looks open until they move, and the way through is the side they leave.
    t = []
    for i, (wall, start, go) in enumerate((("CR", 3.0, "L"), ("LC", -3.0, "R"), ("CR", 3.0, "L"),
                                           ("LC", -3.0, "R"))):
        k = "BLOCK_GENERIC_RIGHT" if wall == "CR" else "BLOCK_GENERIC_LEFT"
        x = tile("Slalom %d" % (i + 1))
        x.row(-8 if i % 2 == 0 else -6, go, **{wall: (k, {"pull_from": start, "speed": 4, "activation": 50})})
        t.append(x)
    lane = "C"
    for x in t:
        lane = x.route(lane)
    seg("ALL-SLALOM", ALL3, t, band="onward")


def over_and_under():
    # Over, under, over: right across the road, one a tile, a hurdle, then bars in every lane,
    # then a hurdle again. No lane is better than another; only the timing counts. Each comes a
    # little earlier in its tile, so that the last landing comes well before the segment's end.
    a = tile("Over And Under 1")
    a.row(-11, "C", LCR="FULL_WIDTH_GENERIC")
    b = tile("Over And Under 2")
    b.row(-4, "C", L="SLIDE_GENERIC", C="SLIDE_GENERIC", R="SLIDE_GENERIC")
    c = tile("Over And Under 3")
    c.row(-14, "C", LCR="FULL_WIDTH_GENERIC")
    for x in (a, b, c):
        x.route("C")
    b.pickup("Random", "C", 14, global_chance=True)
    seg("ALL-OVER-AND-UNDER", ALL3, [a, b, c], band="slow")


def limbo():
    # A fenced alley: walls turn the runner into the middle, rails close it in on both sides,
    # and bars come at a beat, one slide after another, until the alley opens again.
    a = tile("Limbo 1")
    a.row(-8, "C", L="BLOCK_GENERIC", R="BLOCK_GENERIC")
    # The rails start beside the walls and run to the tile's end, meeting the next tile's: no
    # opening into a side lane, where a step out would meet the rail's end.
    a.ob("RAILING_SIDE_6", -0.75, -6.64)
    a.ob("RAILING_SIDE_6", 0.75, -6.64)
    a.row(12, "C", C="SLIDE_GENERIC")
    b = tile("Limbo 2")
    b.ob("RAILING_SIDE_9", -0.75, -19.98)
    b.ob("RAILING_SIDE_9", 0.75, -19.98)
    b.row(-6, "C", C="SLIDE_GENERIC")
    b.row(12, "C", C="SLIDE_GENERIC")
    # the alley's far end: the last bar between two walls
    c = tile("Limbo 3")
    c.row(-8, "C", L="BLOCK_GENERIC", C="SLIDE_GENERIC", R="BLOCK_GENERIC")
    for x in (a, b, c):
        x.route("C")
    seg("ALL-LIMBO", ALL3, [a, b, c], band="onward")


def island_corridors():
    # Forks: a long island splits the road, and the two ways round it ask different moves, a hurdle
    # on one side and a bar on the other; islands on both sides then bring the ways together in the
    # middle, and the next fork asks them the other way round. The coins take the bar each time.
    a = tile("Island Corridors 1")
    a.row(-10, "R", L="JUMP_GENERIC_1", C="ISLAND_CENTRE", R="SLIDE_GENERIC")
    a.row(8, "C", L="ISLAND_LEFT", R="ISLAND_RIGHT")
    b = tile("Island Corridors 2")
    b.row(-8, "L", L="SLIDE_GENERIC", C="ISLAND_CENTRE", R="JUMP_GENERIC_1")
    lane = a.route("C")
    lane = b.route(lane)
    # The slide under the last bar lasts past its island: a plain run-out before the next one.
    seg("ALL-ISLAND-CORRIDORS", ALL3, [a, b, plain("Island Corridors 3", lane)], band="slow")


def fading_gates():
    # A gate fades in right across the road far ahead (80 units), and a switch in one lane fades
    # that lane's bar away again when the runner runs over it, a second before the gate: first in
    # the middle, then, after a tile to cross over in, on the left. The coins run over each switch.
    fade_in = {"enable": True, "trigger": 80}

    def gate(name, lane):
        x = tile(name)
        shut = {ln: ("BLOCK_GENERIC_DYNAMIC", fade_in) for ln in ORDER if ln != lane}
        x.row(18, lane, **{lane: ("BLOCK_GENERIC_DYNAMIC", {"linked": True, "disable": True})}, **shut)
        x.switch(len(x.obstacles) - 3, lane, -17)
        x.line(lane, -19, 18)
        return x

    across = tile("Fading Gates 3")
    across.shift("C", "L", -12, -2)
    across.line("L", 0, 18)
    t = [plain("Fading Gates 1", "C"), gate("Fading Gates 2", "C"), across, gate("Fading Gates 4", "L"),
         plain("Fading Gates 5", "L")]
    seg("ALL-FADING-GATES", ALL3, t, band="slow")


def rising_hurdles():
    # Hurdles rise out of a clear road as the runner nears, in a wave from one side to the other
    # (each lane's a little nearer than the last): first right across, so that everyone hops;
    # then in two lanes, leaving the third clear for the runner who watches; then one alone, in
    # the lane the runner has taken.
    def rising(lanes, order):
        return {ln: ("JUMP_GENERIC_DYNAMIC", {"animate": True, "trigger": 70 - 10 * order.index(ln)}) for ln in lanes}

    a = tile("Rising Hurdles 1")
    a.row(-6, "C", **rising("LCR", "LCR"))
    b = tile("Rising Hurdles 2")
    b.row(2, "R", **rising("CL", "CL"))
    c = tile("Rising Hurdles 3")
    c.row(-6, "R", **rising("R", "R"))
    cur = "C"
    for x in (a, b, c):
        cur = x.route(cur)
    seg("ALL-RISING-HURDLES", ALL3, [a, b, c, plain("Rising Hurdles 4", cur)], band="early")


def three_ways():
    # Three lanes fenced apart, three ways through: hurdles down the left, bars down the middle, a
    # bar and then a hurdle down the right. The lane is chosen before the fences begin, and kept
    # to their end; the coins take the middle.
    a = tile("Three Ways 1")
    for x in (-0.75, 0.75):
        a.ob("RAILING_SIDE_5", x, -2.2)  # on to the tile's end, where the next fences go on
    a.row(5, "C", L="JUMP_GENERIC_1", C="SLIDE_GENERIC", R="SLIDE_GENERIC")
    b = tile("Three Ways 2")
    for x in (-0.75, 0.75):
        b.ob("RAILING_SIDE_9", x, -19.98)
    b.row(-10, "C", C="SLIDE_GENERIC", R="JUMP_GENERIC_1")
    b.row(10, "C", L="JUMP_GENERIC_1", C="SLIDE_GENERIC")
    for x in (a, b):
        x.route("C")
    # The last hurdle and bar land and let go past the fences' end: a plain run-out after them.
    seg("ALL-THREE-WAYS", ALL3, [a, b, plain("Three Ways 3", "C")], band="onward")


def stacks():
    # A wall that builds across the road one lane a row: a block in the left lane, then a wide
    # block over the left and the middle, then low stacks in all three, the only thing to hop.
    # The coins keep to the right, the lane left free the longest.
    a = tile("Stacks 1")
    a.row(-8, "R", L="BLOCK_GENERIC")
    a.row(10, "R", LC="BLOCK_GENERIC_LEFT")
    b = tile("Stacks 2")
    b.row(-13, "R", L="STACKABLE_GENERIC", C="STACKABLE_GENERIC", R="STACKABLE_GENERIC")
    lane = a.route("C")
    b.route(lane)
    seg("ALL-STACKS", ALL3, [a, b], band="fast")


def topple():
    # Dominoes: tall things stand one a lane down the road, right, middle, left, and fall over in
    # turn as the runner comes; the way steps across behind them, out of the lane of the next.
    fall = ("COLLAPSE_GENERIC", {"animate": True, "trigger": 45})
    a = tile("Topple 1")
    a.row(-10, "C", R=fall)
    a.row(8, "L", C=fall)
    b = tile("Topple 2")
    b.row(-8, "C", L=fall)
    lane = a.route("C")
    b.route(lane)
    seg("ALL-TOPPLE", ALL3, [a, b], band="early")


def t_junction():
    # Clear running up to a T junction: the runner chooses a side. The two tiles after it are
    # built on both sides, so they carry nothing but coins.
    a = tile("T Junction Approach")
    a.row(-10, "C", L="JUMP_GENERIC_1", R="JUMP_GENERIC_1", C="JUMP_GENERIC_1")
    a.route("C")
    j = tile("T Junction", "Junction")
    seg("ALL-T-JUNCTION", ALL3, [a, j, plain("T Junction After 1"), plain("T Junction After 2", "L")], band="all")


def corners():
    # A right turn after a wall of blocks, a left turn after slide bars; the first half of the
    # tile after the corner is clear, so that nothing waits out of sight round it, and what
    # stands in its second half is stepped round, not jumped, so that the segment ends on the
    # ground.
    a = tile("Corner Right Approach")
    a.row(0, "C", L="BLOCK_GENERIC", R="BLOCK_GENERIC")
    a.route("C")
    b = tile("Corner Right After")
    b.row(6, "L", CR="BLOCK_GENERIC_RIGHT")
    b.route("C")
    seg("ALL-CORNER-RIGHT", ALL3, [a, tile("Corner Right", "Junction_Turn_Right"), b], band="all")
    a = tile("Corner Left Approach")
    a.row(-8, "R", L="SLIDE_GENERIC", C="BLOCK_GENERIC", R="SLIDE_GENERIC")
    lane = a.route("C")
    b = tile("Corner Left After")
    b.row(8, "C", L="BLOCK_GENERIC", R="BLOCK_GENERIC")
    b.route(lane)
    seg("ALL-CORNER-LEFT", ALL3, [a, tile("Corner Left", "Junction_Turn_Left"), b], band="all")


def under_the_bridge():
    # A low bridge, then a narrow one: under the overpass bars hang in every lane, so everyone
    # slides; the bridge over the gap is one lane wide, its mouth walled on both sides and rails
    # along the middle lane, with a hurdle halfway over.
    a = tile("Under The Bridge 1", "Bridge_Under")
    a.row(-4, "C", L="SLIDE_GENERIC", C="SLIDE_GENERIC", R="SLIDE_GENERIC")
    b = tile("Under The Bridge 2", "Bridge_Over")
    b.row(-14, "C", L="BLOCK_GENERIC", R="BLOCK_GENERIC")
    for x in (-0.75, 0.75):  # from beside the walls on, so that no opening is left between them
        b.ob("RAILING_SIDE_5", x, -12.4)
    b.row(3, "C", C="JUMP_GENERIC_2")
    a.route("C")
    b.route("C")
    # The landing from the hurdle comes after the bridge: a plain stretch before the next segment.
    seg("ALL-UNDER-THE-BRIDGE", ALL3, [a, b, plain("Under The Bridge 3", "C")], band="early")


def boost_lane():
    # Keep the speed up: a boost pad in the middle lane with slow pads beside it, then slow pads
    # right across the road, which a hop keeps the boosted runner off (the coins arc over), and
    # beyond them a bar and a block spaced for the faster run.
    a = tile("Boost Lane 1")
    a.row(-14, "C", C="SPEED_BOOST", L="SPEED_DECREASE", R="SPEED_DECREASE")
    for ln in "LCR":
        a.ob("SPEED_DECREASE", ln, 4)
    a.line("C", -19, -2)
    a.hop("C", 5.3)
    b = tile("Boost Lane 2")
    b.row(12, "R", L="SLIDE_GENERIC", C="BLOCK_GENERIC")
    lane = b.route("C", start=-4)
    # The slide at boosted speed lasts long: a plain run-out before the next segment.
    seg("ALL-BOOST-LANE", ALL3, [a, b, plain("Boost Lane 3", lane)], band="early")


def pipe_slide():
    # A pipe over the middle lane: slide into it and the slide lasts to the far end, past a coin
    # line no one on their feet can reach; the side lanes are open for those who pass it by.
    a = tile("Pipe Slide 1", variation=PIPE_STRAIGHT)
    a.line("C", -19, -12)
    a.line("C", -6, 9, y=0.4)
    a.line("C", 12, 18)
    b = plain("Pipe Slide 2", "C")
    seg("ALL-PIPE-SLIDE", ALL3, [a, b], band="slow")


def spring_over():
    # A springboard in the centre throws the runner over a wall of blocks.
    a = tile("Spring Over 1")
    spring_over_wall(a, "BLOCK_GENERIC")
    b = plain("Spring Over 2", "L")
    seg("ALL-SPRING-OVER", ALL3, [a, b], band="first")


def high_road():
    # The high road narrows to one lane: a block shuts the left lane, then an island the left and
    # a block the right, then islands both sides; where the road is one lane, a hurdle right
    # across. The coins keep to the middle, where everyone ends up.
    a = tile("High Road 1", "Straight_Raised")
    a.row(-10, "C", L="BLOCK_GENERIC")
    a.row(7, "C", L="ISLAND_LEFT", R="BLOCK_GENERIC")
    b = tile("High Road 2", "Straight_Tall")
    b.row(-10, "C", L="ISLAND_LEFT", R="ISLAND_RIGHT")
    b.row(8, "C", LCR="FULL_WIDTH_GENERIC")
    a.route("C")
    b.route("C")
    seg("ALL-HIGH-ROAD", ALL3, [a, b, plain("High Road 3", "C", "Straight_Tall")], band="first")


def rolling_barrels():
    # Barrels roll down a lane towards the runner; hop them or take the next lane.
    a = tile("Rolling Barrels 1")
    a.row(-11, "C", L="BLOCK_GENERIC", R="BLOCK_GENERIC")
    a.row(8, "C", C=("BARREL_ROLLING", {"toward": 6, "speed": 6, "activation": 40}))
    a.route("C")
    b = tile("Rolling Barrels 2")
    b.row(-8, "L", R=("BARREL_ROLLING", {"toward": 6, "speed": 6, "activation": 40}), C="BLOCK_GENERIC")
    b.route("C")
    # The barrel in the last tile can be jumped late: a plain run-out before the next segment.
    seg("ALL-ROLLING-BARRELS", ALL3, [a, b, plain("Rolling Barrels 3", "C")], band="slow")


def sub_rhythm():
    # Traffic calming, in the low kerbs and posts of the second set (the robot base borrows the
    # suburb's), to a beat of one hop a tile: a hump right across, then a chicane of posts that
    # leaves one lane a tile, with a kerb across that lane, higher each time: step into the gap
    # and hop its kerb.
    a = tile("Kerb Rhythm 1")
    a.row(-11, "C", LCR="FULL_WIDTH_SUB")
    b = tile("Kerb Rhythm 2")
    b.row(-11, "L", L="JUMP_SUB_1", C="BLOCK_SUB", R="BLOCK_SUB")
    c = tile("Kerb Rhythm 3")
    c.row(-11, "C", L="BLOCK_SUB", C="JUMP_SUB_2", R="BLOCK_SUB")
    d = tile("Kerb Rhythm 4")
    d.row(-11, "R", L="BLOCK_SUB", C="BLOCK_SUB", R="JUMP_SUB_3")
    lane = "C"
    for x in (a, b, c, d):
        lane = x.route(lane)
    # The landing from the last kerb comes late at speed: a plain run-out before the next segment.
    seg("ALL-KERB-RHYTHM", (A, S), [a, b, c, d, plain("Kerb Rhythm 5", lane)], band="early")


for design in (warm_up, slalom, over_and_under, limbo, island_corridors, fading_gates, rising_hurdles, three_ways,
               stacks, topple, t_junction, corners, under_the_bridge, boost_lane, pipe_slide, spring_over, high_road,
               rolling_barrels, sub_rhythm):
    design()


# ---- each theme's sections -------------------------------------------------------------------

KEY = {A: "Base", S: "Suburb", F: "Forest"}
CODE = {A: "BASE", S: "SUB", F: "FOR"}


def exits(theme):
    k, c = KEY[theme], CODE[theme]
    a = tile("%s Exit Approach" % k)
    a.row(-6, "C", L="BLOCK_GENERIC", R="BLOCK_GENERIC")
    a.route("C")
    seg("%s-EXIT" % c, (theme,), [a, plain("%s Exit" % k, type_="Exit")], band="all", sub="MainThemeExit")
    b = tile("%s Exit Sprint" % k)
    b.line("L", -18, -4)
    b.shift("L", "C", -2, 6)
    b.line("C", 8, 18)
    seg("%s-EXIT-SPRINT" % c, (theme,), [b, plain("%s Exit Wide" % k, "C", "Exit")], band="fast", sub="MainThemeExit")


def entrances(theme):
    k, c = KEY[theme], CODE[theme]
    gateway("%s Entrance" % k, "%s-ENTRANCE" % c, (theme,), "%s Entrance Welcome" % k,
            [(-13, "C", dict(LCR="FULL_WIDTH_GENERIC"))], sub="MainThemeEntrance")
    d = plain("%s Entrance Gate" % k, "L", "Entrance", 1)
    seg("%s-ENTRANCE-QUIET" % c, (theme,), [d, plain("%s Entrance Road" % k, "L")], band="all",
        sub="MainThemeEntrance")


def portal_gates(theme):
    k, c = KEY[theme], CODE[theme]
    a = tile("%s Portal Gate" % k)
    a.ob("PORTAL_ALL_LANES", "C", 2)
    a.line("C", -18, 18, y=1.0)
    seg("%s-PORTAL-GATE" % c, (theme,), [plain("%s Portal Road" % k), a], band="all", sub="PortalEntrance")
    b = tile("%s Portal Needle" % k)
    # one way through, a single-lane portal between two walls
    b.row(0, "C", L="BLOCK_GENERIC", R="BLOCK_GENERIC")
    b.ob("PORTAL_SINGLE_LANE", "C", 1.5)
    b.route("C")
    seg("%s-PORTAL-NEEDLE" % c, (theme,), [plain("%s Needle Road" % k), b], band="all", sub="PortalEntrance")


def racing(theme):
    """Three races a theme. Each tile after the first closes all lanes but one with a row of blocks; between one
    row and the next a boost pad lies in one lane and a slow pad in another, and the coins lead
    over the boost. A rider who minds the pads takes a boost in every tile; one who only answers
    the rows rides over the lane they leave him in, where a boost lies in a few tiles only; one
    who rides round the boosts gets none. Medals are race seconds, set from races played so."""
    k, c = KEY[theme], CODE[theme]
    # tiles; the tiles whose boost lies in the lane the rows leave the rider in; the medals
    for difficulty, count, kept, medals in (("Easy", 7, (1, 4), (14.7, 16.4, 19.0)),
                                             ("Medium", 8, (1, 5), (16.2, 18.1, 21.0)),
                                             ("Hard", 10, (2, 6), (19.2, 21.6, 25.0))):
        # the gaps of the rows, one a tile: the rider leaves the last row in its gap's lane and
        # keeps to it until the next row turns him out of it
        gaps = list("LRCRLCLRCR"[:count])
        for i in kept:  # a kept boost lies in the lane the rider already keeps, between two rows
            if i + 1 < count:
                gaps[i + 1] = gaps[i]
        t = []
        lane = "C"
        for i in range(count):
            x = tile("%s Race %s %d" % (k, difficulty, i + 1))
            gap = gaps[i]
            shut = [ln for ln in "LCR" if ln != gap]
            if i == 0:
                pass  # the first tile leaves the rider time to find his feet after the gate
            elif difficulty == "Hard" and i % 2 == 1:
                x.row(-10, gap, **{gap: "SLIDE_GENERIC", shut[0]: "BLOCK_GENERIC", shut[1]: "BLOCK_GENERIC"})
            else:
                x.row(-10, gap, **{shut[0]: "BLOCK_GENERIC", shut[1]: "BLOCK_GENERIC"})
            # where the next row will have turned the rider who only answers the rows
            ridden = gaps[i + 1] if i + 1 < count else gap
            if i in kept:
                boost = ridden
            else:
                boost = "C" if ridden != "C" else ("L" if i % 2 == 0 else "R")
            slow = [ln for ln in "LCR" if ln != boost and (ln == ridden or boost == ridden)][0] \
                if boost != ridden else [ln for ln in "LCR" if ln != boost][i % 2]
            x.row(8, boost, **{boost: "SPEED_BOOST", slow: "SPEED_DECREASE"})
            if i % 3 == 2:
                x.pickup("Nitro", boost, 14)
            lane = x.route(lane)
            t.append(x)
        end = tile("%s Race %s Finish" % (k, difficulty))
        end.ob("PORTAL_ALL_LANES", "C", 6)
        end.line(lane, -18, 4, y=1.0)
        t.append(end)
        seg("%s-RACE-%s" % (c, difficulty.upper()), (theme,), t, band="all", sub="RacingPortal", medals=medals,
            difficulty=difficulty)


def shooting(theme):
    """Three shooting galleries a theme: the gun waits at the door, then robots stand in every
    lane, two a tile in the side lanes and in every other tile one in the middle, the coins
    leading round them. The gun aims down the runner's own lane, so a runner who keeps to the
    middle fells only the middle ones, and one who goes after every robot fells them all. Medals
    are robots felled, set from galleries played so."""
    k, c = KEY[theme], CODE[theme]
    robots = ("ENEMY_NORMAL", "ENEMY_WACKY", "ENEMY_BRUTE")
    # tiles; the tiles with a robot in the middle lane; the medals
    for difficulty, count, middle, medals in (("Easy", 5, (1, 2, 3), (10, 5, 1)),
                                               ("Medium", 6, (1, 2, 3, 5), (13, 7, 2)),
                                               ("Hard", 8, (1, 3, 5, 7), (16, 8, 2))):
        t = []
        lane = "C"
        for i in range(count):
            x = tile("%s Gallery %s %d" % (k, difficulty, i + 1))
            if i == 0:
                # The gun waits in every lane at the gallery's door, well before the first robots.
                for ln in "LCR":
                    x.pickup("Gun", ln, -18)
            first, second = ("L", "R") if i % 2 == 0 else ("R", "L")
            # each robot a row of its own, the coins beside it
            x.row(-8 if i else 4, "C", **{first: robots[i % 3]})
            if i in middle:
                x.row(4, first, C="ENEMY_NORMAL")
            x.row(16, "C", **{second: robots[(i + 1) % 3] if difficulty == "Hard" else "ENEMY_NORMAL"})
            if i % 2 == 0:
                x.pickup("AmmoCrate", "C", 18)
            lane = x.route(lane)
            t.append(x)
        end = tile("%s Gallery %s Finish" % (k, difficulty))
        end.ob("PORTAL_ALL_LANES", "C", 6)
        end.line(lane, -18, 4, y=1.0)
        t.append(end)
        seg("%s-GALLERY-%s" % (c, difficulty.upper()), (theme,), t, band="all", sub="ShootingPortal",
            medals=medals, difficulty=difficulty)


def flights(theme):
    """What the runner flies over after a mega ramp or in a super boost: coins in the air."""
    k, c = KEY[theme], CODE[theme]
    for name, weave in (("Weave", "LCRC"), ("Sweep", "RCLC")):
        t = []
        for i in range(3):
            x = tile("%s Flight %s %d" % (k, name, i + 1), "During_Glide")
            a, b = weave[i], weave[i + 1]
            x.line(a, -18, -6, y=1.5)
            x.shift(a, b, -4, 8, y=1.5)
            x.line(b, 10, 18, y=1.5)
            if i == 1:
                x.pickup("Random", b, 14, global_chance=True, y=1.5)
            t.append(x)
        seg("%s-FLIGHT-%s" % (c, name.upper()), (theme,), t, band="all", sub="GliderOrBoost")


def mega_ramps(theme):
    k, c = KEY[theme], CODE[theme]
    for name in ("Drop", "Leap"):
        start = tile("%s Mega Ramp %s Start" % (k, name), "Mega_Ramp_Start")
        start.ob("MEGA_RAMP_BILLBOARD", "C", 10)
        start.line("C", -18, 18)
        hill = tile("%s Mega Ramp %s Hill" % (k, name), "Mega_Ramp_Hill")
        # half a unit over the slope, which falls 10 over the tile
        lane = "C" if name == "Drop" else "L"
        hill.line(lane, -18, 18, y=0.0, dy=-9.0)
        end = tile("%s Mega Ramp %s" % (k, name), "Mega_Ramp")
        # down to the bottom, 11 below, at 0.65 of the tile, then up the kicker to 8 below
        end.line(lane, -18, 6, y=-0.35, dy=-10.15)
        end.line(lane, 8, 18, y=-10.07, dy=2.14)
        seg("%s-MEGA-RAMP-%s" % (c, name.upper()), (theme,), [start, hill, end], band="all", sub="MegaRamp")


for theme in ALL3:
    exits(theme)
    if theme == A:  # the track queues an entrance only into the robot base; the others have gateways
        entrances(theme)
    portal_gates(theme)
    racing(theme)
    shooting(theme)
    flights(theme)
    if theme != A:  # the robot base has no mega ramp
        mega_ramps(theme)
