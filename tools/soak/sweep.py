#!/usr/bin/env python3
"""Kills the game just before each change that it makes to the files of its saves (each write, sync, truncation,
rename and removal, numbered in a reference run of the same script) on roads that a kill at a random moment rarely
meets. After each kill the next start must hold at least what was committed before it, and never come back as a new
player without a notice. Exits with 1 when one did not."""

import argparse
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

from game import GOLD, HAMMER, ROOT, START, Ended, Failure, Game
from kills import reach

SHIM = ROOT / "build/release/tools/soak/libkill_at.so"
SEED = 7
NOTICE = "SaveNoticePopup"
DROP_PLACES = (0.3, 0.7, 0.5, 0.4)
# The sync thread folds the journal this long after a commit, and then empties it.
FOLD_SECONDS = 2.5
# A journal that a start folds: commits of a long stretch of play that a crash cut off before the thread folded them.
JOURNAL_COMMITS, LARGE_JOURNAL_COMMITS, MOST_COMMIT_SECONDS = 40, 2000, 1.5
PAGE_SIZE, JOURNAL_HEADER, FRAME_HEADER = 1024, 32, 24
OTHER_USER = "second-player"


@dataclass
class Progress:
    """What a player would miss: whose saves, the name, and measures that the scripts only ever raise."""

    user: str
    name: str
    measures: dict

    def __str__(self):
        measures = ", ".join(f"{name} {value}" for name, value in self.measures.items())
        return f"{self.user[:8]} {json.dumps(self.name)}: {measures}"


def progress(game):
    held = {name: game.do("saved", **{"class": name})["values"]
            for name in ("GlobalSaveData", "OrchardropSaveData", "ProfileSaveData")}
    items, board = held["GlobalSaveData"], held["OrchardropSaveData"]
    return Progress(game.do("user")["id"], held["ProfileSaveData"]["playerName"], {
        "gold": items["Gold"]["amount"], "hammers": items["Hammer"]["amount"], "level": items["Level"]["amount"],
        "best score": board["bestScore"],
        # Within a level, the pieces made on its board only grow.
        "board": (board["CurrentLevelIndex"], sum(board["createdFruits"])),
    })


def told(game):
    return NOTICE in game.do("screens")["visible"]


@dataclass
class Step:
    """What the game held after a step of the script, and how many calls its main thread had made by then."""

    name: str
    progress: Progress
    mark: int
    told: bool
    # False while a full disk may keep what the step changed from being written.
    kept: bool


@dataclass
class Run:
    """The files of one run of a script: the data folder, the calls' log and the flag of a full disk."""

    folder: Path
    data: Path = field(init=False)
    log: Path = field(init=False)
    full: Path = field(init=False)
    first_user: str = ""
    # The notice of a save set aside was shown.
    told: bool = False

    def __post_init__(self):
        self.data, self.log, self.full = self.folder / "data", self.folder / "calls", self.folder / "full"

    def lines(self):
        return self.log.read_text().splitlines() if self.log.exists() else []

    def calls(self):
        """Each as its thread, number, call, path and the rest."""
        return [line.removeprefix("kill ").split(" ", 4) for line in self.lines()]

    def main_calls(self):
        return sum(call[0] == "main" for call in self.calls())

    def killed_call(self):
        return next((line.removeprefix("kill ") for line in self.lines() if line.startswith("kill ")), None)


# The steps of the scripts. Each is deterministic: the same seed and clock give the same game.
def start(game, run):
    """To the menu, past the notice of a save set aside, which the player reads and closes."""
    try:
        game.do("wait", seconds=20, until="MenuWindow")
    except Failure:
        if not told(game):
            raise
        run.told = True
        game.do("tap", name="continueButton")
        game.do("wait", seconds=20, until="MenuWindow")
    run.first_user = run.first_user or game.do("user")["id"]


def grant(item, amount):
    def granted(game, run):
        game.grant(item, amount)
        game.wait(1 / 60)
    return granted


def play(game, run):
    if not reach(game, "GameplayWindow"):
        raise Failure(f"no level: {game.window()} is showing")


def drop(x):
    def dropped(game, run):
        game.tap(x, 0.5)
        game.wait(0.5)
    return dropped


def fold(game, run):
    game.wait(FOLD_SECONDS, real_time=True)


def pause(game, run):
    game.do("pause", on=True)
    game.do("pause", on=False)
    game.wait(1 / 60)


def switch_user(which):
    def switched(game, run):
        game.do("user", id=run.first_user if which is None else which)
        game.wait(1 / 60)
    return switched


# What a full disk refused is written again this often until it lands.
OWED_SECONDS = 2


def disk(full):
    def filled(game, run):
        if full:
            run.full.touch()
        else:
            run.full.unlink()
            game.wait(OWED_SECONDS + 0.5)
    return filled


def quit_game(game, run):
    game.do("quit")
    if game.process.wait() == -9:
        raise Ended("killed while quitting")


PLAY = [("start", start), ("gold", grant(GOLD, 250)), ("play", play), *[(f"drop {n}", drop(x)) for n, x in
        enumerate(DROP_PLACES[:3], 1)], ("fold", fold), ("hammer", grant(HAMMER, 2)), ("drop 4", drop(DROP_PLACES[3])),
        ("pause", pause), ("quit", quit_game)]
SHORT = [("start", start), ("gold", grant(GOLD, 250)), ("quit", quit_game)]


# The data folders that the roads start from.
def playing(options, folder):
    """A game of a player with progress: gold, hammers and a board."""
    game = Game(options.driver, folder, seed=SEED)
    try:
        game.do("wait", seconds=20, until="MenuWindow")
        game.grant(GOLD, 900)
        game.grant(HAMMER, 3)
        game.wait(1 / 60)
        play(game, None)
        for x in DROP_PLACES:
            drop(x)(game, None)
    except Failure:
        game.__exit__()
        raise
    return game


def played(options, folder):
    """A player with progress, saved by a quit."""
    with playing(options, folder) as game:
        game.quit()


def left_in_journal(options, folder, commits, *, first_session=False):
    """A player whose last stretch of play is only in the journal, as a crash leaves it: the thread had no time to
    fold it. Unless it is the player's first session, the one before it was saved by a quit."""
    if not first_session:
        played(options, folder)
    with playing(options, folder) as game:
        began = time.monotonic()
        for _ in range(commits):
            if time.monotonic() - began > MOST_COMMIT_SECONDS:
                break
            game.grant(GOLD, 1)
            game.wait(1 / 60)
        game.process.kill()
        game.process.wait()
    return database(folder).with_name(database(folder).name + "-wal")


def database(folder):
    return next((Path(folder) / "saves").glob("*.db"))


def damaged_page(options, folder):
    """Pages that are free, each with its first four bytes zeroed: a start reads the file well, and the first change
    that takes a new page meets the damage."""
    played(options, folder)
    key = json.loads((ROOT / "assets/data/MarketingSettings.json").read_text())["Secrets"]["SaveKey"]
    raw = hashlib.sha256(key.encode()).hexdigest()
    # A table whose pages come last in the file, and are freed by dropping it.
    answer = subprocess.run(["sqlcipher", "-batch", database(folder)], check=True, capture_output=True, text=True,
                            input=f"PRAGMA key = \"x'{raw}'\";\nCREATE TABLE filler(x);\n"
                                  "INSERT INTO filler VALUES (randomblob(12000));\nDROP TABLE filler;\n"
                                  "PRAGMA wal_checkpoint(TRUNCATE);\nPRAGMA freelist_count;\n").stdout.split()
    free = int(answer[-1])
    file = database(folder)
    data = bytearray(file.read_bytes())
    if free < 2 or len(data) % PAGE_SIZE:
        raise Failure(f"the filler left {free} free pages in a file of {len(data)} bytes")
    for page in range(len(data) // PAGE_SIZE - free, len(data) // PAGE_SIZE):
        data[page * PAGE_SIZE:page * PAGE_SIZE + 4] = bytes(4)
    file.write_bytes(data)


def middle_frame(journal):
    """Where the frame in the middle of the journal begins."""
    frames = (journal.stat().st_size - JOURNAL_HEADER) // (FRAME_HEADER + PAGE_SIZE)
    return JOURNAL_HEADER + frames // 2 * (FRAME_HEADER + PAGE_SIZE)


def damaged_journal(options, folder):
    """A journal cut inside a frame at a length that no crash or power loss leaves, which a start sets aside."""
    journal = left_in_journal(options, folder, JOURNAL_COMMITS)
    journal.write_bytes(journal.read_bytes()[:middle_frame(journal) + FRAME_HEADER + 100])


def bad_frame(options, folder):
    """A journal with four bytes zeroed inside a frame in its middle, whose replay stops there, in the player's first
    session: all progress is in the journal."""
    journal = left_in_journal(options, folder, JOURNAL_COMMITS, first_session=True)
    data = bytearray(journal.read_bytes())
    at = middle_frame(journal) + FRAME_HEADER + PAGE_SIZE // 2
    data[at:at + 4] = bytes(4)
    journal.write_bytes(data)


def header_zeroed(options, folder):
    """A journal whose header has four bytes zeroed, in the player's first session: all progress is in the journal,
    none of which the database library can read."""
    journal = left_in_journal(options, folder, JOURNAL_COMMITS, first_session=True)
    data = bytearray(journal.read_bytes())
    data[9:13] = bytes(4)
    journal.write_bytes(data)


def header_swapped(options, folder):
    """A journal whose first page is swapped with one in its middle, in the player's first session."""
    journal = left_in_journal(options, folder, JOURNAL_COMMITS, first_session=True)
    data = bytearray(journal.read_bytes())
    other = len(data) // 2 // PAGE_SIZE * PAGE_SIZE
    data[:PAGE_SIZE], data[other:other + PAGE_SIZE] = data[other:other + PAGE_SIZE], data[:PAGE_SIZE]
    journal.write_bytes(data)


def damaged_with_journal(options, folder):
    """A file whose second page, which every start reads, is damaged, beside a journal that a crash left: both are set
    aside at the start."""
    left_in_journal(options, folder, JOURNAL_COMMITS)
    file = database(folder)
    data = bytearray(file.read_bytes())
    data[PAGE_SIZE + 100:PAGE_SIZE + 104] = bytes(4)
    file.write_bytes(data)


def tail(grown):
    """A journal with bytes past its last whole frame that hold no frame of it, in the player's first session: what a
    file system that grew the file before writing its blocks leaves (zeros), or bytes appended. Every change is there,
    and no notice is due."""
    def prepared(options, folder):
        journal = left_in_journal(options, folder, JOURNAL_COMMITS, first_session=True)
        data = journal.read_bytes()
        # Ending neither on a sector nor on a frame, which a start takes as a crash's cut at once.
        length = 700 + next(extra for extra in range(0, 512, 8) if (len(data) + 700 + extra) % 512)
        appended = bytes(length) if grown else hashlib.sha256(data).digest() * (length // 32 + 1)
        journal.write_bytes(data + appended[:length])
    return prepared


@dataclass
class Road:
    name: str
    about: str
    prepare: object
    steps: list
    # The steps, by name, whose changes a full disk may keep from being written.
    unkept: tuple = ()
    # Whether the start sets a save aside and tells of it; None where either may be right.
    sets_aside: bool | None = None


ROADS = [
    Road("play", "a start, grants, drops, a fold by the sync thread, a pause and a quit", played, PLAY),
    Road("damaged page", "a change that takes a page of the file which is damaged, in ordinary play", damaged_page,
         PLAY),
    Road("damaged journal", "a start on a journal cut short inside a frame", damaged_journal, SHORT),
    Road("bad frame", "a start on a journal with a damaged frame in its middle", bad_frame, SHORT),
    Road("zeroed header", "a first session's journal with four bytes of its header zeroed", header_zeroed, SHORT,
         sets_aside=True),
    Road("swapped header", "a first session's journal whose first page is swapped with another", header_swapped,
         SHORT, sets_aside=True),
    Road("damaged with its journal", "a start on a damaged file beside its journal", damaged_with_journal, SHORT,
         sets_aside=True),
    Road("zeros past the end", "a first session's journal grown with zeros past its last frame", tail(True), SHORT,
         sets_aside=False),
    Road("bytes past the end", "a first session's journal with bytes appended past its last frame", tail(False),
         SHORT, sets_aside=False),
    Road("full disk", "play on a disk that fills and is freed again", played,
         [("start", start), ("gold", grant(GOLD, 250)), ("full", disk(True)), ("gold on a full disk", grant(GOLD, 50)),
          ("play", play), ("drop", drop(0.5)), ("pause", pause), ("freed", disk(False)),
          # A grant saves the class of gold again, but not the board's.
          ("hammer", grant(HAMMER, 2)), ("pause again", pause), ("quit", quit_game)],
         # What a full disk refused lands within seconds of the disk having room again.
         unkept=("full", "gold on a full disk", "play", "drop", "pause")),
    Road("fold", "a start that folds a large journal", lambda options, folder: left_in_journal(
        options, folder, LARGE_JOURNAL_COMMITS), SHORT),
    Road("user", "a change of user and back", played,
         [("start", start), ("gold", grant(GOLD, 250)), ("other user", switch_user(OTHER_USER)),
          ("gold of the other", grant(GOLD, 70)), ("hammer of the other", grant(HAMMER, 1)),
          ("first user", switch_user(None)), ("hammer", grant(HAMMER, 2)), ("quit", quit_game)]),
]


def run_script(options, road, run, call=None):
    """Runs the road's script under the shim, killed before `call` if given. Answers the steps that ended, and whether
    a kill ended the run."""
    environment = {**os.environ, "LD_PRELOAD": str(options.shim), "KILL_AT_LOG": str(run.log),
                   "KILL_AT_FULL": str(run.full),
                   "KILL_AT_FOLDER": str(run.data if options.everywhere else run.data / "saves")}
    if call:
        environment["KILL_AT_CALL"] = f"{call[0]}:{call[1]}"
    steps = []
    with Game(options.driver, run.data, seed=SEED, environment=environment) as game:
        try:
            for name, action in road.steps:
                action(game, run)
                held = steps[-1].progress if name == "quit" else progress(game)
                shown = run.told or name != "quit" and told(game)
                steps.append(Step(name, held, run.main_calls(), shown, name not in road.unkept))
        except Ended:
            if game.process.returncode != -9:
                raise
            return steps, True
        game.check_no_exception()
    return steps, False


def next_start(options, run):
    """What a start after the kill holds, once past the loading screen, and whether it tells of a save set aside."""
    with Game(options.driver, run.data, seed=SEED + 1) as game:
        try:
            game.do("wait", seconds=20, until="MenuWindow")
        except Failure:
            pass  # a popup over the menu, such as the notice
        found, shown = progress(game), told(game)
        game.check_no_exception()
        return found, shown


def between(found, low, high):
    """Whether every measure of `found` lies between those of `low` and `high`."""
    return all((low is None or low.measures[name] <= value) and value <= high.measures[name]
               for name, value in found.measures.items())


def judge(reference, finished, found, shown, fresh):
    """The fault in what the next start found, if any. A step that ended was committed, or handed to the sync thread
    while it empties the journal, which a kill may cost (the one loss that the saves allow); the step under way may or
    may not be. So the next start holds what one of the steps from the first of those handed over up to the step under
    way held, of the same user, and at least what the last step kept before those held."""
    last = finished - 1
    low = last
    while low > 0 and reference[low - 1].mark == reference[last].mark:
        low -= 1
    low, high = max(low, 0), min(last + 1, len(reference) - 1)
    for at in range(low, high + 1):
        if reference[at].progress.user != found.user:
            continue
        floor = at
        while floor >= 0 and not reference[floor].kept and reference[floor].progress.user == found.user:
            floor -= 1
        kept = reference[floor].progress if floor >= 0 and reference[floor].progress.user == found.user else None
        same_user = [step for step in reference[at:high + 1] if step.progress.user == found.user]
        names = {step.progress.name for step in same_user} | ({kept.name} if kept else set())
        if found.name in names and between(found, kept, same_user[-1].progress):
            return None
    committed = reference[max(last, 0)].progress
    was_told = shown or any(step.told for step in reference[:finished])
    if found.measures == fresh.measures and committed.measures != fresh.measures and not was_told:
        return f"a new player came back without a notice: {found}; committed: {committed}"
    return f"{found} came back; committed: {committed}{', with a notice' if was_told else ''}"


@dataclass
class Outcome:
    call: tuple
    killed: str | None
    step: str
    problem: str | None
    equal: bool
    shown: bool


SEEN_LIST = "set-aside-seen"


def seen_mark(run):
    """The number of the main thread's call that puts the list of what the player has seen in place, if one does."""
    return next((int(call[1]) for call in run.calls()
                 if call[0] == "main" and call[2] == "rename" and call[4:] and call[4].split()[0].endswith(
                     "/" + SEEN_LIST)), None)


def owed_notice(data):
    """Whether a start on this folder owes the notice of a save set aside: one is set aside and not in the list of what
    the player has seen, or the damaged journal is still to be set aside."""
    saves = data / "saves"
    aside = [file.name for file in saves.iterdir() if ".db.unreadable" in file.name or ".db-wal.unreadable" in
             file.name]
    if not aside:
        return True
    seen = saves / SEEN_LIST
    listed = set(seen.read_text().splitlines()) if seen.is_file() else set()
    return any(name not in listed for name in aside)


def judge_notice(road, call, mark, owed, shown):
    """The fault in whether the next start told of a save set aside, if any."""
    if road.sets_aside is None:
        return None
    if not road.sets_aside:
        return "told of a save set aside where none was" if shown else None
    # Until the player has seen the notice, which puts the list in place, each start tells of it, and none after. The
    # other threads' calls follow the clock, so there the files decide.
    due = call[1] <= mark if call[0] == "main" and mark is not None else owed
    if call[0] == "main" and due and not owed:
        return "the list of what was seen was put in place before the player saw the notice"
    if shown != due:
        return "told of a save set aside that the player had seen" if shown else "a save set aside was not told of"
    return None


def kill_once(options, road, prepared, reference, fresh, call, mark=None):
    with tempfile.TemporaryDirectory(prefix="orchardrop-sweep-") as folder:
        run = Run(Path(folder))
        shutil.copytree(prepared, run.data)
        steps, killed = run_script(options, road, run, call)
        step = road.steps[min(len(steps), len(road.steps) - 1)][0]
        if not killed:
            return Outcome(call, None, step, None, True, False)
        # As the kill left it, before the next start sets anything aside or marks it seen.
        owed = road.sets_aside and owed_notice(run.data)
        found, shown = next_start(options, run)
        problem = judge(reference, len(steps), found, shown, fresh) or judge_notice(road, call, mark, owed, shown)
        if problem and options.keep:
            kept = Path(tempfile.mkdtemp(prefix=f"orchardrop-sweep-{call[0]}-{call[1]}-"))
            shutil.copytree(run.folder, kept, dirs_exist_ok=True)
            problem += f"\n    saves: {kept}"
        at = reference[max(len(steps) - 1, 0)].progress
        return Outcome(call, run.killed_call(), step, problem, found.measures == at.measures, shown)


def chosen(calls, most):
    points = [(role, number) for role in ("main", "other")
              for number in range(1, sum(call[0] == role for call in calls) + 1)]
    if most and len(points) > most:
        points = [points[round(share * (len(points) - 1) / (most - 1))] for share in range(most)] if most > 1 else []
    return points


def sweep(options, road, fresh):
    with tempfile.TemporaryDirectory(prefix="orchardrop-sweep-") as folder:
        prepared = Path(folder) / "prepared"
        road.prepare(options, prepared)
        run = Run(Path(folder) / "reference")
        shutil.copytree(prepared, run.data)
        reference, killed = run_script(options, road, run)
        if killed or len(reference) != len(road.steps):
            raise Failure(f"{road.name}: the reference run did not end")
        mark = seen_mark(run)
        # Every road starts from a player with progress.
        lost = reference[0].progress.measures == fresh.measures and not reference[0].told
        if lost:
            print(f"{road.name}: FAILED the start itself came back as a new player without a notice", flush=True)
        if road.sets_aside is not None and run.told != road.sets_aside:
            lost = True
            print(f"{road.name}: FAILED the start {'told' if run.told else 'did not tell'} of a save set aside",
                  flush=True)
        calls = run.calls()
        points = chosen(calls, options.most)
        with ThreadPoolExecutor(options.jobs) as pool:
            outcomes = list(pool.map(lambda call: kill_once(options, road, prepared, reference, fresh, call, mark),
                                     points))
    made = [outcome for outcome in outcomes if outcome.killed]
    failed = [outcome for outcome in made if outcome.problem]
    roles = {role: sum(call[0] == role for call in calls) for role in ("main", "other")}
    print(f"{road.name} ({road.about}): {len(calls)} calls ({roles['main']} of the main thread, {roles['other']} of "
          f"others); {len(made)} of {len(points)} kills came at their call; the next starts held what the step held "
          f"{sum(o.equal for o in made)} times, no less {len(made) - len(failed)} times, told of a save set aside "
          f"{sum(o.shown for o in made)} times; {len(failed)} failed", flush=True)
    print(f"  reference: {'; '.join(f'{step.name}: {step.progress}' for step in reference)}", flush=True)
    if mark:
        print(f"  the list of what the player has seen is put in place at main {mark}", flush=True)
    for outcome in failed[:options.show]:
        print(f"  FAILED killed before {outcome.killed}, in step {outcome.step}: {outcome.problem}", flush=True)
    return not failed and not lost


def new_player(options):
    """What a start on an empty folder holds."""
    with tempfile.TemporaryDirectory() as folder, Game(options.driver, folder, seed=SEED) as game:
        game.do("wait", seconds=20, until="MenuWindow")
        return progress(game)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--driver", default=ROOT / "build/release/orchardrop-drive")
    parser.add_argument("--shim", default=SHIM, help="the preloaded library that counts and kills")
    parser.add_argument("--jobs", type=int, default=3, help="games at once")
    parser.add_argument("--most", type=int, help="kills on each road, spread evenly over its calls; by default one "
                                                 "before each call")
    parser.add_argument("--everywhere", action="store_true",
                        help="every file of the data folder, not only those under saves/")
    parser.add_argument("--show", type=int, default=5, help="failures to show on each road")
    parser.add_argument("--keep", action="store_true", help="keeps the files of each failed kill")
    parser.add_argument("roads", nargs="*", help="by default all: " + "; ".join(f"{road.name}: {road.about}"
                                                                             for road in ROADS))
    options = parser.parse_args()
    if unknown := set(options.roads) - {road.name for road in ROADS}:
        parser.error(f"no such road: {', '.join(sorted(unknown))}")
    fresh = new_player(options)
    results = [sweep(options, road, fresh) for road in ROADS if not options.roads or road.name in options.roads]
    print(f"{results.count(False)} failed of {len(results)} roads")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
