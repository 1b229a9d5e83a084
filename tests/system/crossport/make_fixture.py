#!/usr/bin/env python3
"""Makes fixture.sav, the game every port of the cross-port tests starts from: the end of the
pinned rich game of scenario 1 (tests/market/pinned/rich_normal_1.sav) taken back to day 1200
of its ten years, a Monday, so that the days the tests play bring no bill, no dividend and no
end, with cash enough to buy and to deposit (the bank takes no deposit that would leave cash
and deposit together above 9 000 000). Its ticker text carries the bytes a port that opens
files as text, or keeps them as text, would change: CR LF, a lone LF, Ctrl-Z, a NUL and bytes
above 127; the floats and doubles hold such bytes anyway.

  make_fixture.py <out.sav>
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "common"))
import save_slot  # noqa: E402

BASE = os.path.join(HERE, "..", "..", "market", "pinned", "rich_normal_1.sav")
TICKER = (b"DAY 1199    \r\n\x1a\x00\n\xfd\x80\xff" + b" KEPT AS BYTES").ljust(50)
TICKER_AT = 30


def main(out):
    with open(BASE, "rb") as f:
        data = bytearray(f.read())
    data[TICKER_AT:TICKER_AT + 50] = TICKER
    with open(out, "wb") as f:
        f.write(data)
    save_slot.main(["save_slot.py", "set", out, "name=FIXTURE", "day=1200", "weekday=1",
                    "cash=412345.67"])


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    main(sys.argv[1])
