#!/usr/bin/env python3
"""Long and hostile runs of the whole game through the driver. Exits with 1 when a rule was broken."""

import argparse
import itertools
import json
import re
import sys
import tempfile
import zlib
from collections import Counter
from concurrent.futures import ProcessPoolExecutor
from datetime import datetime, timedelta
from random import Random

from game import HEALTH, ROOT, START, Ended, Failure, Game, config
from kills import Figures, Run, reach
from monkey import Monkey

# Values with which a key is tried, besides both ends of its range: numbers that are large but of their type, and
# texts that are none.
BAD_VALUES = (0, -1, 20, 100, 1000, 2147483647, "", '{"x": [garbage')


def everything_on():
    return {"remote": config("all-features"), "settings": config("all-modules")}


def play(options, seed):
    """The monkey, with restarts. Even seeds play the defaults, odd ones with everything on. A failure leaves
    its picture in a private temporary folder, and names it."""
    random, now, played, windows = Random(seed), datetime.fromisoformat(START), 0, Counter()
    setup = everything_on() if seed % 2 else {}
    with tempfile.TemporaryDirectory() as data_dir:
        while played < options.minutes * 60:
            length = min(random.choice((20, 300, 1800, 3600)), options.minutes * 60 - played)
            with Game(options.driver, data_dir, seed=random.randrange(10**6), now=f"{now:%Y-%m-%dT%H:%M:%S}", **setup) as game:
                monkey = Monkey(game, random)
                try:
                    while game.seconds < length:
                        monkey.step()
                    monkey.check_no_creep()
                    if random.random() < 0.7:
                        game.quit()
                    for line in game.errors():
                        raise Failure(line)
                except Failure as failure:
                    picture = ""
                    if not isinstance(failure, Ended) and game.process.poll() is None:
                        # A fixed name in the shared folder is one that anyone could have made first.
                        picture = f"{tempfile.mkdtemp(prefix=f'orchardrop-soak-{seed}-')}/failure.png"
                        game.do("shot", file=picture)
                        picture = f"\n  picture: {picture}"
                    raise Failure(f"{failure}\n  at {played + game.seconds:.0f} s, after {', '.join(monkey.recent)}"
                                  f"{picture}")
                played += game.seconds
                windows += monkey.windows_seen
                now += timedelta(seconds=game.seconds + monkey.clock_shift + random.choice((2, 7200, 86400)))
    return f"{played / 60:.0f} minutes, {len(windows)} windows"


def reach_or_fail(game, window, control=None):
    if not reach(game, window, control, seconds=120):
        raise Failure(f"{window} was not reached; {game.window()} is showing, with {game.controls()}")


def kills(options, seed):
    """SIGKILL at a random moment of starting, playing, buying, spinning and claiming: what the game held a frame after
    its last change, its board included, must be there again. Even seeds play the defaults, odd ones with everything
    on."""
    setup = everything_on() if seed % 2 else {}
    return Run(options, seed, setup, setup.get("remote", {}).get("MaxPlayerHealth", 5))()


# A level that can be played lasts at least these many drops (the defaults give about 60 to 240), and a piece can be
# dropped again within this many seconds of game time. The drops go to these places in turn.
LEAST_DROPS = 45
LONGEST_WAIT = 30
DROP_PLACES = (0.3, 0.5, 0.7, 0.45, 0.6, 0.35, 0.55, 0.4)
# The inside of a box in its own units (the walls and the floor), with room for the overlap of a piece pressed into it.
BOX_LEFT, BOX_RIGHT, BOX_FLOOR, BOX_SLACK = -3, 3, -4, 0.2


def eases():
    """Every number of `GenericEase`, counted as its declaration counts them."""
    declaration = (ROOT / "src/gameplay/pieces/generic_ease.hpp").read_text()
    numbers, number = [], -1
    for entry in re.search(r"OD_ENUM\(GenericEase,(.*?)\);", declaration, re.S)[1].split(","):
        name, _, value = entry.partition("=")
        number = int(value) if value.strip() else number + 1
        numbers.append(number)
    return tuple(numbers)


EASES = eases()
# Pairs and groups of keys that are playable alone and were found to end levels together: each is played on a grid.
# The eases of the merge push are each played whole, since some of them overshoot and others do not.
GRIDS = {
    "bounce and push": {"Bounciness": (0.4, 0.5, 0.57, 0.7, 0.85, 1.0), "ImpulseForce": (30, 40, 50)},
    "heavy drop": {"DropGravityScale": (10, 15, 20), "ImpulseForce": (25, 50)},
    "slow drop": {"Drag": (2, 10, 20), "DropGravityScale": (0.01, 0.1, 1)},
    "bouncy hop": {"Bounciness": (0.8, 0.9, 1.0), "VerticalForceValue": (2, 3), "Friction": (19,),
                   "DropGravityScale": (20,)},
    "endless heavy drop": {"IsStagedLevelActive": (False,), "DropGravityScale": (12, 18, 20)},
    "endless wide pool": {"IsStagedLevelActive": (False,), "InitialMaxIndex": tuple(range(1, 7))},
    "merge push": {"ForceEffectorEnabled": (True,), "DefaultMergeForce": (5000,), "ComboMergeForceMin": (10,),
                   "MergeForceRadiusMin": (0.577,), "MergeForceRadiusMax": (8.13,), "MergeForceDropOffEase": EASES,
                   "DropGravityScale": (1, 20)},
    "short merge push": {"ForceEffectorEnabled": (True,), "DefaultMergeForce": (1000, 5000), "ComboMergeForceMin": (1,),
                         "ComboMergeForceMax": (1,), "MergeForceRadiusMin": (0.6,), "MergeForceRadiusMax": (0.6,),
                         "MergeForceDropOffEase": EASES},
    # A list is played as it is: here each ease on every ease key of the push at once.
    "merge push eases": [{"ForceEffectorEnabled": True, "DefaultMergeForce": 2500, "IndexMergeForceMax": 2500,
                          "MergeForceMaximumComboCount": 3, "ComboMergeForceMin": 1, "ComboMergeForceMax": 2,
                          "MergeForceRadiusMin": 0.6, "MergeForceRadiusMax": 4}
                         | dict.fromkeys(("IndexMergeForceEasing", "ComboMergeForceEasing", "MergeForceRadiusEasing",
                                          "MergeForceDropOffEase"), ease) for ease in EASES],
}


# Keys whose effect on a drop or a merge can be counted, and which way it must go as the key grows: the frames from the
# tap to the landing of the first drops into an empty box, how high the first piece bounces off the floor, how high the
# piece of the first merge hops, or how far that merge pushes the pieces around it.
EFFECTS = {"ImpulseForce": ("landing", "fewer"), "DropGravityScale": ("landing", "fewer"), "Drag": ("landing", "more"),
           "Bounciness": ("rebound", "more"), "VerticalForceValue": ("hop", "more"),
           "DefaultMergeForce": ("push", "more"), "MergeForceRadiusMin": ("push", "more"),
           "IndexMergeForceMin": ("push", "more"), "ComboMergeForceMin": ("push", "more")}
# The merge push acts only with these; each of its keys is played with the others that make a push of it. The first
# merge is of small pieces and no combo, where each key's least end counts.
PUSH = {"ForceEffectorEnabled": True, "ComboMergeForceMin": 1, "ComboMergeForceMax": 1, "MergeForceRadiusMin": 2,
        "MergeForceRadiusMax": 2}
EFFECT_SETUPS = {"DefaultMergeForce": PUSH, "MergeForceRadiusMin": PUSH | {"DefaultMergeForce": 2000},
                 "IndexMergeForceMin": PUSH | {"IndexMergeForceMax": 0},
                 "ComboMergeForceMin": PUSH | {"DefaultMergeForce": 500}}
# The frames after the first merge in which its hop is looked at, and the first of them, before the pieces that it
# pushes meet others, in which its push is; and the farthest that a piece moves in a frame.
MERGE_FRAMES = 60
PUSH_FRAMES = 6
FOLLOWED = 0.5
EFFECT_POINTS = 9
EFFECT_DROPS = 3
EFFECT_SEED = 90301
# A piece at rest settles by less than this.
RISE_NOISE = 0.01


def check_in_box(game, when):
    board = game.do("board")
    if board["state"] == "StageChanging":
        return  # the pile is on its way through the floor
    for piece in board["pieces"]:
        x, y, radius = piece["box"]["x"], piece["box"]["y"], piece["box"]["radius"]
        if x - radius < BOX_LEFT - BOX_SLACK or x + radius > BOX_RIGHT + BOX_SLACK or y - radius < BOX_FLOOR - BOX_SLACK:
            raise Failure(f"a piece left the box {when}: {piece['box']}")


def play_levels(game, count):
    """Drops whenever a piece can be dropped, until `count` levels have ended; answers the drops and the stage changes
    of each. Fails on a level that ends too soon, a board that takes no drop for too long and a piece out of its box."""
    levels, drops, stages, since = [], None, 0, game.seconds
    while len(levels) < count:
        for signal in game.do("signals")["signals"]:
            if signal["name"] == "OnLevelStarted":
                drops, stages = 0, 0
            elif signal["name"] == "StageUnlockedAnimEnd":
                stages += 1
            elif signal["name"] == "BoosterSupportFunctionCalled" and drops is not None:
                drops += 1
                since = game.seconds
            elif signal["name"] == "OnLevelFinished" and drops is not None:
                if drops < LEAST_DROPS:
                    raise Failure(f"level {len(levels) + 1} ended at drop {drops}")
                levels.append((drops, stages))
                drops = None
                game.grant(HEALTH, 1)  # the next level needs a life
        if game.window() != "GameplayWindow":
            reach_or_fail(game, "GameplayWindow")  # past the popups, and from a failed level home and back
            since = game.seconds
            continue
        board = game.do("board")
        closers = [found for found in game.controls() if found["screen"] != "GameplayWindow"
                   and found["name"] in ("closeButton", "backToGameButton")]
        if closers:  # a panel over the board
            game.tap(closers[0]["x"], closers[0]["y"])
            since = game.seconds
        elif board["canDrop"]:
            game.tap(DROP_PLACES[(drops or 0) % len(DROP_PLACES)], 0.5)
        elif game.seconds - since > LONGEST_WAIT:
            raise Failure(f"no drop for {LONGEST_WAIT} s after drop {drops}; the board is {board['state']}")
        game.wait(0.25)
        check_in_box(game, f"after drop {drops}")
    return levels


class Played:
    """The levels that runs played: their drops, and how many passed a stage change."""

    def __init__(self, levels=()):
        self.drops = [drops for drops, _ in levels]
        self.staged = sum(stages > 0 for _, stages in levels)

    def add(self, other):
        self.drops += other.drops
        self.staged += other.staged

    def __str__(self):
        if not self.drops:
            return "no level"
        ordered = sorted(self.drops)
        return (f"{len(ordered)} levels of {ordered[0]} to {ordered[-1]} drops, median {ordered[len(ordered) // 2]}, "
                f"{self.staged} past a stage change")


def play_remote(options, remote, seed):
    setup = everything_on()
    setup["remote"].update(remote)
    with tempfile.TemporaryDirectory() as data_dir, Game(options.driver, data_dir, seed=seed, **setup) as game:
        try:
            reach_or_fail(game, "MenuWindow", "playButton")
            reach_or_fail(game, "GameplayWindow")
            levels = play_levels(game, options.levels)
            game.quit()
            game.check_no_exception()
            return Played(levels)
        except Failure as failure:
            raise Failure(f"{json.dumps(remote)} on seed {seed}: {failure}") from None


def inside(ends, is_int):
    """Both ends of a range and three values between them; for a range without a top, its least and some multiples."""
    least, most = ends
    if most is None:
        values = [least, max(least, 1) * 2, max(least, 1) * 10]
    else:
        values = [least] + [least + (most - least) * share for share in (0.25, 0.5, 0.75)] + [most]
    return sorted({round(value) if is_int else value for value in values})


def bad_remote(options, case):
    """Plays levels to their end, and a second one, with remote values that are each inside their ranges or bad: they
    must neither end within their first drops, nor stop the board, nor lose a piece from the box."""
    if options.sweep == "effects":
        return key_effect(options, case)
    kind, remote_sets, *named_seed = case
    played = Played()
    for number, remote in enumerate(remote_sets):
        seed = named_seed[0] if named_seed else options.seeds[(zlib.crc32(kind.encode()) + number) % len(options.seeds)]
        played.add(play_remote(options, remote, seed))
    return played


def drop_effect(options, remote):
    """The frames from each tap to the landing of the first drops into an empty box, and how high the first piece then
    rises above the height at which it touched, in box units."""
    with tempfile.TemporaryDirectory() as data_dir, Game(options.driver, data_dir, seed=EFFECT_SEED,
                                                          remote=remote) as game:
        reach_or_fail(game, "MenuWindow", "playButton")
        reach_or_fail(game, "GameplayWindow")
        frames, rise = [], 0.0
        for drop in range(EFFECT_DROPS):
            waited = 0
            while not game.do("board")["canDrop"]:
                game.wait(1 / 60)
                waited += 1
                if waited > LONGEST_WAIT * 60:
                    raise Failure(f"{json.dumps(remote)}: no drop for {LONGEST_WAIT} s before drop {drop + 1}")
            game.tap(0.5, 0.5)
            count = 3
            # The board lists the pieces that were dropped; the next one may come in the frame of the landing.
            while any(piece["current"] for piece in game.do("board")["pieces"]):
                game.wait(1 / 60)
                count += 1
                if count > LONGEST_WAIT * 60:
                    raise Failure(f"{json.dumps(remote)}: drop {drop + 1} had not landed after {LONGEST_WAIT} s")
            frames.append(count)
            if drop == 0:
                touched = highest = game.do("board")["pieces"][0]["box"]["y"]
                for _ in range(60):
                    game.wait(1 / 60)
                    highest = max(highest, game.do("board")["pieces"][0]["box"]["y"])
                rise = highest - touched
        game.quit()
        return frames, rise


def merge_effect(options, remote):
    """Drops into an empty box until the first merge; answers, over the frames that follow, the most that any piece
    then rises above the lowest it had been, and the farthest that any moves in the first few, in box units. A piece is
    followed as the nearest of its kind to where it was in the frame before."""
    with tempfile.TemporaryDirectory() as data_dir, Game(options.driver, data_dir, seed=EFFECT_SEED,
                                                          remote=remote) as game:
        reach_or_fail(game, "MenuWindow", "playButton")
        reach_or_fail(game, "GameplayWindow")
        for _ in range(LONGEST_WAIT * 60):
            board = game.do("board")
            if board["merging"]:
                break
            if board["canDrop"]:
                game.tap(0.5, 0.5)
            else:
                game.wait(1 / 60)
        else:
            raise Failure(f"{json.dumps(remote)}: no merge within {LONGEST_WAIT} s")
        followed, rise, farthest = [], 0.0, 0.0  # each: its kind, where it is, where it was first seen, its lowest
        for frame in range(MERGE_FRAMES):
            seen = []
            for piece in board["pieces"]:
                kind, x, y = piece["index"], piece["box"]["x"], piece["box"]["y"]
                before = min((one for one in followed if one[0] == kind),
                             key=lambda one: (one[1][0] - x) ** 2 + (one[1][1] - y) ** 2, default=None)
                if before and (before[1][0] - x) ** 2 + (before[1][1] - y) ** 2 < FOLLOWED ** 2:
                    followed.remove(before)
                    first, lowest = before[2], min(before[3], y)
                else:
                    first, lowest = (x, y), y
                seen.append((kind, (x, y), first, lowest))
                rise = max(rise, y - lowest)
                if frame < PUSH_FRAMES:
                    farthest = max(farthest, ((x - first[0]) ** 2 + (y - first[1]) ** 2) ** 0.5)
            followed = seen
            game.wait(1 / 60)
            board = game.do("board")
        game.quit()
        return rise, farthest


def key_effect(options, case):
    """Plays a key at points across its range, the others at their defaults, and fails where its effect turns
    backwards as the key grows; answers where it no longer acts."""
    key, values = case[0], case[1]
    measure, way = EFFECTS[key]
    effects = []
    for value in values:
        remote = EFFECT_SETUPS.get(key, {}) | {key: value}
        if measure in ("landing", "rebound"):
            frames, rise = drop_effect(options, remote)
            effects.append(sum(frames) if measure == "landing" else round(rise, 3))
        else:
            hop, push = merge_effect(options, remote)
            effects.append(round(hop if measure == "hop" else push, 3))
    shown = ", ".join(f"{value:g}: {effect}" for value, effect in zip(values, effects))
    slack = 0 if measure == "landing" else RISE_NOISE
    for (low, low_effect), (high, high_effect) in itertools.pairwise(zip(values, effects)):
        backwards = high_effect < low_effect - slack if way == "more" else high_effect > low_effect + slack
        if backwards:
            raise Failure(f"{key} {high:g} gives {high_effect} against {low_effect} at {low:g}: {shown}")
    flat = next(value for value, effect in zip(values, effects) if abs(effect - effects[-1]) <= slack)
    what = {"landing": "frames to land", "rebound": "rise of the first bounce", "hop": "most rise after the first merge",
            "push": "farthest that the first merge moves a piece"}[measure]
    summary = f"{what} {shown}"
    return summary + (f"; the same from {flat:g} on" if flat < values[-1] else "")


def remote_cases(options):
    """What the chosen sweep plays: each case is a name, the remote values of its runs and, for the defaults, the seed
    that it plays; the other cases choose theirs from `--seeds` by their name."""
    with tempfile.TemporaryDirectory() as data_dir, Game(options.driver, data_dir) as game:
        answer = game.do("remoteKeys")
    # The ends come as declared; whether a key counts in whole numbers is in its declaration.
    declarations = "".join(path.read_text() for path in (ROOT / "src").rglob("*.hpp"))
    whole = {name for type_name, name in re.findall(r"OD_REMOTE_KEY_WITHIN\((\w+), (\w+),", declarations)
             if type_name in ("int", "long")}
    ranges = {key: tuple(None if end is None else (int(end) if key in whole else float(end)) for end in ends)
              for key, ends in answer.get("ranges", {}).items()}
    if options.sweep == "defaults":
        # Each case plays the seed that it names, so that every seed is played once.
        return [(f"defaults on seed {seed}", [{}], seed) for seed in options.seeds]
    if options.sweep == "keys":
        keys = options.keys or (answer["keys"] if options.bad else sorted(ranges))
        cases = []
        for key in keys:
            ends = ranges.get(key)
            values = list(BAD_VALUES) if options.bad or options.keys else []
            if ends:
                values += inside(ends, key in whole)
            cases.append((key, [{key: value} for value in values]))
        return cases
    if options.sweep == "effects":
        cases = []
        for key in options.keys or sorted(EFFECTS):
            least, most = ranges[key]
            values = [least + (most - least) * step / (EFFECT_POINTS - 1) for step in range(EFFECT_POINTS)]
            cases.append((key, sorted({*values, least + (most - least) / 100})))
        return cases
    if options.sweep == "pairs":
        cases = []
        for grid_name, grid in GRIDS.items():
            keys = list(grid)
            sets = grid if isinstance(grid, list) else [dict(zip(keys, values))
                                                        for values in itertools.product(*(grid[key] for key in keys))]
            cases += [(f"{grid_name} {json.dumps(remote)}", [remote]) for remote in sets]
        return cases
    random = Random(options.count)
    cases = []
    for number in range(options.count):
        chosen = random.sample(sorted(ranges), random.randint(5, 15))
        remote = {}
        for key in chosen:
            least, most = ranges[key]
            is_int = key in whole
            top = most if most is not None else max(least, 1) * 10
            value = random.choice((least, top)) if random.random() < 0.4 else random.uniform(least, top)
            remote[key] = round(value) if is_int else value
        cases.append((f"set {number} {json.dumps(remote)}", [remote]))
    return cases


def name(case):
    return case[0] if isinstance(case, tuple) else case


def passes(options, case):
    """Runs one case in a process of its own; answers False when it failed, or what it counted."""
    try:
        summary = options.run(options, case)
        if summary:
            print(f"{name(case)}: {summary}", flush=True)
        return summary if isinstance(summary, (Figures, Played)) else True
    except Failure as failure:
        print(f"{name(case)}: FAILED {failure}", flush=True)
        return False


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--driver", default=ROOT / "build/release/orchardrop-drive")
    parser.add_argument("--jobs", type=int, default=2, help="games at once")
    modes = parser.add_subparsers(required=True)
    for run in (play, kills, bad_remote):
        mode = modes.add_parser(run.__name__.replace("_", "-"), help=run.__doc__)
        mode.set_defaults(run=run)
        mode.add_argument("--seeds", type=int, nargs="+", default=[0, 1] if run is not bad_remote else [21, 22, 23, 24])
    modes.choices["play"].add_argument("--minutes", type=float, default=60, help="of game time for each seed")
    modes.choices["kills"].add_argument("--count", type=int, default=250, help="for each seed")
    modes.choices["kills"].add_argument("--replay", type=int, metavar="KILL",
                                        help="runs the seed up to that kill, shows its steps and keeps its saves")
    bad = modes.choices["bad-remote"]
    bad.add_argument("--sweep", choices=("defaults", "keys", "pairs", "random", "effects"), default="keys",
                     help="the defaults on each seed; each key at its ends and inside; the grids of keys that were "
                          "found to end levels together; random sets of 5 to 15 ranged keys; or the effect of each "
                          "key on a drop at points across its range, which must never turn backwards")
    bad.add_argument("keys", nargs="*", help="for the keys: which, each also at the values in BAD_VALUES; by "
                                             "default every ranged one")
    bad.add_argument("--bad", action="store_true", help="for the keys: every key, at the values in BAD_VALUES too")
    bad.add_argument("--count", type=int, default=300, help="random sets")
    bad.add_argument("--levels", type=int, default=2, help="to play in each run")
    options = parser.parse_args()

    cases = remote_cases(options) if options.run is bad_remote else options.seeds
    with ProcessPoolExecutor(options.jobs) as pool:
        results = list(pool.map(passes, [options] * len(cases), cases))
    if options.run is kills:
        total = Figures()
        for result in results:
            total.add(result or Figures())
        print(f"in all: {total}")
    if options.run is bad_remote:
        total = Played()
        for result in results:
            if isinstance(result, Played):
                total.add(result)
        print(f"{sum(len(case[1]) for case in cases)} runs; in all: {total}")
    print(f"{results.count(False)} failed of {len(results)}")
    return 0 if False not in results else 1


if __name__ == "__main__":
    sys.exit(main())
