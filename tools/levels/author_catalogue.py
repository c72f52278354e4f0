#!/usr/bin/env python3
"""Writes the first version of the level catalogue: the tile and segment documents in
content/levels, under the names the level editor saves them by.

The two documents are the source of truth from then on (the level editor edits them); this
program only made the first version, and it stays so that the catalogue can be made again from
its designs. Run it from anywhere:

    python3 tools/levels/author_catalogue.py [--check-only]

Every segment is checked here against the rules the catalogue test holds it to (rows of
obstacles and the turns at junctions and corners at least half a second apart at the fastest
speed it is drawn at, within the tile, room to land after a jump, and half a second across the
join with any segment that can come before or after it), so a design that breaks one fails to
write.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from level_kit import BANDS, GEO, PIPE_BACK, PIPE_FRONT, THEMES, TILE_HALF, has_pipe, segments, tiles, write_documents  # noqa: E402

CELL = 39.99
BAND_SPEEDS = (0.45, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8)

# ---- checks ----------------------------------------------------------------------------------

def fastest(band):
    """The top speed of the bands a segment is drawn in."""
    lo, hi = BANDS[band]
    return max(s for s in BAND_SPEEDS if lo < s <= hi)


# The run speed's climb with the game's default speed steps (the remote value "SpeedIncrease",
# src/state/remote_config/remote_config_keys.cpp): from 0.4, 0.0015 a second from the start and
# 0.028 a second from 80 s on, up to 0.8.
START_SPEED, MAX_SPEED = 0.4, 0.8
SPEED_STEPS = ((0.0, 0.0015), (80.0, 0.028))
# How far ahead of the runner a segment can begin when it is drawn (the track's refill,
# src/run/controller/cs_hobbin_track.cpp, asks for a segment while at most four cells stand and at
# most four tiles wait in the queue): the rest of the runner's cell past its middle and three more
# cells, the two cells a junction among them builds on its branches, and four queued tiles.
CELLS_AHEAD_WHEN_DRAWN = 0.5 + 3 + 2 + 4


def climb_rate(t):
    return [rate for start, rate in SPEED_STEPS if t >= start][-1]


def speed_after(drawn_at, cells):
    """The fastest the run can be going `cells` cells after a segment was drawn at no more than
    `drawn_at`: drawn at the last moment the speed was that low, and the speed climbing all the
    way there."""
    dt = 0.01
    v, t = START_SPEED, 0.0
    while v < drawn_at and v < MAX_SPEED:
        v, t = v + climb_rate(t) * dt, t + dt
    x = 0.0
    while x < cells and v < MAX_SPEED:
        x, v, t = x + v * dt, v + climb_rate(t) * dt, t + dt
    return min(max(v, drawn_at), MAX_SPEED)


def fastest_run(s):
    """The fastest the runner can go through a segment: at its end, after the cells ahead of it
    when it was drawn and its own."""
    return speed_after(fastest(s.band), CELLS_AHEAD_WHEN_DRAWN + len(s.tiles))


def fastest_at_start(s):
    return speed_after(fastest(s.band), CELLS_AHEAD_WHEN_DRAWN)


# Inside a portal the run speed is the section's own: 0.6 in a race, up to 1.2 with a boost pad,
# the board's bonus and nitro together; 0.5 in a shooting section.
PORTAL_TOP_SPEED = {"RacingPortal": 1.2, "ShootingPortal": 0.5}
TURNS = ("Junction", "Junction_Turn_Left", "Junction_Turn_Right")


def check(s):
    v = PORTAL_TOP_SPEED.get(s.sub) or fastest_run(s)
    kinds = {o.kind for t in s.tiles for o in t.obstacles}
    if s.sub not in PORTAL_TOP_SPEED and kinds & {"SPEED_BOOST", "SPEED_BOOST_DOUBLE", "SPEED_BOOST_TRIPLE"}:
        v *= 1.25  # a boost pad speeds the runner up by a quarter
    gap = 0.5 * v * CELL
    airtime = 1.2 * v * CELL  # a jump's flight, with some room to land
    rows = []
    for i, t in enumerate(s.tiles):
        for o in t.obstacles:
            g = GEO[o.kind]
            zs = [n[2] for n in o.nodes]
            assert min(zs) - g.half >= -TILE_HALF - 0.01 and max(zs) + g.half <= TILE_HALF + 0.01, \
                (s.name, t.name, o.kind, "reaches out of its tile")
        for r in t.rows:
            if r.required():
                rows.append((r.front() + i * CELL, r, t))
        if t.type in TURNS:
            rows.append((i * CELL - TILE_HALF, None, t))  # the lane for the turn is chosen before it
        if has_pipe(t):
            rows.append((PIPE_FRONT + i * CELL, None, t))  # slide into the pipe in the middle lane
    rows.sort(key=lambda x: x[0])
    if rows:
        first, last = rows[0][0], rows[-1][0] - (len(s.tiles) - 1) * CELL
        assert first + TILE_HALF >= gap / 2, (s.name, "starts with a move too soon", first)
        assert TILE_HALF - last >= gap / 2, (s.name, "ends with a move too late", last)
    for (z0, r0, t0), (z1, r1, t1) in zip(rows, rows[1:]):
        assert z1 - z0 >= gap - 1e-3, (s.name, t1.name, "moves only %.1f apart at %.1f" % (z1 - z0, z1))
        if r0 is not None and r0.action(r0.go) == "jump":
            # the next jump or slide in the same lane must come after landing
            for z2, r2, _ in rows:
                if r2 is not None and z0 < z2 < z0 + airtime and r2.go == r0.go and r2.action(r2.go) in ("jump", "slide"):
                    raise AssertionError((s.name, "a jump or slide at %.1f before landing from %.1f" % (z2, z0)))


# ---- joins -------------------------------------------------------------------------------------
# The runner's tuning (src/player/movement/player_movement.h, src/state/game_constants.h): a jump
# leaves the ground at 3.84 against a gravity of 7.38, both sped up by a time factor of 1.3; a
# slide lasts 1 / 1.63 s; a boost pad speeds the run up by a quarter.
JUMP_FORCE, GRAVITY, TIME_FACTOR = 3.84, 7.38, 1.3
FLIGHT_SECONDS = 2 * JUMP_FORCE / (GRAVITY * TIME_FACTOR)
SLIDE_SECONDS = 1 / 1.63
BOOST_PADS = {"SPEED_BOOST", "SPEED_BOOST_DOUBLE", "SPEED_BOOST_TRIPLE"}
RAMP_TOPS = {"RAMP_LOW": 1.0, "RAMP_MID": 1.8, "RAMP_HIGH": 2.6}
MOVE_GAP_SECONDS = 0.5


def forced_moves(s, v):
    """(start, end, what) of every move the segment forces, from its first tile's start: a jump
    ends at its landing when taken at the last moment, a slide when it runs out, a lane change
    where the lane it closed opens again, a turn at the end of its cell."""
    d = v * CELL
    out = []
    for i, t in enumerate(s.tiles):
        base = i * CELL + TILE_HALF
        for o in t.obstacles:
            g = GEO[o.kind]
            if g.action not in ("jump", "slide", "block") or o.linked:
                continue
            front = min(n[2] for n in o.nodes) - g.half
            back = max(n[2] for n in o.nodes) + g.half
            ridden = any(q.kind in RAMP_TOPS and abs(q.nodes[0][0] - o.nodes[0][0]) < 0.7
                         and abs(max(n[2] for n in q.nodes) + GEO[q.kind].half - front) <= 1.0
                         and g.top is not None and g.top <= RAMP_TOPS[q.kind] + 0.01 for q in t.obstacles)
            if ridden:
                continue
            latest = back - 2 * g.half  # the farthest its front comes along its path
            if g.action == "jump":
                end = latest + FLIGHT_SECONDS * d
            elif g.action == "slide":
                end = max(back, latest + SLIDE_SECONDS * d)
            else:
                end = back
            out.append((front + base, end + base, "%s %s at %.1f" % (t.name, o.kind, front)))
        if t.type in TURNS:
            out.append((i * CELL, (i + 1) * CELL, "the turn %s" % t.name))
        if has_pipe(t):
            # the slide into the pipe lasts to its far end
            end = max(PIPE_BACK, PIPE_FRONT + SLIDE_SECONDS * d)
            out.append((PIPE_FRONT + base, end + base, "%s pipe at %.1f" % (t.name, PIPE_FRONT)))
    return out


def free_ends(s, v):
    """The run clear of forced moves at the segment's start and after the last one's end."""
    moves = forced_moves(s, v)
    length = len(s.tiles) * CELL
    if not moves:
        return length, length, None
    last = max(moves, key=lambda m: m[1])
    return min(m[0] for m in moves), length - last[1], last[2]


def check_joins(all_segments):
    """Each pair of segments that can meet in a theme (a portal section has plain straights at
    both ends, so it meets none) leaves half a second between the first one's last move and the
    second one's first, at the fastest speed the run can have there (the first one's at its end,
    the second one's at its start, whichever is lower), sped up by a boost pad of the first."""
    problems = []
    for theme in THEMES:
        pool = [s for s in all_segments if theme in s.themes and s.sub not in PORTAL_TOP_SPEED]
        for a in pool:
            boosted = any(o.kind in BOOST_PADS for t in a.tiles for o in t.obstacles)
            worst = None
            for b in pool:
                v = min(fastest_run(a), fastest_at_start(b)) * (1.25 if boosted else 1.0)
                _, tail, what = free_ends(a, v)
                head, _, _ = free_ends(b, v)
                short = MOVE_GAP_SECONDS * v * CELL - (tail + head)
                if short > 1e-3 and (worst is None or short > worst[0]):
                    worst = (short, b.name, v, what)
            if worst:
                problems.append("%s then %s (%s): %.1f short of half a second at %.2f cells/s after %s"
                                % (a.name, worst[1], theme, worst[0], worst[2], worst[3]))
    return problems


if __name__ == "__main__":
    import tutorial  # noqa: F401  (each design module adds its tiles and segments)
    import army_base  # noqa: F401
    import suburb  # noqa: F401
    import forest  # noqa: F401
    import shared  # noqa: F401

    problems = []
    for s in segments:
        try:
            check(s)
        except AssertionError as e:
            problems.append(str(e))
    problems += check_joins(segments)
    if problems:
        print("\n".join(problems))
        sys.exit(1)
    if "--check-only" not in sys.argv:
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "levels")
        os.makedirs(root, exist_ok=True)
        write_documents(tiles, segments, os.path.join(root, "tempeditorfile_tiles.json"),
                        os.path.join(root, "tempeditorfile_segments.json"))
    print("%d tiles, %d segments" % (len(tiles), len(segments)))
