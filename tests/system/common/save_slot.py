#!/usr/bin/env python3
"""Reads and changes single fields of a save slot ("game1.sav", 9742 bytes) for the window
tests: what the game wrote is checked against the screen, and a game is given the money or
the trouble a test needs.

  save_slot.py get <file> <field> [stock]
  save_slot.py set <file> <field>[@stock]=<value>...

Fields of the game: name day weekday gamelength cash savings loan loandays.
Fields of a stock (1..28): owned price dividend dividendday strikedays.
"""

import struct
import sys

SIZE = 9742
GAME = {"name": (0, "30s"), "gamelength": (88, "<h"), "day": (90, "<h"), "weekday": (92, "<h"),
        "loandays": (110, "<f"), "cash": (114, "<d"), "savings": (122, "<d"),
        "loan": (130, "<d")}
STOCK = {"price": (23, "<f"), "owned": (39, "<f"), "dividend": (43, "<f"),
         "dividendday": (47, "<h"), "strikedays": (49, "<h")}


def place(field, stock):
    if field in GAME:
        return GAME[field]
    offset, fmt = STOCK[field]
    return 138 + 103 * (int(stock) - 1) + offset, fmt


def main(argv):
    if len(argv) < 4 or argv[1] not in ("get", "set"):
        raise SystemExit(__doc__)
    path = argv[2]
    with open(path, "rb") as f:
        data = bytearray(f.read())
    if len(data) != SIZE:
        raise SystemExit(f"{path} is {len(data)} bytes, not {SIZE}")
    if argv[1] == "get":
        offset, fmt = place(argv[3], argv[4] if len(argv) > 4 else 0)
        v = struct.unpack_from(fmt, data, offset)[0]
        print(v.decode("latin-1").rstrip() if isinstance(v, bytes) else v)
        return 0
    for change in argv[3:]:
        name, value = change.split("=", 1)
        field, _, stock = name.partition("@")
        offset, fmt = place(field, stock or 0)
        v = value.encode("latin-1").ljust(30) if fmt == "30s" else \
            (int(value) if fmt == "<h" else float(value))
        struct.pack_into(fmt, data, offset, v)
    with open(path, "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
