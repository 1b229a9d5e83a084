"""The folders of the game stand on each other in one order, and no file includes a header of a
folder above its own; the headers of SDL, Emscripten, Windows and X11 are included only in
platform/. Run by the test command (the `layers` test) as: layers.py <source folder>.

The stack, bottom first: gfx (the kit's core, which knows nothing of the game), core (the game's
state, arithmetic, random draws, pauses and fades, number texts), the rule folders trading and
market (side by side: neither includes the other), game, shell, platform, tools. Tests stand
above all and may include anything.
"""

import os
import re
import sys

STACK = [["gfx"], ["core"], ["trading", "market"], ["game"], ["shell"], ["platform"], ["tools"]]
LEVEL = {folder: level for level, folders in enumerate(STACK) for folder in folders}
SYSTEM = re.compile(r'#include\s*<(SDL[^>]*|emscripten[^>]*|windows\.h|[a-z]*api\.h|X11/[^>]*)>')
LOCAL = re.compile(r'#include\s*"([^"]+)"')


def sources(top):
    for folder in LEVEL:
        for root, _, files in os.walk(os.path.join(top, folder)):
            for name in files:
                if name.endswith((".cpp", ".h")):
                    yield os.path.relpath(os.path.join(root, name), top)


def main(top):
    faults = []
    edges = set()
    for path in sorted(sources(top)):
        own = path.split(os.sep)[0]
        with open(os.path.join(top, path), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                local = LOCAL.search(line)
                if local:
                    other = local.group(1).split("/")[0]
                    if other not in LEVEL:
                        continue
                    if other != own:
                        edges.add((own, other))
                    if LEVEL[other] > LEVEL[own] or (LEVEL[other] == LEVEL[own] and other != own):
                        faults.append(f"{path}:{number}: {own}/ includes {local.group(1)}, "
                                      f"which is not below it")
                system = SYSTEM.search(line)
                if system and own != "platform":
                    faults.append(f"{path}:{number}: <{system.group(1)}> outside platform/")
    for own, other in sorted(edges, key=lambda e: (LEVEL[e[0]], e)):
        print(f"{own} -> {other}")
    for fault in faults:
        print("FAIL:", fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
