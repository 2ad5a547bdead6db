"""A seeded player who taps whatever can be tapped, and the rules that must hold whatever it does."""

from collections import Counter, deque

from game import GOLD, TICKET, Failure

LIVE_COUNTS = ("nodes", "listeners", "routines", "tweens")
LONGEST_STALL_SECONDS = 45


def negative_amounts(value, path=""):
    if isinstance(value, dict):
        for key, member in value.items():
            if key == "amount" and member < 0:
                yield f"{path}: {member}"
            yield from negative_amounts(member, f"{path}/{key}")


class Monkey:
    def __init__(self, game, random):
        self.game = game
        self.random = random
        self.clock_shift = 0
        self.windows_seen = Counter()
        self.recent = deque(maxlen=25)
        self._menu_counts = []
        self._last_tappable = 0
        self._last_droppable = 0
        # Each stretch of play has a mood, so that some levels are played to their end and others left at once.
        self._fidget = 0

    def step(self):
        game, random = self.game, self.random
        window = game.window()
        controls = game.controls()
        if controls and not any(control["screen"] for control in controls):
            window = "an advert or a panel of the SDK"
        self.windows_seen[window] += 1
        self._check_not_stuck(window, controls)
        if self.windows_seen.keys() <= {None, "LoadingWindow"} and not controls:
            return game.wait(0.5)  # gold is -1, for "never set", until the first loading has ended
        if random.random() < 0.01:
            self._fidget = random.choice((0.0, 0.02, 0.3))

        if random.random() < 0.02:
            random.choice((self._leave, self._move_clock, self._swipe, self._get_rich, self._lose_network))()
        elif window == "GameplayWindow" and random.random() >= self._fidget:
            self.recent.append("drop")
            game.tap(random.uniform(0.1, 0.9), random.uniform(0.22, 0.6))
            game.wait(random.choice((0.7, 1.2, 2.0)))
        else:
            if controls:
                control = random.choice(controls)
                self.recent.append(f"{control['screen']}.{control['name']}")
                game.tap(control["x"], control["y"])
            game.wait(random.choice((0.05, 0.3, 1.0, 2.5)))

        if window == "MenuWindow" and controls:
            stats = game.do("stats")
            self._menu_counts.append([stats[name] for name in LIVE_COUNTS])
        if random.random() < 0.1:
            for problem in negative_amounts(game.do("saved", **{"class": "GlobalSaveData"})["values"]):
                raise Failure(f"a negative amount at {problem}")

    def _check_not_stuck(self, window, controls):
        now = self.game.seconds
        if controls:
            self._last_tappable = now
        if window != "GameplayWindow" or self.game.do("board")["canDrop"]:
            self._last_droppable = now
        if now - self._last_tappable > LONGEST_STALL_SECONDS:
            raise Failure(f"nothing to tap in {window}; showing {self.game.do('screens')['visible']}")
        if now - self._last_droppable > 2 * LONGEST_STALL_SECONDS:
            raise Failure(f"no piece can be dropped; the board is {self.game.do('board')['state']}")

    def check_no_creep(self):
        """Pools fill up and stay, so the quietest menu of the last third is compared with that of the second."""
        third = len(self._menu_counts) // 3
        if third < 20:
            return
        for column, name in enumerate(LIVE_COUNTS):
            before = min(counts[column] for counts in self._menu_counts[third : 2 * third])
            after = min(counts[column] for counts in self._menu_counts[2 * third :])
            if after > before * 1.25 + 40:
                raise Failure(f"live {name} crept from {before} to {after}")

    def _leave(self):
        self.recent.append("leave")
        self.game.do("focus", on=False)
        self.game.do("pause", on=True)
        self._move_clock()
        self.game.do("pause", on=False)
        self.game.do("focus", on=True)

    def _move_clock(self):
        seconds = self.random.choice((5, 600, 4 * 3600, 86400, 3 * 86400, -3600, -86400))
        self.recent.append(f"clock {seconds}")
        self.clock_shift += seconds
        self.game.do("clock", seconds=seconds)

    def _swipe(self):
        self.recent.append("swipe")
        for phase in ("down", "move", "move", "up"):
            self.game.do("touch", phase=phase, x=self.random.random(), y=self.random.random())
            self.game.wait(0.05)

    def _get_rich(self):
        item, amount = self.random.choice(((GOLD, 700), (TICKET, 1)))
        self.recent.append(f"grant {item}")
        self.game.grant(item, amount)

    def _lose_network(self):
        self.recent.append("offline")
        self.game.do("network", on=False)
        self.game.wait(2)
        self.game.do("network", on=True)
