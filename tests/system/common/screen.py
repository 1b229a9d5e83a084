#!/usr/bin/env python3
"""Reads the game's F12 screenshots for the whole-game window test.

Texts are checked cell by cell against our own font "stock.fnt": where the glyph of the
expected character has a set bit the pixel must show the foreground colour, elsewhere the
background colour. Colours are register numbers of "marquel.pal" (as the screenshot widens
them, v * 255 / 63), "vN" for the standard colours before that palette is loaded, or "r,g,b".

  screen.py check <png> <check>...   every check must hold (exit 1 and a reason otherwise)
  screen.py read <png> x y fg bg [n] the text found there (cells that hold only fg and bg)
  screen.py calc <expression>        the game's number texts and widths for expected values
  screen.py field <dat> name|comment k   a field of a scenario file (name upper-cased)
  screen.py serve                    the commands above, one a line (arguments separated by
                                     \x1f); each answer is the exit status, the output lines
                                     and a line holding \x1e alone

A check is one argument, split like a shell line:
  text x y fg bg "string"        the string drawn there (\\xNN for any character code)
  stock x y fg bg <dat> k [a n]  the name of company k of a scenario file, from its
                                 character a (0-based) on, at most n characters
  comment x y fg bg <dat> k      the commentary line of company k
  pixel x y c                    one pixel of colour c
  all x y w h c                  a rectangle of colour c alone
  has x y w h c                  a rectangle holding colour c somewhere
  same x y w h <png>             a rectangle as it is in another screenshot
  ticker y fg bg "string"        the string in the ticker's font "grid.fnt" at some x on
                                 row y (wholly on the screen)
A check starting with "!" must fail.
"""

import os
import shlex
import struct
import subprocess
import sys
from decimal import ROUND_HALF_UP, Decimal

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.environ.get("GAME_DATA", os.path.join(HERE, "..", "..", "..", "data"))
W, H = 320, 200

# The standard colours the information screen is drawn in (before "marquel.pal").
VGA = {0: (0, 0, 0), 10: (85, 255, 85), 13: (255, 85, 255), 40: (255, 0, 0)}


class CheckFailed(Exception):
    pass


# --- pictures and colours ------------------------------------------------------------------

_pictures = {}


def picture(path):
    st = os.stat(path)
    key = (path, st.st_mtime_ns, st.st_size, st.st_ino)
    if key not in _pictures:
        if len(_pictures) > 40:
            _pictures.clear()
        raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                             stdout=subprocess.PIPE).stdout
        if len(raw) != W * H * 3:
            raise CheckFailed(f"{path} is not a 320x200 screenshot")
        _pictures[key] = raw
    return _pictures[key]


def at(pic, x, y):
    if not (0 <= x < W and 0 <= y < H):
        return None
    i = (y * W + x) * 3
    return tuple(pic[i:i + 3])


def palette(data):
    """The 256 colours of "marquel.pal" in the data folder, widened as the screenshots widen
    them."""
    with open(os.path.join(data, "marquel.pal"), "rb") as f:
        pal = f.read(768)
    return [tuple(v * 255 // 63 for v in pal[i * 3:i * 3 + 3]) for i in range(256)]


def pcx_picture(path):
    """A PCX picture of the game's kind (version 5, run-length encoded, one plane of 8 bits)
    as rows of colour indices."""
    with open(path, "rb") as f:
        data = f.read()
    xmin, ymin, xmax, ymax = struct.unpack_from("<HHHH", data, 4)
    width, height = xmax - xmin + 1, ymax - ymin + 1
    per_line = struct.unpack_from("<H", data, 66)[0]
    pixels, i = bytearray(), 128
    while len(pixels) < per_line * height:
        b = data[i]
        i += 1
        if b >= 0xC0:
            pixels += bytes([data[i]]) * (b & 0x3F)
            i += 1
        else:
            pixels.append(b)
    return [pixels[r * per_line:r * per_line + width] for r in range(height)]


_palette = None


def colour(name):
    global _palette
    name = str(name)
    if name.startswith("v"):
        return VGA[int(name[1:])]
    if "," in name:
        return tuple(int(v) for v in name.split(","))
    if _palette is None:
        _palette = palette(DATA)
    return _palette[int(name)]


# --- the font --------------------------------------------------------------------------------

_fonts = {}
_font_name = "stock.fnt"  # the list font, drawn nearly everywhere; the ticker has "grid.fnt"


def font():
    if _font_name not in _fonts:
        with open(os.path.join(DATA, _font_name), "rb") as f:
            _fonts[_font_name] = f.read()
    return _fonts[_font_name]


def glyph_bit(code, col, row):
    f = font()
    return bool(f[2 + 16 * code + row] & (0x80 >> col))


def text_codes(s):
    """A text as character codes: \\xNN escapes give any code."""
    return list(s.encode("latin-1").decode("unicode_escape").encode("latin-1"))


def cell_mismatch(pic, x, y, code, fg, bg):
    f = font()
    gw, gh = f[0], f[1]
    for row in range(gh):
        for col in range(gw):
            want = fg if glyph_bit(code, col, row) else bg
            got = at(pic, x + col, y + row)
            if got is not None and got != want:
                return (x + col, y + row, got, want)
    return None


# Digits and capitals first, so that a blank cell reads as a blank.
_ORDER = [32] + list(range(48, 58)) + list(range(65, 91)) + \
    [c for c in range(33, 127) if not (48 <= c < 58 or 65 <= c < 91)] + \
    [c for c in range(256) if c < 32 or c >= 127]


def read_cell(pic, x, y, fg, bg):
    f = font()
    gw, gh = f[0], f[1]
    bits = []
    for row in range(gh):
        for col in range(gw):
            p = at(pic, x + col, y + row)
            if p == fg and fg != bg:
                bits.append(True)
            elif p == bg:
                bits.append(False)
            else:
                return None
    for code in _ORDER:
        if all(glyph_bit(code, i % gw, i // gw) == b for i, b in enumerate(bits)):
            return code
    return None


def read_text(pic, x, y, fg, bg, n=None):
    out = []
    gw = font()[0]
    while n is None or len(out) < n:
        code = read_cell(pic, x + gw * len(out), y, fg, bg)
        if code is None:
            break
        out.append(code)
    return bytes(out).decode("latin-1")


def show(s):
    return "".join(c if 32 <= ord(c) < 127 else f"\\x{ord(c):02x}" for c in s)


# --- scenario files --------------------------------------------------------------------------

def field(dat, kind, k):
    path = dat if os.path.isabs(dat) else os.path.join(DATA, dat)
    with open(path, "rb") as f:
        d = f.read()
    k = int(k)
    if kind == "name":
        return d[39 * (k - 1):39 * (k - 1) + 15].decode("latin-1").upper()
    return d[1092 + 50 * (k - 1):1092 + 50 * k].decode("latin-1")


# --- checks ----------------------------------------------------------------------------------

def check_text(pic, x, y, fg, bg, s):
    codes = list(s.encode("latin-1"))
    gw = font()[0]
    fgc, bgc = colour(fg), colour(bg)
    for i, code in enumerate(codes):
        bad = cell_mismatch(pic, x + gw * i, y, code, fgc, bgc)
        if bad:
            found = read_text(pic, x, y, fgc, bgc, len(codes))
            raise CheckFailed(
                f"text {show(s)!r} at ({x},{y}) in {fg} on {bg}: pixel ({bad[0]},{bad[1]}) is "
                f"{bad[2]}, not {bad[3]}; found {show(found)!r} there")


def rect_colours(pic, x, y, w, h):
    return {at(pic, i, j) for j in range(y, y + h) for i in range(x, x + w)} - {None}


def run_check(png, check):
    args = shlex.split(check)
    negate = args[0].startswith("!")
    kind = args[0].lstrip("!")
    pic = picture(png)
    try:
        if kind == "text":
            x, y, fg, bg = int(args[1]), int(args[2]), args[3], args[4]
            check_text(pic, x, y, fg, bg, bytes(text_codes(args[5])).decode("latin-1"))
        elif kind in ("stock", "comment"):
            x, y, fg, bg, dat, k = int(args[1]), int(args[2]), args[3], args[4], args[5], args[6]
            s = field(dat, "name" if kind == "stock" else "comment", k)
            if len(args) > 7:
                a = int(args[7])
                s = s[a:a + int(args[8])]
            check_text(pic, x, y, fg, bg, s)
        elif kind == "pixel":
            got, want = at(pic, int(args[1]), int(args[2])), colour(args[3])
            if got != want:
                raise CheckFailed(f"pixel ({args[1]},{args[2]}) is {got}, not {want} ({args[3]})")
        elif kind in ("all", "has"):
            x, y, w, h = (int(v) for v in args[1:5])
            want = colour(args[5])
            found = rect_colours(pic, x, y, w, h)
            ok = found == {want} if kind == "all" else want in found
            if not ok:
                raise CheckFailed(f"{kind} {w}x{h} at ({x},{y}) colour {args[5]} {want}: "
                                  f"found {sorted(found)[:6]}")
        elif kind == "same":
            x, y, w, h = (int(v) for v in args[1:5])
            other = picture(args[5])
            for j in range(y, y + h):
                for i in range(x, x + w):
                    if at(pic, i, j) != at(other, i, j):
                        raise CheckFailed(f"({i},{j}) is {at(pic, i, j)} here and "
                                          f"{at(other, i, j)} in {args[5]}")
        elif kind == "ticker":
            global _font_name
            y, fg, bg = int(args[1]), args[2], args[3]
            want = bytes(text_codes(args[4])).decode("latin-1")
            _font_name = "grid.fnt"
            try:
                for x in range(0, W - font()[0] * len(want) + 1):
                    try:
                        check_text(pic, x, y, fg, bg, want)
                        break
                    except CheckFailed:
                        pass
                else:
                    raise CheckFailed(f"no {show(want)!r} on row {y} in {fg} on {bg}")
            finally:
                _font_name = "stock.fnt"
        else:
            raise SystemExit(f"screen.py: unknown check {kind!r}")
    except CheckFailed:
        if negate:
            return
        raise
    if negate:
        raise CheckFailed(f"{check!r} holds but must not")


# --- the game's numbers ----------------------------------------------------------------------

def f32(v):
    return struct.unpack("<f", struct.pack("<f", float(v)))[0]


def INT(v):
    import math
    return math.floor(v)


def _digits(v, p):
    """Digits D and exponent e with |v| = D * 10^e, rounded to p significant digits."""
    d = Decimal(abs(v))
    if d == 0:
        return "0", 0
    exp = d.adjusted() - p + 1
    q = d.scaleb(-exp).quantize(Decimal(1), rounding=ROUND_HALF_UP)
    if q >= Decimal(10) ** p:
        q = (q / 10).quantize(Decimal(1), rounding=ROUND_HALF_UP)
        exp += 1
    s = str(q)
    stripped = s.rstrip("0")
    return stripped, exp + len(s) - len(stripped)


def _fixed(digits, e):
    n = len(digits)
    if n + e <= 0:
        return "." + "0" * (-(n + e)) + digits
    whole = (digits + "0" * max(0, e))[:n + e]
    rest = digits[n + e:]
    return whole + ("." + rest if rest else "")


def numtext(v, p, letter):
    sign = "-" if v < 0 else " "
    if v == 0:
        return " 0"
    digits, e = _digits(v, p)
    n = len(digits)
    if abs(e) <= p and n + e <= p:
        return sign + _fixed(digits, e)
    first = digits[0] + ("." + digits[1:] if n > 1 else "")
    x = e + n - 1
    return f"{sign}{first}{letter}{'+' if x >= 0 else '-'}{abs(x):02d}"


def num32(v):
    return numtext(f32(v), 7, "E")


def num64(v):
    return numtext(float(v), 16, "D")


def num16(v):
    return f"{'-' if v < 0 else ' '}{abs(int(v))}"


def money(v):
    sign = "-" if v < 0 else " "
    digits, e = _digits(float(v), 16)
    t = sign + _fixed(digits, e) if v != 0 else " 0"
    if "." in t:
        t = t[:t.index(".") + 3]
    return t


def value(t):
    """The number a text spells (" .00" is 0)."""
    t = t.strip()
    return 0.0 if t in ("", ".", "-", "-.") else float(t.replace("D", "E"))


CALC = {"f32": f32, "INT": INT, "num32": num32, "num64": num64, "num16": num16,
        "money": money, "value": value, "field": field}


def main(argv):
    if len(argv) < 2:
        raise SystemExit(__doc__)
    cmd = argv[1]
    if cmd == "check":
        png = argv[2]
        try:
            for check in argv[3:]:
                run_check(png, check)
        except CheckFailed as e:
            print(f"{os.path.basename(png)}: {e}", file=sys.stderr)
            return 1
        return 0
    if cmd == "read":
        png, x, y, fg, bg = argv[2], int(argv[3]), int(argv[4]), argv[5], argv[6]
        n = int(argv[7]) if len(argv) > 7 else None
        print(read_text(picture(png), x, y, colour(fg), colour(bg), n).rstrip(" "))
        return 0
    if cmd == "calc":
        print(eval(argv[2], CALC))  # the test's own expressions
        return 0
    if cmd == "field":
        print(field(argv[2], argv[3], argv[4]))
        return 0
    raise SystemExit(f"screen.py: unknown command {cmd!r}")


def serve():
    import contextlib
    import io
    for line in sys.stdin:
        out = io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(out):
            try:
                status = main(["screen.py"] + line.rstrip("\n").split("\x1f"))
            except SystemExit as e:
                status = e.code if isinstance(e.code, int) else (print(e.code) or 2)
            except Exception as e:  # a broken check must not end the server
                print(f"screen.py: {type(e).__name__}: {e}")
                status = 2
        text = out.getvalue()
        sys.stdout.write(f"{status}\n{text}{'' if text.endswith(chr(10)) or not text else chr(10)}\x1e\n")
        sys.stdout.flush()


if __name__ == "__main__":
    if sys.argv[1:] == ["serve"]:
        serve()
    else:
        sys.exit(main(sys.argv))
