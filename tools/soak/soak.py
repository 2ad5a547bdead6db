#!/usr/bin/env python3
"""Long and hostile runs of the whole game through the driver. Exits with 1 when a rule was broken."""

import argparse
import sys
import tempfile
from collections import Counter
from concurrent.futures import ProcessPoolExecutor
from datetime import datetime, timedelta
from random import Random

from game import ROOT, START, Ended, Failure, Game, config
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


# A level that can be played lasts past these many drops at the places below, and keeps every piece in its box.
FIRST_DROPS = 20
DROP_PLACES = (0.3, 0.5, 0.7, 0.45, 0.6, 0.35, 0.55, 0.4)
# The inside of a box in its own units (the walls and the floor), with room for the overlap of a piece pressed into it.
BOX_LEFT, BOX_RIGHT, BOX_FLOOR, BOX_SLACK = -3, 3, -4, 0.2


def check_in_box(game, when):
    for piece in game.do("board")["pieces"]:
        x, y, radius = piece["box"]["x"], piece["box"]["y"], piece["box"]["radius"]
        if x - radius < BOX_LEFT - BOX_SLACK or x + radius > BOX_RIGHT + BOX_SLACK or y - radius < BOX_FLOOR - BOX_SLACK:
            raise Failure(f"a piece left the box {when}: {piece['box']}")


def bad_remote(options, case):
    """One remote key at each bad value and at the ends of its range: the game must reach the menu and play a level
    whose first drops neither end it nor throw a piece out of the box."""
    key, ends = case
    for value in BAD_VALUES + tuple(end for end in ends if end is not None):
        setup = everything_on()
        setup["remote"][key] = value
        with tempfile.TemporaryDirectory() as data_dir, Game(options.driver, data_dir, **setup) as game:
            try:
                reach_or_fail(game, "MenuWindow", "playButton")
                reach_or_fail(game, "GameplayWindow")
                game.do("signals")
                for drop in range(FIRST_DROPS):
                    reach_or_fail(game, "GameplayWindow")
                    game.tap(DROP_PLACES[drop % len(DROP_PLACES)], 0.5)
                    for _ in range(3):
                        game.wait(0.5)
                        check_in_box(game, f"after drop {drop + 1}")
                    if any(signal["name"] == "GameFailed" for signal in game.do("signals")["signals"]):
                        raise Failure(f"the level ended at drop {drop + 1}")
                if not game.do("board")["pieces"]:
                    raise Failure("no piece fell")
                game.quit()
                game.check_no_exception()
            except Failure as failure:
                raise Failure(f"at {value!r}: {failure}")
    return None


def remote_keys(options):
    """Each key with the ends of its range, if it has one."""
    with tempfile.TemporaryDirectory() as data_dir, Game(options.driver, data_dir) as game:
        answer = game.do("remoteKeys")
    ranges = answer.get("ranges", {})
    return [(key, ranges.get(key, ())) for key in options.keys or answer["keys"]]


def name(case):
    return case[0] if isinstance(case, tuple) else case


def passes(options, case):
    """Runs one case in a process of its own; answers False when it failed, or what it counted."""
    try:
        summary = options.run(options, case)
        if summary:
            print(f"{name(case)}: {summary}", flush=True)
        return summary if isinstance(summary, Figures) else True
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
        if run is bad_remote:
            mode.add_argument("keys", nargs="*", help="default: all")
        else:
            mode.add_argument("--seeds", type=int, nargs="+", default=[0, 1])
    modes.choices["play"].add_argument("--minutes", type=float, default=60, help="of game time for each seed")
    modes.choices["kills"].add_argument("--count", type=int, default=250, help="for each seed")
    modes.choices["kills"].add_argument("--replay", type=int, metavar="KILL",
                                        help="runs the seed up to that kill, shows its steps and keeps its saves")
    options = parser.parse_args()

    cases = remote_keys(options) if options.run is bad_remote else options.seeds
    with ProcessPoolExecutor(options.jobs) as pool:
        results = list(pool.map(passes, [options] * len(cases), cases))
    if options.run is kills:
        total = Figures()
        for result in results:
            total.add(result or Figures())
        print(f"in all: {total}")
    if options.run is bad_remote:
        print(f"{sum(len(BAD_VALUES) + sum(end is not None for end in ends) for _, ends in cases)} runs")
    print(f"{results.count(False)} failed of {len(results)}")
    return 0 if False not in results else 1


if __name__ == "__main__":
    sys.exit(main())
