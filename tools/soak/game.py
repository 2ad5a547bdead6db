"""orchardrop-drive as a child process."""

import json
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
START = "2027-03-04T10:00:00"
GOLD, HEALTH, RAINBOW, HAMMER, TICKET = range(5)
# The game's own save classes: the items, the scores and the board, and every feature's.
SAVE_CLASSES = (
    "GlobalSaveData", "OrchardropSaveData", "GameProgressSaveData", "AdSaveData", "ProfileSaveData",
    "ProfileCreationSaveData", "ChestSaveData", "LevelChestSaveData", "StarChestSaveData",
    "WeeklyDailyRewardSaveData", "MonthlyDailyRewardSaveData", "WheelSaveData", "PiggyBankSaveData",
    "TournamentSaveData", "ProgressiveEventSaveData", "FailLeaderboardSaveData",
    "NotificationPermissionRequestSaveData", "NoAdsSaveData", "LimitedOfferSaveData", "ShopSaveData",
    "NativeRateUsSaveData",
)


class Failure(Exception):
    """The game broke a rule that must always hold."""


class Ended(Failure):
    """The process is gone."""


def config(name):
    return json.loads((ROOT / "config" / f"{name}.json").read_text())


class Game:
    def __init__(self, driver, data_dir, *, seed=1, now=START, remote=None, settings=None, environment=None):
        self._files = tempfile.TemporaryDirectory(prefix="orchardrop-soak-")
        folder = Path(self._files.name)
        command = [driver, "--data-dir", data_dir, "--seed", str(seed), "--now", now]
        for flag, values in (("--remote-config", remote), ("--settings", settings)):
            if values:
                (folder / flag[2:]).write_text(json.dumps(values))
                command += [flag, folder / flag[2:]]
        self._log = folder / "log"
        with self._log.open("w") as log:
            self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, bufsize=0,
                                            env=environment)
        self._answers = open(self.process.stdout.fileno(), closefd=False)
        self.seconds = 0.0

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()
        self._files.cleanup()

    def do(self, command, **members):
        try:
            self.process.stdin.write(json.dumps({"do": command, **members}).encode() + b"\n")
            line = self._answers.readline()
        except BrokenPipeError:
            line = ""
        if not line.endswith("\n"):
            raise Ended(f"the game ended with status {self.process.wait()} during {command}\n{self.log()[-3000:]}")
        answer = json.loads(line)
        if not answer["ok"]:
            raise Failure(f"{command} {members}: {answer['error']}")
        return answer

    def wait(self, seconds, real_time=False):
        self.do("wait", seconds=seconds, **({"realTime": True} if real_time else {}))
        self.seconds += seconds

    def tap(self, x, y):
        self.do("tap", x=x, y=y)
        self.seconds += 3 / 60

    def window(self):
        return self.do("screens")["current"]

    def controls(self):
        return self.do("controls")["controls"]

    def grant(self, item, amount):
        self.do("send", signal="ConsumableEarned", args=[{"RewardData": {"itemType": item, "amount": amount}}, {}])

    def holdings(self):
        """Every save class of the game as it is held now, but for the members whose changes wait for the class's next
        save."""
        held = {}
        for name in SAVE_CLASSES:
            saved = self.do("saved", **{"class": name})
            held[name] = {key: value for key, value in saved["values"].items() if key not in saved["later"]}
        return held

    def stored(self):
        """Every save class of the game as its database holds it, what a crash now would leave; a member that was
        never written reads as the game has it."""
        return {name: self.do("saved", **{"class": name})["values"] | self.do("stored", **{"class": name})["values"]
                for name in SAVE_CLASSES}

    def quit(self):
        self.do("quit")
        if self.process.wait() != 0:
            raise Failure(f"the game quit with status {self.process.returncode}\n{self.log()[-3000:]}")

    def log(self):
        return self._log.read_text(errors="replace")

    def errors(self):
        return [line for line in self.log().splitlines() if "ERROR]" in line]

    def check_no_exception(self):
        for line in self.errors():
            if "Exception in" in line:
                raise Failure(line)
