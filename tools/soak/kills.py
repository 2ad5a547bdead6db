"""SIGKILLs at random moments of starting, playing, buying and claiming, and what must come back after each."""

import json
import math
import shutil
import tempfile
import threading
from collections import Counter
from dataclasses import dataclass, field
from datetime import datetime, timedelta
from random import Random

from game import GOLD, HAMMER, START, TICKET, Ended, Failure, Game

# A board is compared in a frame that saved it, so its pieces come back where they were; a tenth of a piece's radius
# leaves room for rounding, and none for a piece that came back from another frame, elsewhere, or not at all.
PLACE_TOLERANCE_RADII = 0.1
# Game time from the action's frame to a kill at a quiet moment; the first is a frame after the change.
QUIET_WAITS = (1 / 60, 1 / 60, 0.2, 1, 5)
STORE_PACK, STORE_PACK_COST, STORE_PACK_TICKETS = "SkipItPack1", 600, 2
CLAIMED_DAY = 3
RACE_ON = 2
SKIN_PAGES = 5
DROP_PATIENCE_SECONDS = 3
SETTINGS = {"soundToggle": "IsSoundEnabled", "hapticToggle": "IsHapticEnabled", "darkModeToggle": "IsDarkModeEnabled"}
# Some stretches keep to real time, so that kills fall before, during and after the sync thread brings the journal to
# the disk and empties it, some 2 s after a commit; the rest run as fast as the machine allows.
REAL_TIME_SHARE, REAL_TIME_SECONDS = 0.15, (1.5, 3)
PREMIUM = "QorvPremiumSave"
# Mission progress by the fruit of the progressive event, a frame at a time until a mission is done.
PROGRESSIVE_FRUIT, MOST_MISSION_STEPS = 4, 300
# The kills open the progressive event from the first start, so that its missions can be completed.
OPEN_EVENT = {"ProgressiveEventUnlockConditionsJson": '{"or":[{"and":[]}]}'}


def amount(values, item):
    return values["GlobalSaveData"][item]["amount"]


CONSUMABLES = ("Gold", "Health", "Rainbow", "Hammer", "SkipItTicket")


def raised_consumables(before, after):
    """The consumables that `after` holds more of, with what it holds."""
    return {name: amount(after, name) for name in CONSUMABLES
            if name in after["GlobalSaveData"] and amount(after, name) > amount(before, name)}


def saved_chests(values):
    return json.loads(values["ChestSaveData"]["savedChestJson"] or "[]")


@dataclass
class Claim:
    """What one tap spent and what it granted, each a test of a state of every save class. A quiet kill a frame after
    the tap must bring back both; either alone is a spend without its grant, or a grant for free."""

    kind: str
    spend: str
    spent: object
    grant: str
    granted: object

    def problem(self, values):
        spent, granted = self.spent(values), self.granted(values)
        if spent and granted:
            return None
        if not self.spend:
            return f"after {self.kind}: {self.grant} did not come back"
        if spent:
            return f"after {self.kind}: {self.spend} came back without {self.grant}"
        if granted:
            return f"after {self.kind}: {self.grant} came back without {self.spend}"
        return f"after {self.kind}: neither {self.spend} nor {self.grant} came back"


class Together(Claim):
    """What a tap spends and what it grants, for a kill that may fall before, in or after the tap's frame: either may
    be missing only with the other."""

    def problem(self, values):
        spent, granted = self.spent(values), self.granted(values)
        if spent == granted:
            return None
        return f"a kill in the frame of {self.kind}: {self.spend if spent else self.grant} came back alone"


@dataclass
class Kept:
    """A member that a tap changed, which must come back as the game held it at the kill."""

    kind: str
    name: str
    key: str

    def claim(self, held):
        value = held[self.name][self.key]
        return Claim(self.kind, "", lambda _: True, f"{self.name}.{self.key} as {json.dumps(value)[:120]}",
                     lambda values: values[self.name].get(self.key) == value)


def raised_back(before, after):
    """The test that the consumables which `after` holds more of than `before` came back with at least as much: what
    the frames after the tap pay on top is no fault."""
    raised = raised_consumables(before, after)
    return f"{raised}", lambda values: all(amount(values, name) >= held for name, held in raised.items())


def board_problems(live, restored):
    """The live board's pieces by index, each restored at its place in the units of the box. A piece still falling
    comes back where it was or as the piece to drop; a merge under way comes back as its result. A board with no piece
    lying on it comes back as a new level."""
    falling = [piece for piece in live["pieces"] if piece["current"]]
    lying = [piece for piece in live["pieces"] if not piece["current"]]
    left = list(restored["pieces"])

    def take(piece):
        box = piece["box"]
        near = [(math.dist((box["x"], box["y"]), (other["box"]["x"], other["box"]["y"])), at)
                for at, other in enumerate(left) if other["index"] == piece["index"]]
        distance, at = min(near, default=(math.inf, None))
        if distance > PLACE_TOLERANCE_RADII * box["radius"]:
            return False
        del left[at]
        return True

    def place(piece):
        return f"{piece['index']} at ({piece['box']['x']:.2f}, {piece['box']['y']:.2f})"

    for piece in sorted(lying, key=lambda piece: -piece["box"]["radius"]):
        if not take(piece):
            yield f"a piece {place(piece)} did not come back there"
    # A board with no piece lying on it comes back as a new level, with a new piece to drop.
    for piece in falling:
        if not take(piece) and lying and restored["current"] != piece["index"]:
            yield f"the falling piece {piece['index']} came back neither in its place nor as the piece to drop"
    # A merge begun in the last frame has taken its pieces away, and its result is not on the board yet.
    if len(left) > live["merging"]:
        yield f"pieces came back that the board did not hold: {', '.join(map(place, left))}"
    if lying and not falling and live["current"] is not None and restored["current"] != live["current"]:
        yield f"the piece to drop was {live['current']} and {restored['current']} came back"


def board_text(board):
    pieces = ", ".join(f"{piece['index']}{'*' if piece['current'] else ''} ({piece['box']['x']:.2f}, "
                       f"{piece['box']['y']:.2f})" for piece in board["pieces"])
    merging = f", {board['merging']} merging" if board["merging"] else ""
    return f"{board['state']}{merging}, piece to drop {board['current']}: {pieces or 'empty'}"


def kill_later(game, seconds):
    """SIGKILLs the game from another thread once `seconds` have passed, wherever it is: in a frame, in a save, between
    commands. Such a kill is checked for what must hold at any moment, not for the last frame's values."""
    threading.Timer(seconds, game.process.kill).start()


class KillFailure(Failure):
    def __init__(self, number, text):
        super().__init__(text)
        self.number = number


@dataclass
class Expected:
    """What the game held at a quiet kill, a frame after its last change: the next start must find exactly that."""

    held: dict
    board: dict | None
    claims: list
    steps: list


def differences(expected, found, lives_cap):
    for name, members in expected.items():
        for key, value in members.items():
            if name == "GlobalSaveData" and key == "Health" and value["amount"] >= lives_cap:
                # At full lives the refill clock follows the present unsaved; a spend saves it.
                value = {**value, "PlayerHealthLastGained": found[name][key]["PlayerHealthLastGained"]}
            if (back := found[name].get(key)) != value:
                yield f"{name}.{key}: {json.dumps(value)[:200]} was held and {json.dumps(back)[:200]} came back"


def reach(game, window, control=None, seconds=60):
    """Closes whatever opens until `window` is current and, if named, `control` can be tapped. A race on offer is
    joined on the way."""
    random, deadline = Random(1), game.seconds + seconds
    while game.seconds < deadline:
        current, controls = game.window(), game.controls()
        if current == window and any(control in (None, found["name"]) for found in controls):
            return True
        names = {found["name"] for found in controls}
        if "joinButton" in names:
            game.do("tap", name="joinButton")
            game.wait(1 / 60)
            continue
        # An advert's controls belong to no screen.
        ways_on = [found for found in controls if found["screen"] in (current, "")]
        ways_on = [found for found in ways_on if found["name"] in ("closeButton", "playButton", "homeButton")
                   and not (window == "GameplayWindow" and found["name"] == "homeButton")] or ways_on
        if ways_on and current != window:
            if window == "MenuWindow" and current == "GameplayWindow" and "homeButton" in names:
                game.do("tap", name="homeButton")
            else:
                chosen = random.choice(ways_on)
                game.tap(chosen["x"], chosen["y"])
        game.wait(1)
    return False


def can_tap(game, name):
    return any(found["name"] == name for found in game.controls())


def tap_and_look(game, name):
    """Taps `name` and answers what every save class held before and a frame after."""
    before = game.holdings()
    game.do("tap", name=name)
    game.wait(1 / 60)
    return before, game.holdings()


def drop(game, random):
    game.grant(HAMMER, 1)
    game.tap(random.uniform(0.2, 0.8), 0.5)
    game.do("focus", on=random.random() < 0.7)
    game.wait(random.choice((1 / 60, 0.2)))
    return game.do("saved", **{"class": "GlobalSaveData"})["values"]["Hammer"]["amount"]


def drop_and_look(game, random):
    """Drops the next piece as soon as one can be dropped, and answers the board of the frame that dropped it, with no
    frame after: a snapshot taken in that frame holds exactly that board. Answers None when no piece fell."""
    for _ in range(DROP_PATIENCE_SECONDS * 10):
        if game.do("board")["canDrop"]:
            break
        game.wait(0.1)
    else:
        return None
    game.grant(HAMMER, 1)
    game.tap(random.uniform(0.2, 0.8), 0.5)
    board = game.do("board")
    return board if any(piece["current"] for piece in board["pieces"]) else None


def buy_skin(game, random):
    if not reach(game, "GameplayWindow", "shopButton"):
        return None
    if amount(game.holdings(), "SkipItTicket") < 1:
        game.grant(TICKET, 1)
    game.do("tap", name="shopButton")
    game.wait(1)
    # A page with no locked set left has no ticket button; the next may.
    for _ in range(SKIN_PAGES):
        if can_tap(game, "skipItButton") or not can_tap(game, "nextButton"):
            break
        game.do("tap", name="nextButton")
        game.wait(1)
    if not can_tap(game, "skipItButton"):
        return None
    before, after = tap_and_look(game, "skipItButton")
    skins, tickets = len(before["ShopSaveData"]["unlockedSkinIds"]), amount(before, "SkipItTicket") - 1
    if amount(after, "SkipItTicket") != tickets and len(after["ShopSaveData"]["unlockedSkinIds"]) == skins:
        return None
    return Claim("skin", "the ticket spent", lambda values: amount(values, "SkipItTicket") == tickets,
                 "a skin unlocked", lambda values: len(values["ShopSaveData"]["unlockedSkinIds"]) > skins)


def buy_in_store(game, random):
    if not reach(game, "MenuWindow", "storeButton"):
        return None
    if amount(game.holdings(), "Gold") < STORE_PACK_COST:
        game.grant(GOLD, STORE_PACK_COST + 100)
    game.do("tap", name="storeButton")
    game.wait(1)
    for _ in range(4):
        if can_tap(game, STORE_PACK):
            break
        for phase, y in (("down", 0.25), ("move", 0.45), ("move", 0.65), ("up", 0.65)):
            game.do("touch", phase=phase, x=0.5, y=y)
            game.wait(0.05)
        game.wait(0.5)
    else:
        return None
    before, after = tap_and_look(game, STORE_PACK)
    gold, tickets = amount(before, "Gold") - STORE_PACK_COST, amount(before, "SkipItTicket") + STORE_PACK_TICKETS
    if amount(after, "Gold") != gold and amount(after, "SkipItTicket") != tickets:
        return None
    return Claim("store", f"the {STORE_PACK_COST} gold spent", lambda values: amount(values, "Gold") == gold,
                 f"the {STORE_PACK_TICKETS} tickets bought", lambda values: amount(values, "SkipItTicket") >= tickets)


def spin_wheel(game, random):
    if game.window() != "WheelPopup":
        if not reach(game, "MenuWindow", "wheelFloatingButton"):
            return None
        game.do("tap", name="wheelFloatingButton")
        game.wait(1)
    if not can_tap(game, "freeSpinButton"):
        return None
    before, after = tap_and_look(game, "freeSpinButton")
    # The index wraps around the wheel's rewards.
    spins = before["WheelSaveData"]["freeSpinClaimIndex"]
    prize, granted = raised_back(before, after)
    if after["WheelSaveData"]["freeSpinClaimIndex"] != spins:
        spins = after["WheelSaveData"]["freeSpinClaimIndex"]
    elif prize != "{}":
        spins += 1
    else:
        return None
    return Claim("wheel", "the free spin used", lambda values: values["WheelSaveData"]["freeSpinClaimIndex"] == spins,
                 f"its prize {prize}", granted)


def claim_daily_reward(game, random):
    if not reach(game, "MenuWindow", "dailyRewardButton"):
        return None
    game.do("tap", name="dailyRewardButton")
    game.wait(1)
    days = [found["name"] for found in game.controls() if found["name"].startswith("day")]
    if not days:
        return None
    before, after = tap_and_look(game, days[0])
    claimed = before["WeeklyDailyRewardSaveData"]["rewardStates"].count(CLAIMED_DAY) + 1
    chests = len(saved_chests(before)) + 1
    contents, granted = raised_back(before, after)
    if (after["WeeklyDailyRewardSaveData"]["rewardStates"].count(CLAIMED_DAY) != claimed
            and len(saved_chests(after)) != chests and contents == "{}"):
        return None
    return Claim("daily reward", f"day {claimed} claimed",
                 lambda values: values["WeeklyDailyRewardSaveData"]["rewardStates"].count(CLAIMED_DAY) == claimed,
                 "its chest",
                 lambda values: len(saved_chests(values)) == chests or contents != "{}" and granted(values))


def open_chest(game, random):
    if not can_tap(game, "openButton"):
        claim_daily_reward(game, random)
        game.wait(4)
        if not can_tap(game, "openButton"):
            return None
    before, after = tap_and_look(game, "openButton")
    chests = len(saved_chests(before)) - 1
    contents, granted = raised_back(before, after)
    if len(saved_chests(after)) != chests and contents == "{}":
        return None
    return Claim("chest", "the chest opened", lambda values: len(saved_chests(values)) == chests,
                 f"its contents {contents}", granted)


def premium_on(values):
    return values[PREMIUM]["StoreKeys"].get("MarketingSDK_Premium_IAP") == "True"


def with_premium(game, values, command):
    """`values` with the premium flags as `command` ("saved" or "stored") reads them."""
    return values | {PREMIUM: game.do("saved", **{"class": PREMIUM})["values"]
                     | game.do(command, **{"class": PREMIUM})["values"]}


def arm(game, kind, spent, before):
    """Where the soak asked for it, a kill within a few milliseconds, which may fall in the frame that spends and
    grants: the next start must find both or neither."""
    if hasattr(game, "arm"):
        game.arm(Together(kind, "the spend", spent, "the grant",
                          lambda values: bool(raised_consumables(before, values))
                          or len(saved_chests(values)) > len(saved_chests(before))))


def buy_limited_offer(game, random):
    """Premium and the offer's contents, which a kill keeps both or neither of; it can be bought once."""
    for window, button in (("MenuWindow", "limitedOfferFloatingButton"), ("GameplayWindow", "limitedOfferButton")):
        if reach(game, window, button, seconds=10):
            break
    else:
        return None
    game.do("tap", name=button)
    game.wait(1)
    if not can_tap(game, "buyNoAdsButton"):
        return None
    arm(game, "the limited offer", premium_on, game.holdings())
    before, after = tap_and_look(game, "buyNoAdsButton")
    contents, granted = raised_back(before, after)
    if not premium_on(with_premium(game, after, "saved")) or contents == "{}":
        return None
    return Claim("limited offer", "premium turned on", premium_on, f"its contents {contents}", granted)


def complete_mission(game, random):
    """A mission of the progressive event, completed in a frame as a merge in play completes it, and its reward."""
    def step():
        saved = game.do("saved", **{"class": "ProgressiveEventSaveData"})["values"]
        return saved["currentMissionStep"], saved["eventStatus"]

    # As in play: once the game has loaded.
    if not reach(game, random.choice(("MenuWindow", "GameplayWindow"))):
        return None
    before, start = game.holdings(), step()
    arm(game, "a mission", lambda values: (values["ProgressiveEventSaveData"]["currentMissionStep"],
                                           values["ProgressiveEventSaveData"]["eventStatus"]) != start, before)
    for _ in range(MOST_MISSION_STEPS):
        game.do("send", signal="ProgressEarned", args=[{"progressItemType": PROGRESSIVE_FRUIT, "amount": 1}, {}],
                inFrame=True)
        game.seconds += 1 / 60
        if (done := step()) != start:
            break
    else:
        return None
    after = game.holdings()
    chests = len(saved_chests(after))
    contents, granted = raised_back(before, after)
    if contents == "{}" and chests <= len(saved_chests(before)):
        return None
    return Claim("mission", f"mission step {done[0]} reached",
                 lambda values: (values["ProgressiveEventSaveData"]["currentMissionStep"],
                                 values["ProgressiveEventSaveData"]["eventStatus"]) == done,
                 f"its reward {contents}, {chests} chests",
                 lambda values: granted(values) and len(saved_chests(values)) >= chests)


def toggle_setting(game, random):
    window = random.choice(("MenuWindow", "GameplayWindow"))
    if not reach(game, window, "settingsButton"):
        return None
    game.do("tap", name="settingsButton")
    game.wait(1)
    toggle = random.choice(list(SETTINGS))
    if not can_tap(game, toggle):
        return None
    before, after = tap_and_look(game, toggle)
    key = SETTINGS[toggle]
    if before["GlobalSaveData"][key] == after["GlobalSaveData"][key]:
        return None
    return Kept("setting", "GlobalSaveData", key)


def play_race(game, random):
    """Drops in a race under way; a race on offer is joined on the way to the board."""
    if not reach(game, "GameplayWindow") or game.holdings()["TournamentSaveData"]["tournamentState"] != RACE_ON:
        return None
    for _ in range(random.randint(1, 8)):
        drop(game, random)
    # The player's standing, with the points that the fruit made in play have earned.
    return Kept("race", "TournamentSaveData", "attendant")


ACTIONS = {"skin": buy_skin, "store": buy_in_store, "wheel": spin_wheel, "daily reward": claim_daily_reward,
           "chest": open_chest, "setting": toggle_setting, "race": play_race, "limited offer": buy_limited_offer,
           "mission": complete_mission}
EVERYTHING_ON_ONLY = {"wheel", "daily reward", "chest", "race", "limited offer", "mission"}
# Those whose kill at any moment is, half the time, armed just before the frame that spends and grants.
IN_THEIR_FRAME = {"limited offer", "mission"}
IN_FRAME_KILL_SECONDS = 0.004


@dataclass
class Figures:
    kills: int = 0
    in_play: int = 0
    quiet_checked: int = 0
    boards: int = 0
    in_frame: int = 0
    after: Counter = field(default_factory=Counter)
    checked_after: Counter = field(default_factory=Counter)

    def add(self, other):
        self.kills += other.kills
        self.in_play += other.in_play
        self.quiet_checked += other.quiet_checked
        self.boards += other.boards
        self.in_frame += other.in_frame
        self.after += other.after
        self.checked_after += other.checked_after

    def __str__(self):
        kinds = ", ".join(f"{kind} {count} ({self.checked_after[kind]} checked)"
                          for kind, count in sorted(self.after.items()))
        return (f"{self.kills} kills, {self.in_play} in play, {self.quiet_checked} at a quiet moment checked in full, "
                f"{self.boards} of them with the board, {self.in_frame} in the frame of a purchase or a mission "
                f"checked for both or neither; after {kinds or 'no action'}")


class Run:
    """One seed's kills: what the next start must find, and the figures."""

    def __init__(self, options, seed, setup, lives_cap):
        if setup:
            setup = {**setup, "remote": {**setup.get("remote", {}), **OPEN_EVENT}}
        self.options, self.seed, self.setup, self.lives_cap = options, seed, setup, lives_cap
        self.figures = Figures()
        self.expected = None
        # Hammers held a frame after their grant, which any kill from then on must keep.
        self.committed = 0
        self.last_steps = []

    def check_stored(self, game, expected):
        """Before any frame: the database against the last quiet kill."""
        stored = with_premium(game, game.stored(), "stored")
        if expected is not None:
            for problem in differences(expected.held, stored, self.lives_cap):
                raise Failure(problem)
            for claim in expected.claims:
                if problem := claim.problem(stored):
                    raise Failure(problem)
            if expected.held:
                self.figures.quiet_checked += 1
                self.figures.checked_after.update(claim.kind for claim in expected.claims)
            else:
                self.figures.in_frame += 1
        if (found := amount(stored, "Hammer")) < self.committed:
            raise Failure(f"{self.committed} hammers were saved and {found} came back")

    def check_board(self, game, expected):
        """The board that the start restores against the one the driver read just before the kill."""
        if expected is None or expected.board is None:
            return
        for _ in range(120):
            game.wait(5 / 60)
            try:
                restored = game.do("board")
            except Ended:
                raise
            except Failure:
                continue  # no level is prepared yet
            for problem in board_problems(expected.board, restored):
                raise Failure(f"the restored board differs: {problem}\n  live: {board_text(expected.board)}"
                              f"\n  restored: {board_text(restored)}")
            self.figures.boards += 1
            return
        raise Failure("no board was restored")

    def play(self, game, random, trace):
        """Plays one stretch and ends it with a SIGKILL. A quiet kill, between frames, answers what the next start must
        find; any other is reported as Ended."""
        kinds = [kind for kind in ACTIONS if self.setup or kind not in EVERYTHING_ON_ONLY]
        plan = random.choice(["drops"] * 3 + kinds)
        quiet = random.random() < 0.5
        real_time = random.random() < REAL_TIME_SHARE
        trace(f"{plan}, killed {'between frames' if quiet else 'at any moment'}{' in real time' if real_time else ''}")
        claims, board = [], None
        if not quiet and plan in IN_THEIR_FRAME and random.random() < 0.5:
            def armed(together):
                self.expected = Expected({}, None, [together], trace.steps)
                seconds = random.uniform(0, IN_FRAME_KILL_SECONDS)
                trace(f"killed {seconds * 1000:.1f} ms after the last look before {together.kind}")
                kill_later(game, seconds)

            game.arm = armed
        if plan == "drops":
            if reach(game, "GameplayWindow"):
                drops = random.randint(1, 8)
                for _ in range(drops):
                    self.committed = drop(game, random)
                trace(f"{drops} dropped")
                # Pieces move on between the frames that save the board, so it is compared in such a frame.
                if quiet and (board := drop_and_look(game, random)):
                    trace("killed in the frame of a drop")
        elif claim := ACTIONS[plan](game, random):
            claims.append(claim)
            self.figures.after[plan] += 1
            seconds = random.choice(QUIET_WAITS)
            game.wait(seconds - 1 / 60)
            trace(f"done {seconds * 60:.0f} frames before")
        in_play = game.window() == "GameplayWindow"
        self.figures.in_play += in_play
        if not quiet:
            seconds = random.uniform(*REAL_TIME_SECONDS) if real_time else random.uniform(0, 0.1)
            trace(f"killed {seconds:.3f} s later")
            kill_later(game, seconds)
            while True:
                game.wait(random.choice((1 / 60, 0.2)), real_time)
        # A board is compared in the frame that saved it.
        if real_time and board is None:
            seconds = random.uniform(*REAL_TIME_SECONDS)
            game.wait(seconds, real_time)
            trace(f"killed {seconds:.3f} s later")
        held = game.holdings()
        claims = [claim.claim(held) if isinstance(claim, Kept) else claim for claim in claims]
        self.committed = amount(held, "Hammer")
        game.process.kill()
        self.expected = Expected(held, board, claims, trace.steps)
        game.process.wait()

    def kill(self, number):
        random = Random(self.seed * 1_000_003 + number)
        # Restarts come minutes apart, within a race, and every sixth on the next day, for the daily calendars.
        now = datetime.fromisoformat(START) + timedelta(days=number // 6, minutes=7 * number)
        replaying = number == self.options.replay

        def trace(line):
            trace.steps.append(line)
            if replaying:
                print(f"  {line}", flush=True)

        trace.steps = []

        expected, self.expected = self.expected, None
        checking = True
        with Game(self.options.driver, self.data_dir, seed=random.randrange(10**6), now=f"{now:%Y-%m-%dT%H:%M:%S}",
                  **self.setup) as game:
            try:
                self.check_stored(game, expected)
                if random.random() < 0.2:
                    trace("killed while starting")
                    kill_later(game, random.uniform(0, 0.25))
                self.check_board(game, expected)
                checking = False
                self.play(game, random, trace)
            except Ended as ended:
                if game.process.returncode != -9:
                    raise KillFailure(number, f"{ended}\n  after: {'; '.join(trace.steps)}") from None
            except Failure as failure:
                try:
                    game.do("shot", file=f"{self.data_dir}/failure-{number}.png")  # kept with the saves
                except Ended:
                    pass  # the game is gone, killed or not
                if checking and expected:
                    raise KillFailure(number - 1, f"{failure}\n  found at the next start; before the kill: "
                                                  f"{'; '.join(expected.steps)}") from None
                raise KillFailure(number, f"{failure}\n  after: {'; '.join(trace.steps)}") from None
            self.figures.kills += 1
            for line in game.errors():
                raise KillFailure(number, f"{line}\n  after: {'; '.join(trace.steps)}\n  the kill before: "
                                          f"{'; '.join(self.last_steps)}")
            self.last_steps = trace.steps

    def __call__(self):
        # A kill is checked at the next start.
        last = self.options.count if self.options.replay is None else self.options.replay + 2
        self.data_dir = tempfile.mkdtemp(prefix=f"orchardrop-kills-{self.seed}-")
        if self.options.replay is not None:
            print(f"seed {self.seed}: the saves are in {self.data_dir}", flush=True)
        for number in range(last):
            try:
                self.kill(number)
            except KillFailure as failure:
                raise Failure(f"seed {self.seed}, kill {failure.number}: {failure}\n  replay: soak.py kills "
                              f"--seeds {self.seed} --replay {failure.number}\n  saves: {self.data_dir}"
                              f"\n  until then: {self.figures}") from None
        if self.options.replay is None:
            shutil.rmtree(self.data_dir)
        return self.figures
