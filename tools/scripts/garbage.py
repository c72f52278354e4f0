#!/usr/bin/env python3
"""Garbage in what the game reads from outside: saved keys, remote values, the two level files
and the backend's replies. Each round starts the real game (the driver) on a fresh data folder
with one seeded helping of garbage, goes to the hub, plays a short run with the bot and lets the
driver's monkey wander the menus for a while, then quits. A round fails on a crash, a hang, a
sanitizer report, a logged exception, a negative number among the hub's texts, a balance below
zero or a screen with no way out (the monkey's checks), and on damaged level files whose name
no error line gives or on which the runner goes nowhere. A failure prints the kind, seed and round to replay, and the garbage used.

    tools/scripts/garbage.py [--rounds N] [--seed S] [--kinds prefs,remote,levels,backend]
                             [--each] [--frames F] [--run-seconds S] [--timeout SECONDS]
                             [--driver PATH] [--server PATH] [--keep]

  --rounds N   rounds of each kind (default 200; the level files get each kind of damage at
               least once); every saved key or remote key gets garbage in every round, each of
               another shape
  --each       also one round for every saved key and remote key with each of its shapes alone
               (thousands of rounds: an hour or more)
  --frames F   frames the monkey runs in each round (default 3000)
  --run-seconds  seconds of the bot's run in each round (default 20)
  --timeout    seconds a round may take before it counts as a hang (default 120)
  --driver     default build/bin/fernquill-driver; under the sanitizers build-asan/bin/...
  --server     the backend (default next to the driver); the backend kind needs it: a proxy
               in front of it hands the game the backend's own replies with one member changed
  --keep       keep the work folder (its path is printed)
"""
import argparse
import json
import os
import random
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import http.server
import socketserver
import urllib.request

# Past the first-run lessons, so that the hub and its Play come first.
BASE_PREFS = {"CompletedTutorial": 1, "OnboardingStage": 14, "FirstPlay": 1}

# The saved keys the game reads, beside those a session writes (found by a first session).
SAVED_KEYS = """
Coins Gems EventTokens LifetimeCoins LootCrates Ammo OnboardingStage TotalCompletedUpgrades
CharacterSelected WeaponSelected HoverboardSelected ParachuteSelected QueuedRareCrates
QueuedEpicCrates QueuedLegendaryCrates ExoTokens SuperBoost ScoreMultiplier SkydivingBoosts
UnopenedRareCratesStrings UnopenedEpicCratesStrings UnopenedLegendaryCratesStrings
CompletedTutorial CompletedWallRunningTutorial CompletedSupplyDropTutorial
CompletedEventOnboarding CompletedFirstSkydiveEvent FirstPlay RunsSinceCompletingTutorial
gameOpens NumberOfRuns RunsDone TotalDistance BestScore BestDistance TotalCoins
TotalPowerupsCollected TotalSupplyDropsOpened TotalTimesGlided RewardedAdvertsWatched HasRated
Revived IapPurchased IOSShowConsentNextOpen HasSetUserID AppOpenAdvertsActive
AcceptedNotificationPermission NextTimeToAskForNotificationPermission NextTimeForTrialCharacter
LastEventInviteDate IsoCountryCode ShownQuestionnaire VibrationsEnabled NotificationsEnabled
DailyTaskLastOpen DailyTasksCompleted DailyTaskOne DailyTaskTwo DailyTaskThree DailyTaskFour
DailyTaskFive DailyTaskKeys XPPickupUpgradeLevel PinataRocketUpgradeLevel DoubleJumpUpgradeLevel
MagnetUpgradeLevel SupplyDropLastOpen SupplyDropLastClaimRareFree SupplyDropLastClaimRareVideo
SupplyDropNextCrateOpenTime SupplyDropRareFreeStockpile SupplyDropRareVideoStockpile
SupplyDropTimeSkipsToday SupplyDropOpeningSkipEnabled DateToGetEpicCrateBribe
CurrentLootCrateStatuses SupplyDropNewNextOpenTime LastDailyDealDay DailyDealDayIndex
ClaimedDailyDealFree ClaimedDailyDealVideo DealClaimedAmount DealCardsData
NextSpecialOfferRefresh SpecialOfferDayIndex SpecialOfferSavedUnlockData
HasSeenNewSpecialOffers VideoRewardLastUsed VideoRewardCurrentIndex XpVideosWatchedToday
XpVideosLastDay VelmontUserId VelmontFirebaseToken VelmontUserName VelmontAccessToken
HasResetVelmontData VelmontLastSkydivingHighscore VelmontLastSkydivingReset
SeasonalEventEndDate SeasonalTokensCollected SeasonalEventIndex SeasonalEventLevel
Music Sound MusicMuted SoundMuted XP InboxSaveData MegaRampMinSpawn MegaRampMaxSpawn
LocalConsentAnswered LocalConsentPersonalised WFFirebaseUniqueRefId WFFirebaseLastHardwareEvent
ShowPersonalisedAds IsInEU ShownGDPRConsentForm LastDownloadedLocation HasSelectedAgeNew
SelectedAgeNew screenshotIndex OwedRewards GrantedTransactions OwedMysteryBoxes
""".split()

REMOTE_KEYS = """
MissionXP AdCooldown FirstAdDeath GameplayTimeBetweenInterstitials_Seconds LootKeys LootCost
LootInGame LootFree LootGems LootEpic LootRare LootCommon PortalTimer CheatBoxEnabled
LatestReleaseVersion iOSAppTransparencyDialogue iOSConsentFormChange MiniConsentYNText
MiniConsentOkText HideMainMenuBanner InstaBuyButtonType FullScreenPlayButtonEnabled
MysteryBoxRarityChances MysteryBoxCommonChances MysteryBoxRareChances MysteryBoxEpicChances
MenuTutorialVersion LevelUpDoubleCoinsActivation SpecialOfferData SpecialOffers_OnOff
XPVideo_MaxPerDay XPVideo_Ranges StartingEnvironment BannersDisabled InterstitalsDisabled
SpeedIncrease AppOpenAdvertActive NotificationTime HideMainMenuVideos GooglePlayButtonEnabled
CoinsSFX NotifIcon DanceMoves RealisticWeaponOnboarding UseNewDeathMenu LobbyInvite
SkydivingSwipingEnabled DissolveObstaclesInstant QuestionnaireEnabled
""".split()

LEVEL_FILES = ["tempeditorfile_tiles.json", "tempeditorfile_segments.json"]

# Whatever a value may be: numbers of every size and sign, and texts of every sort.
NUMBERS = [-1, -2147483648, 2147483647, 0, 1e39, -1e39, 3.5, -0.0001, 1e-45, 2147483648, 99999999999]
DATES = ["01/01/0001 00:00:00", "31/12/9999 23:59:59", "99/99/9999 99:99:99", "31/02/2026 25:61:61",
         "2026-03-05T10:30:00", "00/00/0000 00:00:00", "-1/-1/-1 -1:-1:-1", "05/03/2026", "1/1/1 1:1:1",
         "05/03/20260 10:30:00", "05/03/2026 10:30:00 extra"]
TEXTS = ["", " ", "abc", "NaN", "nan", "inf", "-inf", "1e999", "-", "+", "0x10", "12abc", "\u0663",
         ";|,\"'\\", "\u0000\u0001\u001f\u007f\t\n\r", "a;b|c;d|e|f;", ";;;;", "||||", "{", "[", "null",
         "{}", "[]", "true", "False", '{"Type":5,"Progress":"x"}', ",,,,", "1,,2", "a,b,c", "99999999999,1",
         ",".join(["-5"] * 12), ",".join(["7"] * 5000), "None,Bogus,Opened,,", "<color=#zz>", "<size=",
         "\u00e9\u4e2d\U0001f600", "x" * 100000, "<long>", "|".join(["x"] * 4000) + ";"] + DATES


def long_text(rng):
    return "".join(rng.choice("ab;|,{}[]\"':0123456789 ") for _ in range(rng.choice([300, 5000, 70000])))


def wrong_type(rng, value):
    """Another kind of JSON value than `value`."""
    if isinstance(value, bool) or isinstance(value, (int, float)):
        return rng.choice(["12", "x", "", None, [], {}, True, "1e999"])
    if isinstance(value, str):
        return rng.choice([5, -1, 1e39, None, [], {"a": 1}, False, 2147483648])
    if isinstance(value, list):
        return rng.choice(["[]", 0, {}, None, "x"])
    if isinstance(value, dict):
        return rng.choice([[], "{}", 7, None])
    return rng.choice([0, "x", []])


def mutate_json(rng, doc, depth=0):
    """A JSON document with one seeded change somewhere inside: a member of the wrong type,
    missing, huge, negative, or an array emptied or blown up."""
    if isinstance(doc, dict) and doc and depth < 8:
        key = rng.choice(list(doc))
        choice = rng.random()
        if choice < 0.15:
            del doc[key]
        elif choice < 0.35:
            doc[key] = wrong_type(rng, doc[key])
        elif choice < 0.45 and isinstance(doc[key], (int, float)) and not isinstance(doc[key], bool):
            doc[key] = rng.choice([-1, -2147483648, 2147483647, 1e300, -1e300, 99999999999])
        else:
            doc[key] = mutate_json(rng, doc[key], depth + 1)
        return doc
    if isinstance(doc, list) and doc and depth < 8:
        choice = rng.random()
        if choice < 0.1:
            return []
        if choice < 0.2:
            return doc * rng.choice([3, 20])
        if choice < 0.3:
            doc.insert(rng.randrange(len(doc) + 1), wrong_type(rng, doc[0]))
            return doc
        i = rng.randrange(len(doc))
        doc[i] = mutate_json(rng, doc[i], depth + 1)
        return doc
    if isinstance(doc, str):
        shapes = [wrong_type(rng, doc), "", doc + "\u0000;|", "99/99/9999", doc * 50]
        if "," in doc:  # a vector or a list in a text
            shapes += ["nan,nan,nan", "1e39,-1e39,0", "inf,0,0", "1,2", ",,", doc + ",9"]
        return rng.choice(shapes)
    return wrong_type(rng, doc)


def mutate_text(rng, text):
    """A seeded change to a saved text that has a form: a JSON document, a record list with ";"
    and "|", or a "," list."""
    stripped = text.strip()
    if stripped.startswith("{") or stripped.startswith("["):
        try:
            doc = json.loads(stripped)
        except ValueError:
            doc = None
        if doc is not None and rng.random() < 0.8:
            return json.dumps(mutate_json(rng, doc))
        return text[: rng.randrange(len(text) + 1)]
    for separator in [";", "|", ","]:
        if separator in text:
            parts = text.split(separator)
            choice = rng.random()
            i = rng.randrange(len(parts))
            if choice < 0.25:
                del parts[i]
            elif choice < 0.5:
                parts[i] = rng.choice(TEXTS[:30] + DATES)
            elif choice < 0.7:
                parts.insert(i, rng.choice(["", "x", "-1", "99999999999", "|", ";"]))
            elif choice < 0.85:
                parts = parts * rng.choice([2, 40])
            else:
                rng.shuffle(parts)
            return separator.join(parts)
    return rng.choice(TEXTS)


def saved_shapes(known):
    """The garbage a saved key may hold: wrong type, empty, huge, negative, NaN-like, long,
    separators, quotes, control characters, malformed dates; plus changes to what it held in a
    real session (a JSON document, a record list), made by `mutate_text` with the round's seed."""
    shapes = list(NUMBERS) + TEXTS + [True, False]
    if isinstance(known, str) and known:
        shapes += ["<mutate>"] * 12
    return shapes


def remote_shapes(default):
    shapes = TEXTS + ["0", "-1", "1", "2147483648", "-2147483649", "1.5", " 7 ", "1e400", "yes", "TRUE",
                      "0,0,0,0,0,0,0,0,0,0,0,0", "-1,-1,-1,-1,-1,-1,-1,-1,-1", "1", "1,2",
                      ",".join(["2147483647"] * 12), "25:99", "8", ":", "a:b", "-1:-1", "99999999:1",
                      "::", "1:2:3:4:5:6:7:8:9:10", "999999:0:-1", ",,:,,", "X,Y,Z", "S", ",",
                      '{"starting":"x","max":-1,"steps":[{"time":"a"}]}', '{"steps":[]}',
                      '{"starting":1e30,"max":1e30,"steps":[{"time":-5,"increase":1e30}]}',
                      '{"starting":0,"max":0,"steps":%s}' % json.dumps([{"time": i, "increase": -1}
                                                                       for i in range(3000)]),
                      '{"enabled":"maybe","secondsBetween":-1,"eventType":7,"responseTimeSeconds":"x"}',
                      '{"enabled":true,"secondsBetween":0,"eventType":"skyDiving","responseTimeSeconds":0}',
                      '{"enabled":true,"secondsBetween":1e39,"eventType":null,"responseTimeSeconds":-1e39}',
                      "{starting:0.4,max:", "[1,2,3]", '"text"']
    if default.startswith("{"):
        shapes += ["<mutate>"] * 10
    return shapes


def pick(rng, shapes, known):
    shape = rng.choice(shapes)
    if shape == "<mutate>":
        return mutate_text(rng, known)
    if shape == "<long>":
        return long_text(rng)
    return shape


class Failure(Exception):
    pass


class Game:
    """One start of the driver, fed a fixed list of commands; its replies and log are kept."""

    def __init__(self, args, work, name):
        self.args = args
        self.work = work
        self.name = name
        self.data = os.path.join(work, name + "-data")
        self.log = os.path.join(work, name + ".log")

    def run(self, extra, commands):
        argv = [self.args.driver, "--data-dir", self.data, "--seed", str(self.args.round_seed),
                "--now", "2026-03-05T10:30:00"] + extra
        with open(self.log, "w") as log:
            try:
                done = subprocess.run(argv, input="\n".join(commands) + "\n", stdout=subprocess.PIPE,
                                      stderr=log, text=True, errors="replace", timeout=self.args.timeout)
            except subprocess.TimeoutExpired:
                raise Failure("the game hung (no end within %d s)" % self.args.timeout)
        replies = []
        for line in done.stdout.splitlines():
            try:
                replies.append(json.loads(line))
            except ValueError:
                replies.append({"ok": False, "error": "not JSON: " + line[:200]})
        with open(self.log, errors="replace") as log:
            text = log.read()
        if done.returncode != 0:
            raise Failure("the game ended with status %d: %s" % (done.returncode, tail(text)))
        problems = [l for l in text.splitlines()
                    if l.startswith("exception: ") or "runtime error:" in l or "Sanitizer" in l]
        if problems:
            raise Failure("the log has: " + " | ".join(p[:300] for p in problems[:5]))
        # The monkey may answer the quit prompt yes: the game then ends before the last commands.
        quit_by_monkey = any(r.get("actions") is not None and r.get("quit") for r in replies)
        if len(replies) < len(commands) and not quit_by_monkey:
            raise Failure("the game stopped answering after %d of %d commands: %s"
                          % (len(replies), len(commands), tail(text)))
        return replies, text


def brief(what):
    """The garbage of a round, each value cut short, for the failure report."""
    def cut(value):
        text = value if isinstance(value, str) else json.dumps(value, default=str)
        return text if len(text) <= 120 else "%s...(%d characters)" % (text[:100], len(text))
    items = what.items() if isinstance(what, dict) else enumerate(what)
    return "; ".join("%s=%s" % (k, cut(v)) for k, v in items)[:6000]


def tail(text, lines=8):
    return " / ".join(text.splitlines()[-lines:])[-1500:]


# The session every round plays: the hub, a run with the bot, the monkey, the hub's texts.
def session(args):
    return ["until MenuMain2New 20", "step 2", "state", "tap playButton", "step 3", "bot on",
            "step %g" % args.run_seconds, "state", "bot off", "monkey %d %d" % (args.round_seed, args.frames),
            "state", "events", "prefs", "quit"]


NEGATIVE = re.compile(r"(^|[\s(x])-\d")


def check_session(replies):
    for reply in replies:
        monkey = reply.get("actions") is not None
        if monkey and reply.get("problem"):
            raise Failure("the monkey found: " + reply["problem"])
        for text in reply.get("texts", []) if reply.get("scene") == "main" else []:
            if NEGATIVE.search(text):
                raise Failure("a negative number is shown: %r (screens %s)" % (text, reply.get("screens")))


def play_round(args, work, name, extra):
    game = Game(args, work, name)
    replies, log = game.run(extra, session(args))
    check_session(replies)
    return replies, log


def baseline(args, work):
    """A clean session; its saved keys and values give the keys to garble and forms to bend."""
    args.round_seed = args.seed
    path = os.path.join(work, "base-prefs.json")
    with open(path, "w") as f:
        json.dump(BASE_PREFS, f)
    replies, _ = play_round(args, work, "baseline", ["--prefs", path])
    prefs = next(r["prefs"] for r in replies if "prefs" in r)
    known = {k: None for k in SAVED_KEYS}
    known.update(prefs)
    return known


def write_json(path, value):
    with open(path, "w") as f:
        json.dump(value, f)


def prefs_round(args, work, known, rng, keys, label):
    prefs = {}
    for key in keys:
        value = pick(rng, saved_shapes(known.get(key)), known.get(key) or "")
        # The store holds numbers and texts only: anything else goes in as its JSON text.
        prefs[key] = value if isinstance(value, (int, float, str)) else json.dumps(value)
    full = dict(BASE_PREFS)
    full.update(prefs)
    path = os.path.join(work, label + "-prefs.json")
    write_json(path, full)
    return lambda: play_round(args, work, label, ["--prefs", path]), full


def remote_round(args, work, rng, keys, label, defaults):
    remote = {k: str(pick(rng, remote_shapes(defaults.get(k, "")), defaults.get(k, ""))) for k in keys}
    prefs = os.path.join(work, "base-prefs.json")
    path = os.path.join(work, label + "-remote.json")
    write_json(path, remote)
    return lambda: play_round(args, work, label, ["--prefs", prefs, "--remote", path]), remote


def damage_level(rng, text, how):
    if how == "truncated":
        return text[: rng.randrange(len(text) * 9 // 10)]
    if how == "flipped":
        data = bytearray(text.encode())
        for _ in range(rng.choice([1, 5, 50])):
            i = rng.randrange(len(data))
            data[i] = rng.randrange(256)
        return data.decode("utf-8", errors="surrogateescape")
    doc = json.loads(text)
    if how == "wrong types":
        records = doc.get("Tiles", doc.get("Segments"))
        for _ in range(rng.choice([1, 10, 100])):
            if isinstance(records, list) and records and rng.random() < 0.95:
                i = rng.randrange(len(records))
                records[i] = mutate_json(rng, records[i])
            else:
                doc = mutate_json(rng, doc)
    elif how == "huge counts":
        def blow(node):
            if isinstance(node, dict):
                for k, v in node.items():
                    if isinstance(v, (int, float)) and not isinstance(v, bool) and rng.random() < 0.2:
                        node[k] = rng.choice([2147483647, -2147483648, 1e300, -1, 99999999999])
                    elif isinstance(v, list) and v and rng.random() < 0.05:
                        node[k] = v * rng.choice([5, 50])
                    else:
                        blow(v)
            elif isinstance(node, list):
                for v in node:
                    blow(v)
        blow(doc)
    elif how == "missing tiles":
        # Renaming every tile leaves each segment naming tiles that are not there.
        for tile in doc.get("Tiles", []):
            if isinstance(tile, dict) and rng.random() < 0.7:
                tile["Name"] = "gone %d" % rng.randrange(1 << 30)
    return json.dumps(doc)


LEVEL_DAMAGE = ["truncated", "flipped", "wrong types", "huge counts", "missing tiles"]


def levels_round(args, work, rng, how, label):
    source = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(args.driver))), "assets", "levels")
    folder = os.path.join(work, label + "-levels")
    os.makedirs(folder)
    targets = ["tempeditorfile_tiles.json"] if how == "missing tiles" else \
        rng.choice([LEVEL_FILES[:1], LEVEL_FILES[1:], LEVEL_FILES])
    for name in LEVEL_FILES:
        with open(os.path.join(source, name), encoding="utf-8") as f:
            text = f.read()
        if name in targets:
            text = damage_level(rng, text, how)
        with open(os.path.join(folder, name), "w", encoding="utf-8", errors="surrogateescape") as f:
            f.write(text)
    prefs = os.path.join(work, "base-prefs.json")

    def run():
        replies, log = play_round(args, work, label, ["--prefs", prefs, "--levels", folder])
        # Damage that is sure to be seen: the files cut short, and the segments' missing tiles.
        named = {"truncated": targets, "missing tiles": ["tempeditorfile_segments.json"]}.get(how, [])
        for name in named:
            if not any(name in line for line in log.splitlines() if line.startswith("error: ")):
                raise Failure("no error line names the damaged " + name)
        runs = [r["run"] for r in replies if isinstance(r.get("run"), dict)]
        if not any(run.get("distance", 0) > 0 for run in runs):
            raise Failure("the runner went nowhere on the damaged levels")
        return replies, log
    return run, {"damage": how, "files": targets, "folder": folder}


# --- The backend: the backend's own replies, one member of each changed -----------------------

class Proxy:
    """Forwards every request to the backend and hands back its reply with one seeded change:
    a member of the wrong type, missing, huge or emptied; or the whole body cut short."""

    def __init__(self, upstream, seed):
        proxy = self
        self.rng = random.Random(seed)
        self.lock = threading.Lock()
        self.changed = []
        self.seen = []
        # Some replies go through as they are, so that the game gets past its registration.
        self.share = self.rng.choice([0.15, 0.3, 0.5, 1.0])

        class Handler(http.server.BaseHTTPRequestHandler):
            def log_message(self, *a):
                pass

            def answer(self):
                length = int(self.headers.get("Content-Length") or 0)
                body = self.rfile.read(length) if length else None
                request = urllib.request.Request(upstream + self.path, data=body, method=self.command)
                for name in ["Content-Type", "Authorization"]:
                    if self.headers.get(name):
                        request.add_header(name, self.headers.get(name))
                try:
                    with urllib.request.urlopen(request, timeout=10) as reply:
                        status, data = reply.status, reply.read()
                except urllib.error.HTTPError as e:
                    status, data = e.code, e.read()
                except Exception:
                    status, data = 502, b""
                data = proxy.bend(self.path, data)
                self.send_response(status)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)

            do_GET = answer
            do_POST = answer
            do_PUT = answer
            do_DELETE = answer

        class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
            daemon_threads = True

        self.server = Server(("127.0.0.1", 0), Handler)
        self.url = "http://127.0.0.1:%d" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def bend(self, path, data):
        with self.lock:
            try:
                doc = json.loads(data)
            except ValueError:
                return data
            self.seen.append(path.split("?")[0])
            if self.rng.random() > self.share:
                return data
            if self.rng.random() < 0.1:
                out = data[: self.rng.randrange(len(data) + 1)]
            else:
                out = json.dumps(mutate_json(self.rng, doc)).encode()
            self.changed.append((path.split("?")[0], out[:300].decode(errors="replace")))
            return out

    def close(self):
        self.server.shutdown()


def start_backend(args, work, label):
    port = free_port()
    log = open(os.path.join(work, label + "-server.log"), "w")
    server = subprocess.Popen([args.server, "--db", os.path.join(work, label + ".db"), "--listen",
                               "127.0.0.1:%d" % port], stdout=log, stderr=log)
    url = "http://127.0.0.1:%d" % port
    for _ in range(100):
        try:
            socket.create_connection(("127.0.0.1", port), timeout=0.2).close()
            return server, url
        except OSError:
            threading.Event().wait(0.1)
    server.kill()
    raise Failure("the backend did not start")


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def backend_round(args, work, rng, label):
    seed = rng.randrange(1 << 30)

    def run():
        server, url = start_backend(args, work, label)
        proxy = Proxy(url, seed)
        try:
            prefs = os.path.join(work, "backend-prefs.json")
            write_json(prefs, dict(BASE_PREFS, CompletedEventOnboarding=1, NumberOfRuns=3))
            game = Game(args, work, label)
            # The hub, its leaderboard and a race, then the usual session.
            commands = ["until MenuMain2New 20", "step 6", "tap eventsHubButton", "step 3",
                        "tap leaderboardsOpenButton", "step 4", "key Escape", "step 1", "tap playEventButton",
                        "step 8", "bot on", "step %g" % (3 * args.run_seconds), "bot off",
                        "step 2"] + session(args)[2:]
            replies, log = game.run(["--prefs", prefs, "--backend", proxy.url], commands)
            check_session(replies)
            return replies, log
        finally:
            proxy.close()
            server.kill()
            server.wait()
            round_info["changed"] = proxy.changed[:40]
            round_info["requests"] = sorted(set(proxy.seen))
    round_info = {"proxy seed": seed}
    return run, round_info


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--kinds", default="prefs,remote,levels,backend")
    parser.add_argument("--each", action="store_true")
    parser.add_argument("--frames", type=int, default=3000)
    parser.add_argument("--run-seconds", type=float, default=20)
    parser.add_argument("--timeout", type=int, default=120)
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--driver", default=os.path.join(root, "build", "bin", "fernquill-driver"))
    parser.add_argument("--server")
    parser.add_argument("--keep", action="store_true")
    args = parser.parse_args()
    kinds = args.kinds.split(",")
    if not os.access(args.driver, os.X_OK):
        sys.exit("no driver at " + args.driver)
    if args.server is None:
        args.server = os.path.join(os.path.dirname(args.driver), "velmont-server")
    if "backend" in kinds and not os.access(args.server, os.X_OK):
        sys.exit("no backend at %s (or leave out the backend kind)" % args.server)
    work = tempfile.mkdtemp(prefix="garbage-")
    if args.keep:
        print("work folder:", work)

    rounds = []  # (kind, label, round seed, make) where make() -> (run, what)
    known = None
    try:
        known = baseline(args, work)
    except Failure as e:
        print("FAIL: a clean session already fails: %s" % e)
        sys.exit(1)
    saved = sorted(known)
    defaults = remote_defaults()
    for kind in kinds:
        # Each kind of damage to the level files at least once.
        count = max(args.rounds, len(LEVEL_DAMAGE)) if kind == "levels" else args.rounds
        for r in range(count):
            seed = args.seed * 100000 + r
            rng = random.Random("%s-%d" % (kind, seed))
            label = "%s-%d" % (kind, r)
            if kind == "prefs":
                rounds.append((kind, label, seed, lambda rng=rng, label=label:
                               prefs_round(args, work, known, rng, saved, label)))
            elif kind == "remote":
                rounds.append((kind, label, seed, lambda rng=rng, label=label:
                               remote_round(args, work, rng, REMOTE_KEYS, label, defaults)))
            elif kind == "levels":
                how = LEVEL_DAMAGE[r % len(LEVEL_DAMAGE)]
                rounds.append((kind, label, seed, lambda rng=rng, label=label, how=how:
                               levels_round(args, work, rng, how, label)))
            elif kind == "backend":
                rounds.append((kind, label, seed, lambda rng=rng, label=label:
                               backend_round(args, work, rng, label)))
        if args.each and kind in ("prefs", "remote"):
            keys = saved if kind == "prefs" else REMOTE_KEYS
            for key in keys:
                shapes = saved_shapes(known.get(key)) if kind == "prefs" else \
                    remote_shapes(defaults.get(key, ""))
                count = len(shapes)
                for s in range(count):
                    seed = args.seed * 100000 + s
                    label = "%s-%s-%d" % (kind, key, s)
                    rng = ShapeRandom(s, "%s-%s-%d" % (kind, key, seed))
                    if kind == "prefs":
                        rounds.append((kind, label, seed, lambda rng=rng, label=label, key=key:
                                       prefs_round(args, work, known, rng, [key], label)))
                    else:
                        rounds.append((kind, label, seed, lambda rng=rng, label=label, key=key:
                                       remote_round(args, work, rng, [key], label, defaults)))

    failures = 0
    for done, (kind, label, seed, make) in enumerate(rounds):
        if done and done % 50 == 0:
            print("%d of %d rounds, %d failed" % (done, len(rounds), failures), flush=True)
        args.round_seed = seed
        run, what = make()
        try:
            run()
        except Failure as e:
            failures += 1
            print("FAIL %s (seed %d, round %s): %s" % (kind, args.seed, label, e))
            print("  garbage: " + brief(what))
            print("  log: " + os.path.join(work, label + ".log"))
            args.keep = True
        # Each round's folders go once it has passed; the big ones add up.
        if not args.keep:
            for leftover in [label + "-data", label + "-levels"]:
                shutil.rmtree(os.path.join(work, leftover), ignore_errors=True)
    if args.keep:
        print("work folder kept:", work)
    else:
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print("FAIL: %d of %d rounds" % (failures, len(rounds)))
        sys.exit(1)
    print("ok: %d rounds (%s), seed %d" % (len(rounds), ",".join(kinds), args.seed))


class ShapeRandom(random.Random):
    """A seeded source whose first choice is the given shape: one key, one shape per round."""

    def __init__(self, shape, seed):
        super().__init__(seed)
        self.first = shape

    def choice(self, seq):
        if self.first is not None and len(seq) > self.first:
            i, self.first = self.first, None
            return seq[i]
        return super().choice(seq)


def remote_defaults():
    """The defaults of the remote values that hold documents, whose members get bent."""
    return {
        "SpeedIncrease": '{"starting":0.4,"max": 0.8,"steps":[{"time":0,"increase":0.0015},'
                         '{"time":80,"increase":0.028}]}',
        "LobbyInvite": '{"enabled": true, "secondsBetween": 500, "eventType": "skyDiving",'
                       ' "responseTimeSeconds": 10}',
    }


if __name__ == "__main__":
    main()
