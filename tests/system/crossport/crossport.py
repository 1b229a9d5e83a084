#!/usr/bin/env python3
"""One game carried from port to port. Each port plays the same steps (a .steps file) from
switch-on on the files it is given, in its own way: the Linux window and the Windows program
under Wine in a window under Xvfb (x_port.sh), the browser's page in headless Chromium
(browser_port.py), the libretro core in a front end of our own (core_host). What the port's
folder holds afterwards is kept in <root>/<port>/<session>/.

  crossport.py trade <root> <data> <port> <program>...
      fixture.sav in slot 1, trade.steps played: slot 2 holds the game after a purchase and a
      deposit, byte for byte traded.sav; slot 3 the next day; stock.cfg lists slots 1 to 3
  crossport.py same <root> <port>...
      the ports' trades agree: slot 2 and stock.cfg byte for byte; slot 3 in every field but
      those the day's draws reach (DRAWN below)
  crossport.py reload <root> <data> <ports> <port> <program>...
      the other ports' slot 2 in slots 1 to 4, each loaded and saved back by reload.steps:
      every slot comes out as it went in
  crossport.py plays_on <root> <core host> <core> <port>...
      the core, on its pinned clock, loads each port's slot 2, plays two days and saves:
      the same game from each

The programs of a port: window <stockgame>; windows <zip>; web <Python with Selenium> <site
folder>; core <core_host> <core .so>. <ports> is the list of the ports configured, separated
by commas. Exit status 1 and the reason on a failure.
"""

import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "common"))
sys.dont_write_bytecode = True
from save_slot import SIZE  # noqa: E402

FIXTURE = os.path.join(HERE, "fixture.sav")
# The fixture's game after the purchase and the deposit of trade.steps, as the game's own
# rules on the headless kit write it (tests/game/crossport_slot_test.cpp holds them to it).
TRADED = os.path.join(HERE, "traded.sav")
SLOTS = ["game1.sav", "game2.sav", "game3.sav", "game4.sav"]

# Every field of a slot file (game/save_file.cpp writes them): the header's, and each company's
# record, 28 of them from STOCK_AT; the price history fills the rest.
HEADER = [("name", 0, 30), ("tickerText", 30, 50), ("marketEvent", 80, 4),
          ("disasterRoll", 84, 2), ("disasterPicture", 86, 2), ("gameLength", 88, 2),
          ("dayNumber", 90, 2), ("weekDay", 92, 2), ("goldPrice", 94, 2), ("oilPrice", 96, 2),
          ("skillBias", 98, 4), ("depositRate", 102, 4), ("loanRate", 106, 4),
          ("loanDays", 110, 4), ("cash", 114, 8), ("savings", 122, 8), ("loan", 130, 8)]
STOCK_FIELDS = [("name", 0, 15), ("sharesAvailable", 15, 4), ("sector", 19, 4),
                ("price", 23, 4), ("volatility", 27, 4), ("moveOffset", 31, 4),
                ("basePrice", 35, 4), ("sharesOwned", 39, 4), ("dividendPerShare", 43, 4),
                ("nextDividendDay", 47, 2), ("strikeDays", 49, 2), ("disasterDays", 51, 2),
                ("comment", 53, 50)]
STOCK_AT, STOCK_SIZE, HISTORY_AT = 138, 103, 3022
# What a day draws from the random generator, which every port reseeds from its own clock
# (the time of day: real time in the window, under Wine and in the browser, frames counted
# from the time of day at the core's load): after a day these fields differ from port to port,
# and only these. The day's number, the week, the money (no bill, dividend or rescue falls on
# the fixture's next day), the shares and every company's fixed figures stay the same.
DRAWN = {"tickerText", "marketEvent", "disasterRoll", "disasterPicture", "goldPrice",
         "oilPrice", "price", "strikeDays", "disasterDays", "priceHistory"}


class Failure(Exception):
    pass


def note(text):
    print("--", text, flush=True)


def fields():
    """(name, offset, size) of every field of a slot, the history as one."""
    out = list(HEADER)
    for k in range(28):
        out += [(f"{name}@{k + 1}", STOCK_AT + STOCK_SIZE * k + at, size)
                for name, at, size in STOCK_FIELDS]
    return out + [("priceHistory", HISTORY_AT, SIZE - HISTORY_AT)]


def differing(a, b, skip=()):
    return [name for name, at, size in fields()
            if name.split("@")[0] not in skip and a[at:at + size] != b[at:at + size]]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def folder(root, port, session):
    return os.path.join(root, port, session)


# --- the ports ---------------------------------------------------------------------------

def play(port, programs, data, given, steps, out, result):
    """The port's session: the files of folder `given` in its game's folder, `steps` played
    from switch-on, its files afterwards into `result`."""
    os.makedirs(out, exist_ok=True)
    if port in ("window", "windows"):
        command = ["bash", os.path.join(HERE, "x_port.sh"), port, programs[0], data, out,
                   given, steps, result]
    elif port == "web":
        command = [programs[0], "-B", os.path.join(HERE, "browser_port.py"), programs[1],
                   data, out, given, steps, result]
    elif port == "core":
        command = [programs[0], programs[1], given, steps, os.path.join(out, "work"), result]
    else:
        raise Failure(f"no port {port}")
    if subprocess.run(command).returncode != 0:
        raise Failure(f"the {port} port did not play {os.path.basename(steps)}")


def given_folder(root, session, files):
    """A fresh folder holding `files` ({name: bytes}) for a port to start from."""
    path = os.path.join(root, "given", session)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    for name, data in files.items():
        with open(os.path.join(path, name), "wb") as f:
            f.write(data)
    return path


def trade(root, data, port, *programs):
    given = given_folder(root, f"trade-{port}", {"game1.sav": read(FIXTURE)})
    result = folder(root, port, "trade")
    shutil.rmtree(result, ignore_errors=True)
    play(port, programs, data, given, os.path.join(HERE, "trade.steps"),
         os.path.join(root, "output", f"trade-{port}"), result)
    kept = read(os.path.join(result, "game1.sav"))
    if kept != read(FIXTURE):
        raise Failure(f"slot 1 changed: {differing(read(FIXTURE), kept)}")
    traded = read(os.path.join(result, "game2.sav"))
    if traded != read(TRADED):
        raise Failure(f"slot 2 differs from traded.sav in {differing(read(TRADED), traded)}")
    index = read(os.path.join(result, "stock.cfg"))
    if index != b" 1 \r\n 1 \r\n 1 \r\n 0 \r\n":
        raise Failure(f"stock.cfg is {index!r}, not slots 1 to 3 in use")
    note(f"{port}: slot 2 holds the trade, slot 3 the next day")


def same(root, *ports):
    ports = [p for p in ports if os.path.isdir(folder(root, p, "trade"))]
    if len(ports) < 2:
        raise Failure(f"only {ports} traded: nothing to compare")
    first = ports[0]
    got = {p: {n: read(os.path.join(folder(root, p, "trade"), n))
               for n in ("game2.sav", "game3.sav", "stock.cfg")} for p in ports}
    wrong = []
    for p in ports[1:]:
        for name in ("game2.sav", "stock.cfg"):
            if got[p][name] != got[first][name]:
                where = differing(got[first][name], got[p][name]) if name.endswith(".sav") \
                    else "its bytes"
                wrong.append(f"{name} of {p} differs from {first}'s in {where}")
        if differing(got[first]["game3.sav"], got[p]["game3.sav"], DRAWN):
            wrong.append(f"game3.sav of {p} differs from {first}'s in "
                         f"{differing(got[first]['game3.sav'], got[p]['game3.sav'], DRAWN)}")
    if wrong:
        raise Failure("; ".join(wrong))
    note(f"{', '.join(ports)}: slot 2 and stock.cfg the same bytes; the next day the same in "
         f"all but the drawn {', '.join(sorted(DRAWN))}")


def reload(root, data, ports, port, *programs):
    others = [p for p in ports.split(",")
              if p != port and os.path.isfile(os.path.join(folder(root, p, "trade"),
                                                         "game2.sav"))]
    if not others:
        raise Failure("no other port's slot to load")
    # every slot a game of another port, taken in turn
    files = {slot: read(os.path.join(folder(root, others[i % len(others)], "trade"),
                                     "game2.sav")) for i, slot in enumerate(SLOTS)}
    given = given_folder(root, f"reload-{port}", files)
    result = folder(root, port, "reload")
    play(port, programs, data, given, os.path.join(HERE, "reload.steps"),
         os.path.join(root, "output", f"reload-{port}"), result)
    for i, slot in enumerate(SLOTS):
        back = read(os.path.join(result, slot))
        if back != files[slot]:
            raise Failure(f"{slot} (from {others[i % len(others)]}) saved back differs in "
                          f"{differing(files[slot], back)}")
    note(f"{port}: the slots of {', '.join(others)} loaded and saved back unchanged")


def plays_on(root, host, core, *ports):
    ports = [p for p in ports
             if os.path.isfile(os.path.join(folder(root, p, "trade"), "game2.sav"))]
    if not ports:
        raise Failure("no port's slot to play on from")
    days = {}
    for p in ports:
        given = given_folder(root, f"plays-on-{p}",
                             {"game1.sav": read(os.path.join(folder(root, p, "trade"),
                                                             "game2.sav"))})
        result = os.path.join(root, "core", f"plays-on-{p}")
        play("core", [host, core], None, given, os.path.join(HERE, "plays_on.steps"),
             os.path.join(root, "output", f"plays-on-{p}"), result)
        days[p] = read(os.path.join(result, "game3.sav"))
    first = ports[0]
    if differing(read(os.path.join(folder(root, first, "trade"), "game2.sav")), days[first]) \
            == []:
        raise Failure("the days played changed nothing")
    wrong = [f"from {p}'s slot the core played other days than from {first}'s: "
             f"{differing(days[first], days[p])}" for p in ports[1:] if days[p] != days[first]]
    if wrong:
        raise Failure("; ".join(wrong))
    note(f"the core played the same two days from the slots of {', '.join(ports)}")


COMMANDS = {"trade": trade, "same": same, "reload": reload, "plays_on": plays_on}

if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in COMMANDS:
        raise SystemExit(__doc__)
    try:
        COMMANDS[sys.argv[1]](*sys.argv[2:])
    except Failure as e:
        print(f"FAIL: {e}", file=sys.stderr)
        sys.exit(1)
