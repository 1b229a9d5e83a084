"""The browser version under test: a static server for the site and a browser driving the page
like a player, with the canvas read back pixel by pixel. The browser is headless Chromium
through chromedriver (Chromium below), or for engines_test.py Firefox over its WebDriver BiDi
(firefox.py) or WebKitGTK through WebKitWebDriver (webkit.py); each engine gives the same few
things (Page), on which the scenarios are written.

Pixels are read from the page's screen (the 2D context the game draws into: the page's
<canvas>, or the OffscreenCanvas it hands its drawing to), which holds the 320x200 frame as the
colour registers show it (six-bit values widened as v * 255 / 63) with the pointer painted in.
Before a comparison the pointer is parked on the bottom-right corner, where it covers at most
the POINTER_CORNER box.
"""

import base64
import functools
import glob
import http.server
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

# The window tests' reader of our own pictures, palette and font serves these tests too.
COMMON = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common")
sys.path.insert(0, COMMON)
from screen import palette, pcx_picture  # noqa: E402,F401

W, H = 320, 200
# The longest wait for what must come, with room for two loaded cores; a passing test never
# waits it out.
TIMEOUT_S = float(os.environ.get("WEB_TIMEOUT_S", "60"))
CHROMIUM_FLAGS = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
]
# The hand's hot spot is its top-left corner area (4, 0): parked on (319, 199) it covers at
# most this box.
POINTER_CORNER = (W - 16, H - 24, 16, 24)

ENTER, ESC, DOWN, UP = Keys.ENTER, Keys.ESCAPE, Keys.ARROW_DOWN, Keys.ARROW_UP
# The page's screen as a 2D context, in a script of the page.
SCREEN = ("((window.Module && Module.page && Module.page.screen) ||"
          " document.querySelector('canvas').getContext('2d'))")


class Failure(Exception):
    pass


def note(text):
    print("--", text, flush=True)


def find_program(names, setting, where=()):
    """A program from its setting (an environment variable), else the first of `names` (one
    name or several) on PATH, else in the folders `where`."""
    names = [names] if isinstance(names, str) else names
    path = os.environ.get(setting) or next(
        filter(None, (shutil.which(n) for n in names)), None) or next(
        (p for p in (os.path.join(w, n) for w in where for n in names)
         if os.access(p, os.X_OK)), None)
    if not path:
        raise Failure(f"{' or '.join(names)} not found (in ${setting}, on PATH"
                      f"{' or in ' + ', '.join(where) if where else ''})")
    return path


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """A static host that serves a file's .gz copy, where one lies beside it, to a browser that
    takes gzip, and counts what it sends."""

    sent = None  # [(path, status, bytes of the body)], shared by the server's threads
    site = None  # the Site, for its before_page

    def do_GET(self):
        script = self.site and self.site.before_page
        path = super().translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not script or not path.endswith(".html") or not os.path.isfile(path):
            return super().do_GET()
        with open(path, "rb") as f:
            page = f.read()
        head = page.find(b">", page.find(b"<meta charset")) + 1
        body = page[:head] + b"\n<script>" + script.encode() + b"</script>" + page[head:]
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass

    def send_head(self):
        self.encoded = None
        path = http.server.SimpleHTTPRequestHandler.translate_path(self, self.path)
        if "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(path + ".gz"):
            self.encoded = path + ".gz"
        return super().send_head()

    def translate_path(self, path):
        return self.encoded or super().translate_path(path)

    def guess_type(self, path):
        return super().guess_type(path[:-3] if self.encoded else path)

    def end_headers(self):
        if getattr(self, "encoded", None):
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Vary", "Accept-Encoding")
        super().end_headers()
        if self.sent is not None:
            self.sent.append((self.path, self.status, getattr(self, "length", 0)))
        self.length = 0

    def send_header(self, keyword, value):
        if keyword == "Content-Length":
            self.length = int(value)
        super().send_header(keyword, value)

    def log_request(self, code="-", size="-"):
        self.status = int(code)


class Site:
    """The site folder served on 127.0.0.1 on a free port, in a thread of this process.

    A script set as before_page is written into every page it serves (before the page's own
    scripts), for a browser that cannot run one there itself."""

    serving = {}  # {port: Site} of those running

    def __init__(self, folder, port=0):
        self.folder = folder
        self.sent = []
        self.before_page = None
        handler = functools.partial(type("Handler", (QuietHandler,), {"sent": self.sent,
                                                                      "site": self}),
                                    directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        self.port = self.server.server_address[1]
        self.url = f"http://127.0.0.1:{self.port}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        Site.serving[self.port] = self

    def close(self):
        if Site.serving.get(self.port) is self:
            del Site.serving[self.port]
        self.server.shutdown()
        self.server.server_close()


def copy_site(folder):
    """A copy of the site to damage, in a fresh temporary folder."""
    copy = tempfile.mkdtemp(prefix="stockgame-site.")
    shutil.copytree(folder, copy, dirs_exist_ok=True)
    return copy


def site_file(folder, pattern):
    """The one file of the site whose name matches `pattern` (stockgame.*.wasm)."""
    found = glob.glob(os.path.join(folder, pattern))
    if len(found) != 1:
        raise Failure(f"{len(found)} files {pattern} in {folder}, not one")
    return found[0]


PACK_MAGIC = b"STOCKPAK"


def read_pack(path):
    """The data package as {name: bytes}, in its order."""
    with open(path, "rb") as f:
        raw = f.read()
    if raw[:8] != PACK_MAGIC:
        raise Failure(f"{path} is no data package")
    length = struct.unpack_from("<I", raw, 8)[0]
    at, files = 12 + length, {}
    for name, size in json.loads(raw[12:12 + length]):
        files[name] = raw[at:at + size]
        at += size
    return files


def change_pack(folder, change):
    """The site's data package with `change` done to its {name: bytes}, written over it in
    place; its compressed copies, now stale, go."""
    path = site_file(folder, "data.*.pack")
    files = read_pack(path)
    change(files)
    index = json.dumps([[n, len(b)] for n, b in files.items()]).encode()
    with open(path, "wb") as f:
        f.write(PACK_MAGIC + struct.pack("<I", len(index)) + index + b"".join(files.values()))
    for stale in glob.glob(path + ".*"):
        os.remove(stale)


def descendants(root):
    """The process `root` and all that it started, and they in turn."""
    children = {}
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/stat") as f:
                parent = int(f.read().rsplit(")", 1)[1].split()[1])
        except OSError:
            continue
        children.setdefault(parent, []).append(int(pid))
    found, todo = [], [root]
    while todo:
        pid = todo.pop()
        found.append(pid)
        todo.extend(children.get(pid, []))
    return found


def command_line(pid):
    """A process's arguments joined by spaces (Chromium and Firefox set their own so)."""
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            return f.read().replace(b"\0", b" ").decode(errors="replace")
    except OSError:
        return ""


def cpu_ticks(pids):
    total = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return total


def cpu_seconds(pids):
    """The processor time every thread of `pids` has run, to the nanosecond (the scheduler's
    own count in /proc/<pid>/task/<tid>/schedstat). The ticks of cpu_ticks are samples at the
    clock's interrupt, which a load that wakes on a beat of its own (a strip changed every
    40 ms) can meet or miss for seconds on end; a benchmark comparing such loads counts this."""
    total = 0
    for pid in pids:
        try:
            threads = os.listdir(f"/proc/{pid}/task")
        except OSError:
            continue
        for tid in threads:
            try:
                with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                    total += int(f.read().split()[0])
            except OSError:
                pass
    return total / 1e9


class Page:
    """The game's page in a browser, played as a player plays it, whatever the engine: what
    every engine gives (below), and on it the frame read back, waiting for a screen, the pointer
    at game coordinates.

    An engine gives: open(url), reload(), js(script, *args) (the body of a function that sees
    `arguments` and returns a value), js_async(script, *args) (the same, done by calling its
    last argument), press(*keys) (WebDriver's key values: letters, Keys.ENTER, ...),
    hold_key(key, code, key_code, seconds), pointer(x, y, button) at a point of the page's
    viewport, click_element(id), new_window("tab" or "window") (it becomes the current one),
    window (the current one's handle), switch_to(handle), close_window(), screenshot(box) (the
    viewport's box as PNG bytes), console(), processes() (the page's processes and all the
    browser's) and close().
    """

    # The ways this engine's page draws its screen (see app_test.py drawing): the first is what
    # the engine takes by itself, any other is forced by a script before the page.
    DRAWS = ()

    def __init__(self, out):
        self.out = out
        self.shots = 0

    # --- the page ----------------------------------------------------------------------------

    def line(self, element_id):
        """The text of a line of the page, None while it is hidden."""
        return self.js("const e = document.getElementById(arguments[0]);"
                       "return e && !e.hidden ? e.textContent.replace(/\\s+/g, ' ').trim() : null;",
                       element_id)

    def wait_line(self, element_id, what):
        deadline = time.time() + TIMEOUT_S
        while time.time() < deadline:
            text = self.line(element_id)
            if text:
                return text
            time.sleep(0.1)
        raise Failure(f"no {what} on the page (#{element_id}) within {TIMEOUT_S} s")

    def canvas_size(self):
        return self.js("const c = document.querySelector('canvas');"
                       "return [c.width, c.height, c.getBoundingClientRect().width,"
                       " c.getBoundingClientRect().height];")

    # --- the frame ---------------------------------------------------------------------------

    def frame(self):
        """The first canvas as W*H (r, g, b) tuples, row by row."""
        read = """
            const c = document.querySelector('canvas');
            const d = """ + SCREEN + """.getImageData(0, 0, c.width, c.height).data;
            let s = '';
            for (let i = 0; i < d.length; i += 0x8000)
              s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
            return btoa(s);"""
        try:
            data = self.js(read)
        except Exception as e:  # noqa: BLE001 each engine's driver says it its own way
            # the page went away under the read (a reload it started itself, "Start again"):
            # read the page that follows
            if "unload" not in str(e):
                raise
            time.sleep(0.5)
            data = self.js(read)
        raw = base64.b64decode(data)
        if len(raw) != W * H * 4:
            raise Failure(f"the canvas holds {len(raw) // 4} pixels, not {W}x{H}")
        return [tuple(raw[i:i + 3]) for i in range(0, len(raw), 4)]

    def save_png(self, name):
        """The canvas as <out>/<name>.png, for the record and for screen.py checks."""
        frame = self.frame()
        rgb = b"".join(b"\0" + bytes(v for p in frame[y * W:(y + 1) * W] for v in p)
                       for y in range(H))
        path = os.path.join(self.out, name + ".png")
        with open(path, "wb") as f:
            f.write(png(W, H, rgb))
        self.shots += 1
        return path

    def settled(self, name, check=None, still_s=0.3):
        """The frame once `check` holds on it and it stayed the same for still_s (a fade and
        the keyboard flush after it are over). Kept as <out>/<name>.png."""
        deadline = time.time() + TIMEOUT_S
        reason = "nothing checked yet"
        while time.time() < deadline:
            first = self.frame()
            if len(set(first)) > 1 and (check is None or check(first)):
                time.sleep(still_s)
                if self.frame() == first:
                    self.save_png(name)
                    return first
                reason = "the screen was still changing"
            else:
                reason = "the check did not hold"
            time.sleep(0.05)
        self.save_png(name + ".failed")
        raise Failure(f"{name}: {reason} within {TIMEOUT_S} s")

    # --- the pointer -------------------------------------------------------------------------

    def viewport_point(self, x, y):
        """The middle of the game's pixel (x, y) in the page's viewport, in whole CSS pixels."""
        left, top, w, h = self.js("const r = document.querySelector('canvas')"
                                  ".getBoundingClientRect();"
                                  "return [r.left, r.top, r.width, r.height];")
        return int(left + (x + 0.5) * w / W), int(top + (y + 0.5) * h / H)

    def move(self, x, y):
        self.pointer(*self.viewport_point(x, y))

    def click(self, x, y, right=False):
        self.pointer(*self.viewport_point(x, y), button=2 if right else 0)

    def park(self):
        self.move(W - 1, H - 1)


class SeleniumPage(Page):
    """An engine driven over WebDriver's HTTP protocol by Selenium (self.driver)."""

    def open(self, url):
        self.driver.get(url)

    def reload(self):
        self.driver.refresh()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def js_async(self, script, *args):
        return self.driver.execute_async_script(script, *args)

    def press(self, *keys):
        for k in keys:
            ActionChains(self.driver).send_keys(k).perform()
            time.sleep(0.05)

    def pointer(self, x, y, button=None):
        """The mouse moved to (x, y) of the viewport, and a click of `button` there. A move to
        where the mouse already is sends no event (WebDriver's rule), though a page loaded
        since has not seen the mouse yet: the move passes the pixel beside first."""
        actions = ActionBuilder(self.driver)
        actions.pointer_action.source.create_pointer_move(duration=0, x=x + 1, y=y,
                                                          origin="viewport")
        actions.pointer_action.move_to_location(x, y)
        if button is not None:
            actions.pointer_action.click(button=button)
        actions.perform()

    def click_element(self, element_id):
        self.driver.find_element("id", element_id).click()

    def new_window(self, kind):
        self.driver.switch_to.new_window(kind)
        return self.driver.current_window_handle

    @property
    def window(self):
        return self.driver.current_window_handle

    def switch_to(self, handle):
        self.driver.switch_to.window(handle)

    def close_window(self):
        self.driver.close()

    def screenshot(self, box):
        """The box (left, top, width, height) of the viewport, cut from its screenshot."""
        whole = self.driver.get_screenshot_as_png()
        left, top, width, height = (round(v) for v in box)
        return subprocess.run(["convert", "png:-", "-crop", f"{width}x{height}+{left}+{top}",
                               "+repage", "png:-"], input=whole, check=True,
                              capture_output=True).stdout

    def console(self):
        return []


class Chromium(SeleniumPage):
    """Headless Chromium through chromedriver; the tests that need its DevTools (quotas, touch
    emulation, installability) reach them through self.driver.execute_cdp_cmd."""

    DRAWS = ("canvas", "offscreen")

    def __init__(self, out, before_page=None):
        super().__init__(out)
        self.profile = tempfile.mkdtemp(prefix="stockgame-chromium.")
        options = webdriver.ChromeOptions()
        options.binary_location = find_program("chromium", "CHROMIUM")
        for flag in CHROMIUM_FLAGS:
            options.add_argument(flag)
        options.add_argument("--user-data-dir=" + self.profile)
        options.add_argument("--window-size=1100,900")
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        # a reload in the middle of a game asks first; the tests reload there on purpose
        options.set_capability("unhandledPromptBehavior", "accept")
        service = Service(find_program("chromedriver", "CHROMEDRIVER"))
        self.driver = webdriver.Chrome(service=service, options=options)
        if before_page:
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                        {"source": before_page})

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def console(self):
        try:
            return [e["message"] for e in self.driver.get_log("browser")]
        except WebDriverException:
            return []

    def processes(self):
        """The renderers (the tabs) and every process of the Chromium our chromedriver
        started."""
        everything = descendants(self.driver.service.process.pid)
        return [p for p in everything if "--type=renderer" in command_line(p)], everything

    def screenshot(self, box):
        shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png", "clip": {
            "x": box[0], "y": box[1], "width": box[2], "height": box[3], "scale": 1}})
        return base64.b64decode(shot["data"])

    def hold_key(self, key, code, key_code, seconds, rate_hz=30):
        """A key held down: pressed, repeated by the keyboard `rate_hz` times a second, let go.
        Shift is down with it (for keys such as "+")."""
        event = {"key": key, "code": code, "text": key, "unmodifiedText": key,
                 "windowsVirtualKeyCode": key_code, "modifiers": 8}
        send = lambda kind, repeat=False: self.driver.execute_cdp_cmd(  # noqa: E731
            "Input.dispatchKeyEvent", dict(event, type=kind, autoRepeat=repeat))
        send("keyDown")
        end = time.time() + seconds
        while time.time() < end:
            time.sleep(1 / rate_hz)
            send("keyDown", True)
        send("keyUp")


# The engines the scenarios can run in, by name; the factory below makes the chosen one's.
ENGINES = ("chromium", "firefox", "webkit")
engine = "chromium"


def engine_class(name=None):
    name = name or engine
    if name == "firefox":
        from firefox import Firefox
        return Firefox
    if name == "webkit":
        from webkit import WebKit
        return WebKit
    if name == "chromium":
        return Chromium
    raise Failure(f"no engine {name!r}, only {', '.join(ENGINES)}")


def Browser(out, before_page=None):
    """A fresh browser of the engine the scenarios run in (`engine`: Chromium, unless
    engines_test.py chose another), `before_page` run in every page before the page's own
    scripts."""
    return engine_class()(out, before_page)


def png(width, height, rows):
    """An 8-bit RGB PNG of `rows` (each a filter byte, then its pixels)."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def crop(frame, x, y, w, h):
    return [frame[(y + r) * W + x + c] for r in range(h) for c in range(w)]


READER = os.path.join(COMMON, "screen.py")


def _reader(data, *args):
    return subprocess.run([sys.executable, READER, *args],
                          env=dict(os.environ, GAME_DATA=data, PYTHONDONTWRITEBYTECODE="1"),
                          capture_output=True, text=True)


def screen_check(png, data, *checks):
    """Texts and pixels checked against our own font and palette by the window tests' reader."""
    result = _reader(data, "check", png, *checks)
    if result.returncode != 0:
        raise Failure(f"{os.path.basename(png)}: {(result.stdout + result.stderr).strip()}")


def read_text(png, data, x, y, fg, bg):
    """The text drawn at (x, y) in colours fg on bg, by the same reader."""
    result = _reader(data, "read", png, str(x), str(y), str(fg), str(bg))
    if result.returncode != 0:
        raise Failure(f"{os.path.basename(png)}: {(result.stdout + result.stderr).strip()}")
    return result.stdout.strip()
