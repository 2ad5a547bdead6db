#!/usr/bin/env python3
"""Long and hostile runs of the whole game through the driver. Exits with 1 when a rule was broken."""

import argparse
import json
import sys
import tempfile
import threading
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from datetime import datetime, timedelta
from random import Random

from game import HAMMER, ROOT, START, Ended, Failure, Game, config
from monkey import Monkey

BAD_VALUES = (0, -1, 2147483647, "", '{"x": [garbage')


def everything_on():
    return {"remote": config("all-features"), "settings": config("all-modules")}


def play(options, seed):
    """The monkey, with restarts. Even seeds play the defaults, odd ones with everything on. A failure leaves
    its picture in the temporary folder."""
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
                    if not isinstance(failure, Ended) and game.process.poll() is None:
                        game.do("shot", file=f"{tempfile.gettempdir()}/orchardrop-soak-{seed}.png")
                    raise Failure(f"{failure}\n  at {played + game.seconds:.0f} s, after {', '.join(monkey.recent)}")
                played += game.seconds
                windows += monkey.windows_seen
                now += timedelta(seconds=game.seconds + monkey.clock_shift + random.choice((2, 7200, 86400)))
    return f"{played / 60:.0f} minutes, {len(windows)} windows"


def reach(game, window, control=None, seconds=120):
    """Closes whatever opens until `window` is current and, if named, `control` can be tapped; answers the control."""
    random, deadline = Random(1), game.seconds + seconds
    while game.seconds < deadline:
        current, controls = game.window(), game.controls()
        wanted = [found for found in controls if control in (None, found["name"])]
        if current == window and wanted:
            return wanted[0]
        # An advert's controls belong to no screen.
        ways_on = [found for found in controls if found["screen"] in (current, "")]
        ways_on = [found for found in ways_on if found["name"] in ("closeButton", "playButton")] or ways_on
        if ways_on and current != window:
            chosen = random.choice(ways_on)
            game.tap(chosen["x"], chosen["y"])
        game.wait(1)
    raise Failure(f"{window} was not reached; {game.window()} is showing, with {game.controls()}")


class Killer:
    """SIGKILLs the game at a random moment of its run. Half of the kills, once due, wait for the next moment at which
    the game stands between frames, a frame after its last change, with what it held then recorded: after those, the
    next start must find exactly that."""

    def __init__(self, game, random):
        self._game, self._lock, self._quiet, self._due = game, threading.Lock(), False, False
        self._waits_for_quiet = random.random() < 0.5
        self._timer = threading.Timer(random.uniform(0, 0.25), self._fire)
        self.held = None
        self.exact = False

    @property
    def started(self):
        return self._timer.ident is not None

    def start(self):
        self._timer.start()

    def cancel(self):
        self._timer.cancel()

    def busy(self):
        """Before what changes the game: a kill from now on is not at a quiet moment."""
        with self._lock:
            self._quiet = False

    def quiet(self, held):
        with self._lock:
            self.held, self._quiet = held, True
            if self._due:
                self._kill()

    def _fire(self):
        with self._lock:
            if self._waits_for_quiet and not self._quiet:
                self._due = True
            else:
                self._kill()

    def _kill(self):
        self.exact = self._quiet
        self._game.process.kill()


def differences(expected, found, lives_cap):
    for name, members in expected.items():
        for key, value in members.items():
            if name == "GlobalSaveData" and key == "Health" and value["amount"] >= lives_cap:
                # At full lives the refill clock follows the present unsaved; a spend saves it.
                value = {**value, "PlayerHealthLastGained": found[name][key]["PlayerHealthLastGained"]}
            if (back := found[name].get(key)) != value:
                yield f"{name}.{key}: {json.dumps(value)[:200]} was held and {json.dumps(back)[:200]} came back"


def kills(options, seed):
    """SIGKILL at a random moment of starting, playing and saving: what a finished frame held must be there again.
    Even seeds play the defaults, odd ones with everything on."""
    random, committed, began_play, exact = Random(seed), 0, 0, 0
    setup = everything_on() if seed % 2 else {}
    lives_cap = setup.get("remote", {}).get("MaxPlayerHealth", 5)
    # What the next start must find: everything that the game held at a quiet kill.
    expected = None
    with tempfile.TemporaryDirectory() as data_dir:
        for _ in range(options.count):
            with Game(options.driver, data_dir, seed=random.randrange(10**6), **setup) as game:
                killer = Killer(game, random)
                if random.random() < 0.25:
                    killer.start()
                try:
                    stored = game.stored()
                    if expected is not None:
                        for problem in differences(expected, stored, lives_cap):
                            raise Failure(problem)
                        expected, exact = None, exact + 1
                    if (found := stored["GlobalSaveData"]["Hammer"]["amount"]) < committed:
                        raise Failure(f"{committed} hammers were saved and {found} came back")
                    killer.busy()
                    reach(game, "GameplayWindow")
                    began_play += 1
                    if not killer.started:
                        killer.start()
                    while True:
                        killer.busy()
                        game.grant(HAMMER, 1)
                        game.tap(random.uniform(0.2, 0.8), 0.5)
                        game.do("focus", on=random.random() < 0.7)
                        game.wait(random.choice((1 / 60, 0.2)))
                        held = game.holdings()
                        committed = held["GlobalSaveData"]["Hammer"]["amount"]
                        killer.quiet(held)
                except Ended:
                    if game.process.returncode != -9:
                        raise
                killer.cancel()
                if killer.exact:
                    expected = killer.held
                for line in game.errors():
                    raise Failure(line)
    return f"{options.count} kills, {began_play} of them in play, {exact} at a quiet moment checked in full"


def bad_remote(options, key):
    """One remote key at each bad value: the game must reach the menu and play a level."""
    for value in BAD_VALUES:
        setup = everything_on()
        setup["remote"][key] = value
        with tempfile.TemporaryDirectory() as data_dir, Game(options.driver, data_dir, **setup) as game:
            try:
                reach(game, "MenuWindow", "playButton")
                for x in (0.3, 0.5, 0.7, 0.5):
                    reach(game, "GameplayWindow")
                    game.tap(x, 0.5)
                    game.wait(1.5)
                if not game.do("board")["pieces"]:
                    raise Failure("no piece fell")
                game.quit()
                game.check_no_exception()
            except Failure as failure:
                raise Failure(f"at {value!r}: {failure}")
    return None


def remote_keys(options):
    with tempfile.TemporaryDirectory() as data_dir, Game(options.driver, data_dir) as game:
        return options.keys or game.do("remoteKeys")["keys"]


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
    options = parser.parse_args()

    def passes(case):
        try:
            if summary := options.run(options, case):
                print(f"{case}: {summary}", flush=True)
            return True
        except Failure as failure:
            print(f"{case}: FAILED {failure}", flush=True)
            return False

    with ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(passes, remote_keys(options) if options.run is bad_remote else options.seeds))
    print(f"{results.count(True)} passed, {results.count(False)} failed")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
