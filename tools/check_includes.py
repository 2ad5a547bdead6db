#!/usr/bin/env python3
"""Checks that includes under src/ point down or sideways, and that third-party headers stay in their layer."""

import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "src"

# Lowest first. Folders in one row may include each other.
LAYERS = [
    ["engine"],
    ["services"],
    ["sdk/core", "analytics", "sdk/managers", "sdk/adapters"],
    ["app"],
    ["gameplay"],
    ["ui/framework"],
    ["features", "ui/screens"],
    ["binding"],
    ["game"],
]

# The hubs know everyone by nature; only their .cpp files may look upward.
HUBS = {"app_manager.cpp", "marketing_sdk.cpp", "ui_manager.cpp"}

THIRD_PARTY = re.compile(r"SDL|box2d|AL/|sndfile|sqlcipher|sqlite|curl/|openssl/|fribidi|fontconfig")
MAY_USE_THIRD_PARTY = ("engine/", "services/")


def rank(path):
    for index, folders in enumerate(LAYERS):
        if any(path.startswith(folder + "/") for folder in folders):
            return index
    return None


def problems(file):
    name = file.relative_to(SOURCE).as_posix()
    if rank(name) is None:
        yield f"src/{name}: lies in no layer"
        return
    for bracket, header in re.findall(r'^#include ([<"])(.+?)[>"]', file.read_text(), re.MULTILINE):
        if bracket == "<":
            if THIRD_PARTY.match(header) and not name.startswith(MAY_USE_THIRD_PARTY):
                yield f"src/{name}: <{header}> belongs behind the engine's interfaces"
        elif rank(header) is None:
            yield f'src/{name}: "{header}" is not a path from src/'
        elif rank(header) > rank(name) and file.name not in HUBS:
            yield f'src/{name}: "{header}" lies in a higher layer'


found = [problem for file in sorted(SOURCE.rglob("*.[ch]pp")) for problem in problems(file)]
sys.exit("\n".join(found) or None)
