#!/usr/bin/env python3
"""Replays the feature tour through the driver: each stop builds a level folder from the
catalogue's tiles and a segment list that puts its feature first, plays it by gestures and
writes screenshots.

    tools/tour/tour.py BUILD_DIR OUT_DIR [STOP ...]
"""
import json, os, subprocess, sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LEVELS = os.path.join(ROOT, "content", "levels")
# An onboarded player whose run count brings no boss: each stop starts its run from the hub's Play.
SKIP_TUTORIAL = {"CompletedTutorial": 1, "OnboardingStage": 14, "FirstPlay": 1, "NumberOfRuns": 1}
HUB_PLAY = ["until MenuMain2New 10", "step 4", "tap playButton"]


# Run tiles without obstacles, for a track on which only the feature under test happens.
OPEN_ROAD = {"Name": "TOUR-OPEN-ROAD", "ShouldTest": "False", "EditorDev": "False", "MaxPolyCount": 0,
             "location": "True-True-True-False", "subLocation": "MainTheme", "medalData": "0:0:0",
             "portalDifficulty": "Easy", "Tiles": ["Spring Over 2", "T Junction After 1", "T Junction After 2"],
             "MinSpawnDistance": "0", "MaxSpawnDistance": "10", "TimeUntilNextAllowed": "0"}


def level_dir(out, name, main_segments, every_theme=True, tiles_edit=None, extra_segments=()):
    """A level folder whose main-theme list holds only `main_segments` (other sub-themes kept)."""
    folder = os.path.join(out, "levels-" + name)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(LEVELS, "tempeditorfile_segments.json")) as f:
        doc = json.load(f)
    kept = []
    for seg in doc["Segments"]:
        if seg["subLocation"] != "MainTheme":
            kept.append(seg)
        elif seg["Name"] in main_segments:
            if every_theme:
                seg["location"] = "True-True-True-False"
            seg["MinSpawnDistance"], seg["MaxSpawnDistance"] = "0", "10"
            kept.append(seg)
    doc["Segments"] = kept + [dict(seg) for seg in extra_segments]
    with open(os.path.join(folder, "tempeditorfile_segments.json"), "w") as f:
        json.dump(doc, f, indent=1)
    with open(os.path.join(LEVELS, "tempeditorfile_tiles.json")) as f:
        tiles = json.load(f)
    if tiles_edit:
        tiles_edit(tiles["Tiles"])
    with open(os.path.join(folder, "tempeditorfile_tiles.json"), "w") as f:
        json.dump(tiles, f, indent=1)
    return folder


def play(build, out, name, commands, levels=None, prefs=SKIP_TUTORIAL, seed=1):
    """Runs the driver on `commands` (shot names are written under out); prints each reply."""
    data = os.path.join(out, "data-" + name)
    os.makedirs(data, exist_ok=True)
    args = [os.path.join(build, "bin", "fernquill-driver"), "--data-dir", data, "--seed", str(seed), "--render"]
    if levels:
        args += ["--levels", levels]
    if prefs is not None:
        prefs_file = os.path.join(out, name + "-prefs.json")
        with open(prefs_file, "w") as f:
            json.dump(prefs, f)
        args += ["--prefs", prefs_file]
    lines = []
    if prefs and prefs.get("OnboardingStage") == 14:
        commands = HUB_PLAY + list(commands)
    for c in commands:
        if c.startswith("shot "):
            c = "shot " + os.path.join(out, name + "-" + c[5:] + ".png")
        lines.append(c)
    with open(os.path.join(out, name + ".log"), "w") as err:
        res = subprocess.run(args, input="\n".join(lines) + "\n", capture_output=True, text=True, timeout=600)
        err.write(res.stderr)
    replies = res.stdout.splitlines()
    for c, r in zip(lines, replies):
        if c.startswith("state"):
            r = json.dumps(json.loads(r).get("run")) + " " + json.dumps(json.loads(r).get("buttons"))
        print(f"{name}: {c[:40]:40} -> {r[:400]}")
    return replies


class Session:
    """A driver fed one command at a time, for stops that react to the run's state."""

    def __init__(self, build, out, name, levels=None, prefs=SKIP_TUTORIAL, seed=1, extra=()):
        self.out, self.name = out, name
        data = os.path.join(out, "data-" + name)
        os.makedirs(data, exist_ok=True)
        args = [os.path.join(build, "bin", "fernquill-driver"), "--data-dir", data, "--seed", str(seed), "--render"]
        args += list(extra)
        if levels:
            args += ["--levels", levels]
        if prefs is not None:
            prefs_file = os.path.join(out, name + "-prefs.json")
            with open(prefs_file, "w") as f:
                json.dump(prefs, f)
            args += ["--prefs", prefs_file]
        self.err = open(os.path.join(out, name + ".log"), "w")
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.err, text=True)
        if prefs and prefs.get("OnboardingStage") == 14:
            for command in HUB_PLAY:
                self.send(command)

    def send(self, command):
        if command.startswith("shot "):
            command = "shot " + os.path.join(self.out, self.name + "-" + command[5:] + ".png")
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        reply = json.loads(self.proc.stdout.readline())
        if not reply.get("ok"):
            print(f"{self.name}: {command} failed: {reply}")
        return reply

    def run(self):
        return self.send("state").get("run") or {}

    def step_until(self, test, seconds, dt=0.1):
        """Steps until test(run) holds; returns the run state then, or None at the limit."""
        t = 0.0
        while t < seconds:
            self.send(f"step {dt}")
            t += dt
            run = self.run()
            if test(run):
                return run
        return None

    def note(self, what):
        run = self.run()
        keys = ("state", "playerState", "distance", "direction", "lane", "height", "theme", "segment", "tile", "speed")
        print(f"{self.name}: {what}: " + " ".join(f"{k}={run.get(k)}" for k in keys))
        return run

    def close(self):
        self.proc.stdin.close()
        self.proc.wait(timeout=60)
        self.err.close()

    def reach(self, tile_prefix, seconds=20, after=0.0):
        """Steps until the runner enters a tile whose name starts so, then `after` seconds more."""
        run = self.step_until(lambda r: (r.get("tile") or "").startswith(tile_prefix) or r.get("playerState") == "Dead",
                              seconds, 0.05)
        if after > 0:
            self.send(f"step {after}")
        return self.note("reached " + tile_prefix)


def stop_corner_east(build, out):
    """A right-hand corner taken by a swipe; the track and its coins then run east."""
    s = Session(build, out, "corner", level_dir(out, "corner", ["ALL-CORNER-RIGHT"]))
    s.send("step 2")
    s.reach("Corner Right After")  # the first corner is made straight this early in a run
    s.send("swipe left")
    s.reach("Corner Right Approach", after=0.2)
    s.send("swipe right")
    s.reach("Corner Right Approach", after=1.6)
    s.send("shot 1-corner-ahead")
    s.reach("Corner Right", after=0.3)
    s.send("swipe right")
    s.send("step 0.3")
    s.send("shot 2-turning")
    s.step_until(lambda r: r.get("direction") != "North" or r.get("playerState") == "Dead", 4)
    s.reach("Corner Right After")
    s.send("swipe left")
    s.send("step 1.5")
    s.note("heading east")
    s.send("shot 3-east")
    s.close()


def stop_tutorial(build, out):
    """The first run: each lesson waits for its gesture."""
    s = Session(build, out, "tutorial", None, prefs=None)
    s.send("step 3")
    lessons = [("Tutorial Swipe Left", "swipe left"), ("Tutorial Swipe Right", "swipe right"),
               ("Tutorial Jump", "swipe up"), ("Tutorial Slide", "swipe down"), ("Tutorial Wall Run", "swipe right"),
               ("Tutorial Coins", None), ("Tutorial Switch", "swipe left"), ("Tutorial Enemy", None),
               ("Tutorial End", None)]
    for i, (tile, gesture) in enumerate(lessons):
        s.reach(tile, 30)
        s.send("step 2")
        s.note("waiting")
        s.send(f"shot {i + 1:02d}a")
        if gesture:
            s.send(gesture)
        s.send("step 0.5")
        s.send(f"shot {i + 1:02d}b")
    s.close()


def stop_timed(build, out, name, segments, steps, remote=None, prefs=SKIP_TUTORIAL):
    """Steps of (tile to reach or None, seconds after, gesture or None, shot name)."""
    extra = []
    if remote:
        path = os.path.join(out, name + "-remote.json")
        with open(path, "w") as f:
            json.dump(remote, f)
        extra = ["--remote", path]
    s = Session(build, out, name, level_dir(out, name, segments, extra_segments=[OPEN_ROAD]), prefs=prefs,
                extra=extra)
    s.send("step 2")
    for tile, after, gesture, shot in steps:
        if tile:
            s.reach(tile, 200, after)
        else:
            s.send(f"step {after}")
        if gesture:
            s.send(gesture)
        s.note(shot)
        s.send("shot " + shot)
    s.close()


def moving_obstacles(tiles):
    """The catalogue moves nothing: the warm-up tiles get one obstacle for each wrap mode, and one
    with a wrap mode that does not exist (reported once by the reader, then left still)."""
    modes = {"Warm Up 1": [("PingPong", 3, ["-1.50,0.00,-5.40", "1.50,0.00,-5.40", "0.00,0.00,-5.40"]),
                           ("Once", 0.5, ["1.50,0.00,13.10", "-1.50,0.00,13.10", "-1.50,0.00,13.10"])],
             "Warm Up 2": [("Loop", 3, ["-1.50,0.00,-3.40", "-1.50,1.50,-3.40", "-1.50,0.00,-3.40"]),
                           ("Bogus", 3, ["1.50,0.00,-2.90", "0.00,0.00,-2.90", "1.50,0.00,-2.90"])]}
    for tile in tiles:
        for obstacle, (mode, speed, nodes) in zip(tile["Obstacles"], modes.get(tile["Name"], [])):
            obstacle.update(wrapMode=mode, speed=speed, activationDistance=80, locationNodes=nodes)


def stop_wrap(build, out):
    s = Session(build, out, "wrap", level_dir(out, "wrap", ["ALL-WARM-UP"], tiles_edit=moving_obstacles))
    s.send("step 2")
    s.reach("Warm Up 1", 20)
    for i in range(6):
        s.send(f"shot {i}")
        s.send("step 0.3")
    print("wrap: errors", s.send("events").get("errors"))
    s.close()


def llama_on_warm_up(tiles):
    """The first warm-up tile offers a llama rocket in the left lane."""
    for tile in tiles:
        if tile["Name"] == "Warm Up 1":
            tile["Powerups"] = [{"type": "LlamaRocket", "chance": "100", "location": "-1.50,0.50,18.00",
                                 "UseGlobalChance": "False"}]


def stop_llama(build, out):
    """A llama rocket taken from the left lane: the ride, its coin stream, and the landing."""
    s = Session(build, out, "llama", level_dir(out, "llama", ["ALL-WARM-UP"], tiles_edit=llama_on_warm_up))
    s.send("step 2")
    s.reach("Warm Up 1", 20)
    s.send("swipe left")
    s.step_until(lambda r: r.get("playerState") == "PinataRocket", 6, 0.05)
    s.note("riding")
    for i in range(4):
        s.send(f"shot {i}-ride")
        s.send("step 1.5")
    s.step_until(lambda r: r.get("playerState") != "PinataRocket", 30, 0.2)
    s.note("landed")
    s.send("shot 9-landed")
    s.close()


STOPS = {
    "llama": stop_llama,
    "wrap": stop_wrap,
    "corner": stop_corner_east,
    "tutorial": stop_tutorial,
    "spring": lambda b, o: stop_timed(b, o, "spring", ["ALL-SPRING-OVER"], [
        ("Spring Over 1", 1.5, None, "1-sprung"), (None, 0.5, None, "2-air"), ("Spring Over 2", 0.5, None, "3-landed")]),
    "door": lambda b, o: stop_timed(b, o, "door", ["BASE-SMASH-THROUGH"], [
        ("Smash Through 1", 0.6, None, "1-approach"), (None, 0.9, None, "2-slow-motion"), (None, 0.6, None, "3-jump"),
        (None, 1.0, None, "4-after")], remote={"StartingEnvironment": "R"}),
    "portal": lambda b, o: stop_timed(b, o, "portal", [], [
        ("Forest Portal Gate", 0.8, None, "1-gate"), (None, 0.4, None, "2-transition"),
        ("Forest Race", 1.0, None, "3-section"), (None, 5.0, None, "4-section")],
        remote={"PortalTimer": "3", "StartingEnvironment": "W"}),
    "boss": lambda b, o: stop_timed(b, o, "boss", [], [
        (None, 12.0, None, "1-boss-drops"), (None, 2.0, None, "2-boss")],
        prefs={"CompletedTutorial": 1, "OnboardingStage": 14, "FirstPlay": 1, "NumberOfRuns": 0}),
    "glide": lambda b, o: stop_timed(b, o, "glide", [], [
        ("Forest Mega Ramp", 0.5, None, "1-ramp"), ("Forest Flight", 1.0, None, "2-flying")],
        remote={"StartingEnvironment": "W"}),
}

if __name__ == "__main__":
    build_dir, out_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    for stop in sys.argv[3:] or list(STOPS):
        STOPS[stop](build_dir, out_dir)
