#!/usr/bin/env python3
"""Writes the first version of the level catalogue: the tile and segment documents in
content/levels, under the names the level editor saves them by.

The two documents are the source of truth from then on (the level editor edits them); this
program only made the first version, and it stays so that the catalogue can be made again from
its designs. Run it from anywhere:

    python3 tools/levels/author_catalogue.py [--check-only]

Every segment is checked here against the rules the catalogue test holds it to (rows of
obstacles and the turns at junctions and corners at least half a second apart at the fastest
speed it is drawn at, within the tile, room to land after a jump), so a design that breaks one
fails to write.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from level_kit import BANDS, GEO, TILE_HALF, segments, tiles, write_documents  # noqa: E402

CELL = 39.99
BAND_SPEEDS = (0.45, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8)

# ---- checks ----------------------------------------------------------------------------------

def fastest(band):
    lo, hi = BANDS[band]
    return max(s for s in BAND_SPEEDS if lo < s <= hi)


# Inside a portal the run speed is the section's own: 0.6 in a race, up to 1.2 with a boost pad,
# the board's bonus and nitro together; 0.5 in a shooting section.
PORTAL_TOP_SPEED = {"RacingPortal": 1.2, "ShootingPortal": 0.5}
TURNS = ("Junction", "Junction_Turn_Left", "Junction_Turn_Right")


def check(s):
    v = PORTAL_TOP_SPEED.get(s.sub) or fastest(s.band)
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
    if problems:
        print("\n".join(problems))
        sys.exit(1)
    if "--check-only" not in sys.argv:
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "levels")
        os.makedirs(root, exist_ok=True)
        write_documents(tiles, segments, os.path.join(root, "tempeditorfile_tiles.json"),
                        os.path.join(root, "tempeditorfile_segments.json"))
    print("%d tiles, %d segments" % (len(tiles), len(segments)))
