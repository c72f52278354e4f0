"""What the catalogue is written with: tiles, obstacles, coins and segments, and their
writing as the level editor's two documents (the same keys, value forms and layout the editor
saves, so that the editor opens them and saves them again unchanged).

Track frame: a tile is 39.99 long and centred on z 0 (z from -20 to +20, +z the direction of
travel); the lanes lie at x -1.5, 0 and +1.5. Obstacle models stand on their footprint's centre;
here an obstacle is placed by its front face (the face the runner meets), which is what the
timing rules are about.
"""

from decimal import Decimal, ROUND_HALF_UP
import json
import struct

LANES = {"L": -1.5, "C": 0.0, "R": 1.5}
TILE_HALF = 19.995
# The editor's global coin settings: a coin set is 4 coins over 8 units, arched 0.8 high.
COIN_NUMBER_PER_SPAWN = 4
COIN_LENGTH = 8.0
COIN_HEIGHT_CURVE = 0.8
COIN_Y = 0.5
TOP_Y = 2.6  # the top of containers, lorries and platforms


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


def real_text(v):
    """General format, at most seven significant digits, no trailing zeros."""
    text = format(f32(v), ".7g")
    if "e" in text:
        mantissa, exponent = text.split("e")
        text = "%sE%s%02d" % (mantissa, exponent[0], abs(int(exponent)))
    return text


def fixed2(v):
    """Seven significant digits first, then two decimals with halves away from zero."""
    d = Decimal(format(f32(v), ".7g")).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)
    if d == 0:
        d = Decimal("0.00")
    return format(d, "f")


def vec_text(v):
    return ",".join(fixed2(c) for c in v)


def flag(b):
    return "True" if b else "False"


# What each obstacle kind asks of the runner, by its model's footprint: half its depth along z,
# how many lanes wide it is, and the move that gets past it ("jump", "slide", "block": change
# lane, "pass": nothing needed, "pad": a trigger on the ground).
class Geo:
    def __init__(self, half, action, lanes=1, top=None):
        self.half, self.action, self.lanes, self.top = half, action, lanes, top


GEO = {}


def _geo(kinds, half, action, lanes=1, top=None):
    for k in kinds.split():
        GEO[k] = Geo(half, action, lanes, top)


_geo("JUMP_GENERIC_1 JUMP_GENERIC_2 JUMP_GENERIC_3 JUMP_GENERIC_DYNAMIC", 0.6, "jump")
_geo("JUMP_SUB_1 JUMP_SUB_2 JUMP_SUB_3 STACKABLE_GENERIC ROOF_JUMP_1 ROOF_JUMP_2", 0.6, "jump")
_geo("BARREL_ROLLING SMASHABLE_AMMO STAIRS_WALL_1", 0.62, "jump")
_geo("SLIDING_DOOR_VERT_BOTTOM", 0.16, "jump")
_geo("FULL_WIDTH_GENERIC FULL_WIDTH_SUB ROOF_3_LANE", 0.8, "jump", 3)
_geo("RAILING_FRONT_1", 0.05, "jump")
_geo("RAILING_FRONT_2", 0.05, "jump", 2)
_geo("RAILING_FRONT_3", 0.05, "jump", 3)
_geo("SLIDE_GENERIC ROOF_SLIDE SLIDING_DOOR_VERT_TOP", 0.35, "slide")
_geo("ROOF_STICK_OUT_BIT", 0.75, "slide")
_geo("ROOF_STICK_OUT_BIT_3LANE", 0.75, "slide", 3)
_geo("ROOF_STICK_OUT_BIT_3LANE_DOUBLE", 1.4, "slide", 3)
_geo("BLOCK_GENERIC BLOCK_SUB", 1.1, "block")
_geo("BLOCK_GENERIC_DYNAMIC SLIDING_DOOR SLIDING_DOOR_HORI_LEFT SLIDING_DOOR_HORI_RIGHT", 0.2, "block")
_geo("SUBURB_DOOR SMASHABLE_DOOR COLLAPSE_GENERIC", 0.8, "block")
_geo("BLOCK_GENERIC_LEFT BLOCK_GENERIC_RIGHT", 0.7, "block", 2)
_geo("ISLAND_LEFT ISLAND_CENTRE ISLAND_RIGHT", 4.0, "block")
_geo("BLOCK_COOLING_UNIT ROOF_BLOCK ROOF_BLOCK_LEFT ROOF_BLOCK_RIGHT ROOF_BLOCK_CENTRE", 1.1, "block")
_geo("WATCHTOWER WATCHTOWER_COLLAPSE", 1.3, "block")
_geo("LIGHTNING_STRIKE", 0.7, "block")
_geo("ENEMY_NORMAL ENEMY_WACKY", 0.5, "block")
_geo("ENEMY_BRUTE", 0.55, "block")
_geo("STAIRS_WALL_2", 1.21, "block")
_geo("STAIRS_WALL_3", 1.81, "block")
_geo("VEHICLE_CAR_1", 1.81, "block")
_geo("VEHICLE_VAN_1", 2.22, "block")
_geo("VEHICLE_LONG_0 VEHICLE_LONG_SAFE", 3.9, "block", 1, TOP_Y)
for _n, _half in ((1, 2.65), (2, 4.3), (3, 5.95), (4, 7.6), (5, 9.25), (6, 10.9), (7, 12.55)):
    _geo("VEHICLE_LONG_%d" % _n, _half, "block", 1, TOP_Y)
_geo("VEHICLE_LONG_WALLRUN", 7.6, "block", 1, TOP_Y)
for _n, _half in ((1, 1.72), (2, 3.38), (4, 6.67), (6, 9.98)):
    _geo("CONTAINER_C_%d" % _n, _half, "block", 1, TOP_Y)
    _geo("CONTAINER_O_%d" % _n, _half - 0.05, "pass", 1, TOP_Y)  # open both ends: run through
_geo("CONTAINER_WALLRUN", 6.67, "block", 1, TOP_Y)
for _n, _half in ((1, 1.67), (2, 3.32), (4, 6.62), (6, 9.92)):
    _geo("PLATFORM_%d" % _n, _half, "pass", 1, TOP_Y)  # a deck on legs: under it or on it
_geo("PLATFORM_1_INVISIBLE", 1.65, "pass", 1, TOP_Y)
_geo("RAMP_LOW RAMP_MID RAMP_HIGH", 3.0, "pass")
_geo("SPEED_BOOST SPEED_DECREASE SPRING", 1.3, "pad")
_geo("SPEED_BOOST_DOUBLE SPEED_DECREASE_DOUBLE", 1.3, "pad", 2)
_geo("SPEED_BOOST_TRIPLE SPEED_DECREASE_TRIPLE", 1.3, "pad", 3)
_geo("PORTAL_SINGLE_LANE", 0.2, "pass")
_geo("PORTAL_ALL_LANES", 0.2, "pass", 3)
_geo("MEGA_RAMP_BILLBOARD", 0.2, "pass", 3)  # high over the ramp
_geo("WALL_RUNNING_ARROWS_LEFT WALL_RUNNING_ARROWS_RIGHT", 2.0, "pass")  # at the track's edge
for _n, _half in enumerate((2.22, 4.44, 6.66, 8.88, 11.1, 13.32, 15.54, 17.76, 19.98), 1):
    _geo("RAILING_SIDE_%d" % _n, _half, "pass")  # a rail between lanes
RAMP_TOP = {"RAMP_LOW": 1.0, "RAMP_MID": 1.8, "RAMP_HIGH": 2.6}


# ---- rows and routes -------------------------------------------------------------------------
# A row is a set of obstacles whose fronts meet the runner together, with the lane the coins
# lead through. Rows are what the runner must answer, one move each at most.

SPAN_X = {"L": -1.5, "C": 0.0, "R": 1.5, "LC": -0.75, "CR": 0.75, "LCR": 0.0}
ORDER = "LCR"


def lanes_of(key):
    return [c for c in key]


class Row:
    def __init__(self, z, go, placed):
        self.z, self.go, self.placed = z, go, placed  # placed: [(lanes, Obstacle)]

    def action(self, lane):
        for lanes, o in self.placed:
            if lane in lanes:
                # a door that a switch ahead of it in its lane opens: run through
                return "switch" if o.linked else GEO[o.kind].action
        return None

    def obstacle(self, lane):
        for lanes, o in self.placed:
            if lane in lanes:
                return o
        return None

    def required(self):
        return any(GEO[o.kind].action in ("jump", "slide", "block") and not o.linked for _, o in self.placed)

    def front(self):
        """Where the row first meets the runner: moving obstacles count from the nearest point of
        their path."""
        return min(min(n[2] for n in o.nodes) - GEO[o.kind].half for _, o in self.placed)

    def back(self):
        return max(max(n[2] for n in o.nodes) + GEO[o.kind].half for _, o in self.placed)


class CoinSet:
    """A straight or arched run of evenly spaced coins, as the editor keeps it."""

    def __init__(self, pos, n=4, length=8.0, dx=0.0, dy=0.0, curved=False):
        self.pos, self.n, self.length, self.dx, self.dy, self.curved = pos, n, length, dx, dy, curved

    def positions(self):
        n = self.n
        if n <= 0:
            return []
        p = self.pos
        if n == 1:
            return [p]
        e = (p[0] + self.dx, p[1] + self.dy, p[2] + self.length)
        out = []
        for i in range(n):
            t = min(1.0, max(0.0, i * (1.0 / (n - 1))))
            if not self.curved:
                out.append(tuple(p[a] + (e[a] - p[a]) * t for a in range(3)))
                continue
            d = [e[a] - p[a] for a in range(3)]
            p1 = [p[a] + 0.33 * d[a] for a in range(3)]
            p1[1] += COIN_HEIGHT_CURVE
            p2 = [p[a] + 0.66 * d[a] for a in range(3)]
            p2[1] += COIN_HEIGHT_CURVE + self.dy
            pts = [list(p), p1, p2, list(e)]
            while len(pts) > 1:
                pts = [[pts[k][a] + (pts[k + 1][a] - pts[k][a]) * t for a in range(3)] for k in range(len(pts) - 1)]
            out.append(tuple(pts[0]))
        return out

    def json(self):
        return {
            "Position": vec_text(self.pos),
            "Curved": flag(self.curved),
            "XOffset": fixed2(self.dx),
            "YOffset": fixed2(self.dy),
            "ZOffset": fixed2(self.length - COIN_LENGTH),
            "CoinNumOffset": str(self.n - COIN_NUMBER_PER_SPAWN),
        }


class CoinCurve:
    """Coins along a jump arc whose length follows the run speed."""

    def __init__(self, pos, jump="STANDARD", from_center=True, min_coins=6, max_coins=12):
        self.pos, self.jump, self.from_center = pos, jump, from_center
        self.min_coins, self.max_coins = min_coins, max_coins

    def json(self):
        return {
            "Position": vec_text(self.pos),
            "CurrentSpeed": "0.4",
            "MinCoins": str(self.min_coins),
            "MaxCoins": str(self.max_coins),
            "JumpType": self.jump,
            "FromCenter": flag(self.from_center),
        }


class Obstacle:
    def __init__(self, kind, x, z, y=0.0, yaw=0.0, path=None, toward=0.0, pull_from=None, speed=0.0, activation=0.0, linked=False,
                 enable=False, disable=False, animate=False, trigger=0.0, animation="DEFAULT",
                 hit="DEFAULT", idle="DEFAULT", coins=None):
        assert kind in GEO, kind
        self.kind, self.linked = kind, linked
        geo = GEO[kind]
        self.front = z
        start = (x, y, z + geo.half)
        if pull_from is not None:
            # pulls out sideways from x `pull_from` into its lane
            start = (pull_from, y, z + geo.half)
            path = [(x, z)]
        if toward:
            # comes `toward` units at the runner, to stop with its front at z
            start = (x, y, z + toward + geo.half)
            path = [(x, z)]
        if path:
            nodes = [start] + [(px, y, pz + geo.half) for px, pz in path]
            while len(nodes) < 3:
                nodes.append(nodes[-1])
        else:
            nodes = [start, start, start]
        self.nodes = nodes
        self.rot = [(0.0, yaw, 0.0)] * 3
        self.speed, self.activation = speed, activation
        self.enable, self.disable, self.animate, self.trigger = enable, disable, animate, trigger
        self.animation, self.hit, self.idle = animation, hit, idle
        self.coin_sets = coins or []

    def json(self):
        return {
            "type": self.kind,
            "locationNodes": [vec_text(n) for n in self.nodes],
            "rotationNodes": [vec_text(r) for r in self.rot],
            "CoinLocations": [vec_text(p) for s in self.coin_sets for p in s.positions()],
            "CoinSetData": [s.json() for s in self.coin_sets],
            "scale": 1,
            "enableOnDistance": flag(self.enable),
            "disableOnDistance": flag(self.disable),
            "animateOnDistance": flag(self.animate),
            "linkedObstacle": flag(self.linked),
            "activationDistance": json_number(self.activation),
            "rotationActivationDistance": 0,
            "enableAnimateActivationDistance": json_number(self.trigger),
            "wrapMode": "",
            "speed": json_number(self.speed),
            "rotationSpeed": 1,
            "animation": self.animation,
            "hitSound": self.hit,
            "idleSound": self.idle,
        }


def json_number(v):
    text = real_text(v)
    return int(text) if text.lstrip("-").isdigit() else float(text)


class Tile:
    def __init__(self, name, type_="Run", variation=0):
        self.name, self.type, self.variation = name, type_, variation
        self.obstacles, self.switches, self.powerups = [], [], []
        self.coin_sets, self.curves = [], []
        self.rows = []

    # Content.
    def ob(self, kind, lane, z, **kw):
        x = LANES[lane] if isinstance(lane, str) else lane
        self.obstacles.append(Obstacle(kind, x, z, **kw))
        return len(self.obstacles) - 1

    def switch(self, obstacle_index, lane, z, yaw=0.0):
        x = LANES[lane] if isinstance(lane, str) else lane
        self.switches.append((obstacle_index, (x, 0.0, z), (0.0, yaw, 0.0)))

    def pickup(self, kind, lane, z, chance=100.0, global_chance=False, y=0.5):
        x = LANES[lane] if isinstance(lane, str) else lane
        self.powerups.append((kind, chance, (x, y, z), global_chance))

    # Coins: straight runs along a lane, lane changes, arcs over jumps and runs on top.
    def line(self, lane, z0, z1, y=COIN_Y, spacing=4.0, dy=0.0):
        x = LANES[lane]
        n = max(2, int(round((z1 - z0) / spacing)) + 1)
        self.coin_sets.append(CoinSet((x, y, z0), n, z1 - z0, dy=dy))

    def shift(self, lane0, lane1, z0, z1, y=COIN_Y):
        x0, x1 = LANES[lane0], LANES[lane1]
        n = max(3, int(round((z1 - z0) / 3.0)) + 1)
        self.coin_sets.append(CoinSet((x0, y, z0), n, z1 - z0, dx=x1 - x0))

    def arc(self, lane, z0, z1, y=COIN_Y, dy=0.0):
        """An arched set from z0 to z1, rising dy on the way (a climb, or a jump up)."""
        x = LANES[lane]
        self.coin_sets.append(CoinSet((x, y, z0), 5, z1 - z0, dy=dy, curved=True))

    def hop(self, lane, z, jump="STANDARD"):
        """A jump arc centred on z (the arc grows with the run speed)."""
        self.curves.append(CoinCurve((LANES[lane], COIN_Y, z), jump))

    def row(self, z, go, **lanes):
        placed = []
        for key, what in lanes.items():
            kind, opts = (what, {}) if isinstance(what, str) else what
            idx = self.ob(kind, SPAN_X[key], z, **opts)
            placed.append((lanes_of(key), self.obstacles[idx]))
        row = Row(z, go, placed)
        assert row.action(go) in (None, "jump", "slide", "pass", "pad", "switch"), (self.name, z, go)
        self.rows.append(row)
        return row

    def route(self, lane, start=-19.5, end=19.5):
        """Lays coins along the rows' lanes from `lane`, returns the lane the tile ends in."""
        pos, cur = start, lane
        for row in sorted(self.rows, key=lambda r: r.front()):
            if row.go != cur:
                z_end = row.front() - 2.5
                z_start = max(pos, z_end - 8.0)
                # not into the side of something still standing in the lanes crossed
                crossed = {row.go, "C"} if abs(ORDER.index(cur) - ORDER.index(row.go)) == 2 else {row.go}
                for r in self.rows:
                    for lanes, o in r.placed:
                        if crossed & set(lanes) and GEO[o.kind].action == "block" and not o.linked \
                                and r.front() < z_end:
                            z_start = max(z_start, max(n[2] for n in o.nodes) + GEO[o.kind].half + 0.5)
                assert z_end - z_start >= 4.0, (self.name, "no room to change lane before", row.z)
                if z_start - pos >= 3.0:
                    self.line(cur, pos, z_start - 1.5)
                if abs(ORDER.index(cur) - ORDER.index(row.go)) == 2:
                    mid = "C"
                    assert all(r.action(mid) != "block" or r.back() < z_start or r.front() > z_end for r in self.rows), \
                        (self.name, "a double lane change crosses a blocked lane at", row.z)
                self.shift(cur, row.go, z_start, z_end)
                pos, cur = z_end + 1.5, row.go
            act = row.action(cur)
            if act == "jump":
                o = row.obstacle(cur)
                if row.front() - 2.5 - pos >= 3.0:
                    self.line(cur, pos, row.front() - 2.5)
                # over where it meets the runner: a roller has come most of its way by then
                self.hop(cur, min(n[2] for n in o.nodes))
                pos = row.back() + 3.0
        if end - pos >= 3.0:
            self.line(cur, pos, end)
        return cur

    def json(self):
        return {
            "Name": self.name,
            "Type": self.type,
            "typeVariation": str(self.variation),
            "Powerups": [
                {"type": k, "chance": real_text(c), "location": vec_text(p), "UseGlobalChance": flag(g)}
                for k, c, p, g in self.powerups
            ],
            "Obstacles": [o.json() for o in self.obstacles],
            "DynamicSwitches": [
                {"linkedObstacleIndex": i, "locationNode": vec_text(p), "rotationNode": vec_text(r), "scale": 1}
                for i, p, r in self.switches
            ],
            "CoinLocations": [vec_text(p) for s in self.coin_sets for p in s.positions()],
            "CoinSetData": [s.json() for s in self.coin_sets],
            "CoinCurveData": [c.json() for c in self.curves],
            "CameraEffect": "",
        }


THEMES = ("ArmyBase", "Suburb", "Forest", "Tutorial")

# Spawn-speed ranges by the bands they cover (the band speeds are 0.45 to 0.8 in steps of 0.05;
# a segment is in a band when its minimum is below the band's speed and its maximum at or above).
# With the default speed steps a run spends about half a minute in each of bands 0 and 1, a quarter
# of a minute in band 2, two seconds in each of bands 3 to 6 and the rest in band 7: the ranges
# that start or end at 0.5 or 0.75 are what tell those bands apart.
BANDS = {
    "all": (0.0, 10.0),
    "opening": (0.0, 0.45),  # band 0: the first half-minute of a run
    "first": (0.0, 0.5),  # bands 0-1: the first minute
    "slow": (0.0, 0.55),  # bands 0-2: the first minute and a half
    "early": (0.0, 0.65),  # bands 0-4
    "second": (0.45, 0.65),  # bands 1-4: from the second half-minute on
    "onward": (0.45, 10.0),  # bands 1-7
    "mid": (0.45, 0.75),  # bands 1-6
    "brisk": (0.5, 10.0),  # bands 2-7: from the run's second minute on
    "climb": (0.5, 0.75),  # bands 2-6
    "fast": (0.55, 10.0),  # bands 3-7
    "top": (0.65, 10.0),  # bands 5-7
    "peak": (0.75, 10.0),  # band 7: top speed only
}


class Segment:
    def __init__(self, name, themes, tiles, band="all", sub="MainTheme", medals=(0, 0, 0), difficulty="Easy"):
        self.name, self.themes, self.tiles = name, themes, tiles
        self.band, self.sub, self.medals, self.difficulty = band, sub, medals, difficulty

    def json(self):
        lo, hi = BANDS[self.band]
        return {
            "Name": self.name,
            "ShouldTest": "False",
            "EditorDev": "False",
            "MaxPolyCount": 0,
            "location": "-".join(flag(t in self.themes) for t in THEMES),
            "subLocation": self.sub,
            "medalData": ":".join(real_text(m) for m in self.medals),
            "portalDifficulty": self.difficulty,
            "Tiles": [t.name for t in self.tiles],
            "MinSpawnDistance": real_text(lo),
            "MaxSpawnDistance": real_text(hi),
            "TimeUntilNextAllowed": "0",
        }


def write_documents(tiles, segments, tile_path, segment_path):
    tile_doc = {"FileName": "TileDataFile", "Version": 1, "Tiles": [t.json() for t in tiles]}
    segment_doc = {"FileName": "SegmentDataFile", "Version": 1, "Level": "default",
                   "Segments": [s.json() for s in segments]}
    for doc, path in ((tile_doc, tile_path), (segment_doc, segment_path)):
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(json.dumps(doc, indent=2, ensure_ascii=False))


# ---- the catalogue being written --------------------------------------------------------

A, S, F, T = "ArmyBase", "Suburb", "Forest", "Tutorial"
ALL3 = (A, S, F)

tiles = []
segments = []
_names = set()


# Each theme has three models of the plain straight; straights take them in turn.
STRAIGHT_VARIATIONS = 3  # the straights drawn in turn; the fourth (PIPE_STRAIGHT) is asked for by name
PIPE_STRAIGHT = 3
# The pipe straight's tube over the middle lane: its mouth (a wall only a slide passes) and its far
# end, where the slide it holds lets go.
PIPE_FRONT, PIPE_BACK = -8.3, 10.0


def has_pipe(t):
    return t.type == "Run" and t.variation == PIPE_STRAIGHT


def tile(name, type_="Run", variation=None):
    assert name not in _names, name
    _names.add(name)
    if variation is None:
        variation = sum(1 for t in tiles if t.type == "Run") % STRAIGHT_VARIATIONS if type_ == "Run" else 0
    t = Tile(name, type_, variation)
    tiles.append(t)
    return t


def seg(name, themes, tile_list, band="all", sub="MainTheme", medals=(0, 0, 0), difficulty="Easy"):
    s = Segment(name, themes, tile_list, band, sub, medals, difficulty)
    segments.append(s)
    return s


def plain(name, lane="C", type_="Run", variation=None, coins=True):
    """A tile with nothing on it but a line of coins (what follows a junction, or a breather)."""
    t = tile(name, type_, variation)
    if coins:
        t.line(lane, -18, 18)
    return t


# The forms a run-out takes, in turn: something to step round in both other lanes, in the lane
# beside the coins' only (nothing to do but hold the lane), or nothing at all.
RUN_OUT_FORMS = ("both", "beside", "plain")
_run_outs = [0]


def course(title, name, themes, band, rows_by_tile, lane="C", run_out=False):
    """A segment laid row by row: `rows_by_tile` holds one entry per tile, (type, rows[, extra]),
    each row (z, lane the coins take, {lanes: kind or (kind, options)}), `extra` a function that adds the
    tile's other content after its coins are routed. With `run_out` a last tile ends it, in the
    lane the coins end in: plain, or, when `run_out` names a kind (or a set of kinds, taken in
    turn), that kind halfway along in the two other lanes, or in the lane beside the coins only, or
    nothing, the run-outs taking those forms in turn (something to step round at most, which ends
    well before the join)."""
    made = []
    for i, entry in enumerate(rows_by_tile):
        type_, rows = entry[0], entry[1]
        t = tile("%s %d" % (title, i + 1), type_)
        for z, go, lanes in rows:
            t.row(z, go, **lanes)
        lane = t.route(lane)
        if len(entry) > 2:
            entry[2](t)
        made.append(t)
    if run_out:
        type_ = rows_by_tile[-1][0] if rows_by_tile[-1][0] != "Bridge_Under" else "Run"
        title_n = "%s %d" % (title, len(rows_by_tile) + 1)
        form = "plain"
        if not isinstance(run_out, bool):
            turn = _run_outs[0]
            _run_outs[0] += 1
            form = RUN_OUT_FORMS[turn % len(RUN_OUT_FORMS)]
            kind = run_out if isinstance(run_out, str) else run_out[turn % len(run_out)]
        if form == "plain":
            made.append(plain(title_n, lane, type_))
        else:
            t = tile(title_n, type_)
            if form == "both":
                t.row(0, lane, **{ln: kind for ln in "LCR" if ln != lane})
            else:  # the lane beside, towards the middle (from the middle, the left)
                t.row(0, lane, **{"C" if lane != "C" else "L": kind})
            t.route(lane)
            made.append(t)
    return seg(name, themes, made, band=band)


# ---- set pieces the themes dress in their own kinds ------------------------------------------

ROOF = TOP_Y + 0.5  # coins along the top of a container, lorry or deck


def ramp_onto(t, deck, roof_to, yaw=0.0, **sides):
    """Up a high ramp in the middle lane onto `deck`, standing from z -5 on: the coins lead up the
    ramp and along the top to z `roof_to`. `sides` stands beside the ramp ({lane: kind})."""
    t.row(-11, "C", C="RAMP_HIGH", **sides)
    t.ob(deck, "C", -5, yaw=yaw)
    t.line("C", -19, -12)
    t.line("C", -11, -5, dy=TOP_Y)
    t.line("C", -4, roof_to, y=ROOF)


def springboard(t, **sides):
    """A springboard in the middle lane throws the runner over what stands beside and beyond it
    (`sides`, {lane: kind}): the coins lead onto it, arc over, and go on after the landing."""
    t.row(-11, "C", C="SPRING", **sides)
    t.hop("C", -2, "SPRING")
    t.line("C", -19, -12)
    t.line("C", 12, 18)


def spring_over_wall(t, wall):
    """A springboard in the middle lane throws the runner over `wall`, standing in the middle and
    right lanes from z 6; the coins show a runner who misses the spring the way round on the left."""
    t.ob("SPRING", "C", -14)
    t.hop("C", -6, "SPRING")
    t.row(6, "L", C=wall, R=wall)
    t.line("L", -2, 4)
    t.line("L", 10, 18)
    t.line("C", -19, -16)


def boost_then_swerve(t, boost, at, into, **slows):
    """`boost` in the middle lane with its front at z `at`, then slow pads from z 2 (`slows`,
    {lane: kind}): the coins ride over the boost and turn `into` the lane the slow pads leave."""
    t.ob(boost, "C", at)
    t.row(2, into, **slows)
    t.line("C", -19, at + 8)
    t.shift("C", into, at + 10, at + 16)
    t.line(into, at + 18, 18)


# Where a gate's sliding door goes when its switch opens it, by the lane it shuts.
SLIDE_TO = {"L": -4.7, "C": -3.2, "R": 4.7}


def switch_gate(t, lane, door, switch_z, turn):
    """A gate right across at z 4: `door` in `lane` slides aside when the runner runs over the
    switch at z `switch_z` in that lane; the doors in the other two lanes stay shut. `turn` is
    (the lane the coins come from, the z they are in `lane` by)."""
    shut = {ln: "SLIDING_DOOR" for ln in ORDER if ln != lane}
    t.row(4, lane, **{lane: (door, {"speed": 12, "linked": True, "path": [(SLIDE_TO[lane], 4)]})}, **shut)
    t.switch(len(t.obstacles) - 3, lane, switch_z)
    came_from, turned_by = turn
    t.shift(came_from, lane, -19, turned_by)
    t.line(lane, turned_by + 2, 18)


def gateway(gate, name, themes, after, rows, sub="MainTheme"):
    """An entrance tile `gate`, passed on the way in, and after it the tile `after` with `rows`
    (each (z, lane the coins take, {lanes: kind}), as in `course`), the coins from the middle lane."""
    a = plain(gate, type_="Entrance", variation=0)
    b = tile(after)
    for z, go, lanes in rows:
        b.row(z, go, **lanes)
    b.route("C")
    return seg(name, themes, [a, b], band="all", sub=sub)
