#!/usr/bin/env python3
"""Plays many short levels with every feature on and looks at the screens after every step: in a level no two popups
may ever be visible at once. Exits with 1 when they were."""

import argparse
import json
import sys
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from random import Random
from tempfile import TemporaryDirectory

from game import ROOT, Failure, Game, config

WINDOWS = {"MenuWindow", "GameplayWindow", "LoadingWindow"}
# What a player who wants the next level taps on a popup; anything else only when a popup offers none of these.
WAYS_ON = {
    "closeButton", "claimButton", "continueButton", "noThanksButton", "noThanksKeepPlayingButton", "rejectButton",
    "continueWithAdsButton", "retryButton", "homeButton", "playButton", "okButton", "backToGameButton",
}


def popups(visible):
    return [screen for screen in visible if screen not in WINDOWS and not screen.endswith("Panel")]


class Run:
    def __init__(self, game, random, shots=None):
        self.game, self.random, self.shots, self._shot = game, random, shots, set()
        self.levels, self.steps, self.midnights, self.opened, self.violations = 0, 0, 0, Counter(), []
        self._visible = []

    def look(self, after):
        """Notes what opened, the levels that ended, and every moment at which a level shows two popups."""
        visible = self.game.do("screens")["visible"]
        shown = popups(visible)
        for screen in shown:
            if screen not in self._visible:
                self.opened[screen] += 1
        signals = self.game.do("signals")["signals"]
        self.levels += sum(signal["name"] == "GameplayFinished" for signal in signals)
        if "GameplayWindow" in visible:
            self.midnights += sum(signal["name"] == "Midnight" for signal in signals)
        if "GameplayWindow" in visible and len(shown) > 1:
            if self.shots and "+".join(shown) not in self._shot:
                self._shot.add("+".join(shown))
                self.game.do("shot", file=f"{self.shots}/{'+'.join(shown)}.png")
            self.violations.append(f"level {self.levels + 1}, {self.game.seconds:.0f} s, after {after}: {shown}")
        self._visible = shown
        self.steps += 1

    def step(self):
        game, random = self.game, self.random
        # A banner's control is never tapped.
        current, controls = game.window(), [found for found in game.controls() if found["name"] != "bannerAd"]
        if controls and not any(found["screen"] for found in controls):
            current = ""  # an advert, whose controls belong to no screen
        if current == "GameplayWindow":
            if random.random() < 0.003:
                # Midnight and the next day come during a level too. The game sets its midnight timer from the clock
                # when it regains the focus, so the player leaves the game and comes back after the clock moves.
                game.do("clock", seconds=random.choice((3600, 86400)))
                game.do("focus", on=False)
                game.wait(random.choice((0.05, 1.0)))
                game.do("focus", on=True)
                return "clock"
            if game.do("board")["canDrop"]:
                # Dropped at the walls, pieces pile up and end the level soon.
                game.tap(random.choice((0.1, 0.9)), 0.5)
                game.wait(0.05)
                return "drop"
            game.wait(0.1)
            return "wait"
        controls = [found for found in controls if found["screen"] == current]
        if current == "MenuWindow":
            controls = [found for found in controls if found["name"] == "playButton"]
        ways = [found for found in controls if found["name"] in WAYS_ON] or controls
        if not ways:
            game.wait(0.25)
            return "wait"
        chosen = random.choice(ways)
        game.tap(chosen["x"], chosen["y"])
        game.wait(random.choice((0.05, 0.3, 1.0)))
        return f"{current or 'advert'}.{chosen['name']}"


def play(options, seed):
    random = Random(seed)
    remote = config("all-features") | json.loads(options.remote)
    with TemporaryDirectory() as data_dir, Game(options.driver, data_dir, seed=seed, remote=remote,
                                               settings=config("all-modules")) as game:
        run = Run(game, random, options.shots)
        while run.levels < options.levels:
            run.look(run.step())
            if run.steps > options.levels * 2000:
                raise Failure(f"only {run.levels} levels in {run.steps} steps; {game.window()} is showing")
        for line in game.errors():
            raise Failure(line)
        return run


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--driver", default=ROOT / "build/release/orchardrop-drive")
    parser.add_argument("--jobs", type=int, default=2, help="games at once")
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3, 4, 5, 6])
    parser.add_argument("--levels", type=int, default=40, help="for each seed")
    parser.add_argument("--remote", default="{}", help='remote keys over all-features, as {"NoAdsAvailable": false}')
    parser.add_argument("--shots", help="a folder for a picture of each set of popups seen together")
    options = parser.parse_args()
    with ThreadPoolExecutor(options.jobs) as pool:
        runs = list(pool.map(lambda seed: play(options, seed), options.seeds))
    opened = sum((run.opened for run in runs), Counter())
    for seed, run in zip(options.seeds, runs):
        print(f"seed {seed}: {run.levels} levels, {run.midnights} midnights in play, {sum(run.opened.values())} popups, "
              f"{len(run.violations)} with two at once")
        for violation in run.violations[:5]:
            print(f"  {violation}")
    looks = sum(run.steps for run in runs)
    print(f"{sum(run.levels for run in runs)} levels played, {sum(run.midnights for run in runs)} midnights in play, "
          f"{looks} looks, {sum(opened.values())} popups opened:")
    for screen, count in opened.most_common():
        print(f"  {count:5} {screen}")
    violations = sum(len(run.violations) for run in runs)
    print(f"{violations} looks at a level with two popups visible")
    return 1 if violations else 0


if __name__ == "__main__":
    sys.exit(main())
