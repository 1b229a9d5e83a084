"""WebKit for the browser tests: WebKitGTK's MiniBrowser in automation mode, driven by
WebKitWebDriver through Selenium, in an X server of its own (Xvfb), as WebKitGTK has no
headless mode. The automation session keeps its storage (IndexedDB, the service worker's
caches) in memory, fresh for each browser.

WebKitWebDriver comes from $WEBKIT_WEBDRIVER or PATH, MiniBrowser from $MINIBROWSER or the
folder WebKitGTK installs it in, Xvfb from $XVFB or PATH.
"""

import glob
import os
import subprocess
from urllib.parse import urlsplit

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.webkitgtk.options import Options
from selenium.webdriver.webkitgtk.service import Service

from browser import Failure, SeleniumPage, Site, command_line, descendants, find_program

# Where WebKitGTK puts MiniBrowser: Debian's multiarch folders, then other systems' libexec.
MINIBROWSER_FOLDERS = sorted(glob.glob("/usr/lib/*/webkit2gtk-4.*")) + sorted(glob.glob(
    "/usr/lib/*/webkitgtk-6.*")) + ["/usr/libexec/webkit2gtk-4.1", "/usr/libexec/webkit2gtk-4.0",
                                    "/usr/libexec/webkitgtk-6.0", "/usr/lib/webkit2gtk-4.1",
                                    "/usr/lib/webkit2gtk-4.0", "/usr/lib/webkitgtk-6.0"]
SCREEN_SIZE = "1280x1024x24"
SHIFT = "\ue008"
WINDOW = (1100, 900)


class Display:
    """An Xvfb of our own on a display number it picks itself."""

    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            [find_program("Xvfb", "XVFB"), "-displayfd", str(write), "-screen", "0", SCREEN_SIZE,
             "-nolisten", "tcp"], pass_fds=(write,), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number.isdigit():
            self.close()
            raise Failure("Xvfb gave no display number")
        self.name = ":" + number

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class WebKit(SeleniumPage):
    """WebKitGTK's MiniBrowser through WebKitWebDriver, on its own Xvfb.

    WebKitWebDriver runs no script before a page's own: `before_page` is written into the pages
    by the site's server (a Site of browser.py, found by the port of the address opened)."""

    DRAWS = ("canvas",)

    def __init__(self, out, before_page=None):
        super().__init__(out)
        self.before_page = before_page
        self.display = Display()
        self.service = None
        try:
            options = Options()
            options.binary_location = find_program("MiniBrowser", "MINIBROWSER",
                                                   MINIBROWSER_FOLDERS)
            options.add_argument("--automation")
            # a reload in the middle of a game asks first; the tests reload there on purpose
            options.set_capability("unhandledPromptBehavior", "accept")
            # the driver's and the browser's own messages (D-Bus, GStreamer) in <out>
            self.service = Service(find_program("WebKitWebDriver", "WEBKIT_WEBDRIVER"),
                                   log_path=os.path.join(out, "webkit.log"),
                                   env=dict(os.environ, DISPLAY=self.display.name))
            self.service.start()
            self.driver = webdriver.Remote(command_executor=self.service.service_url,
                                           options=options)
            self.driver.set_window_rect(0, 0, *WINDOW)
        except BaseException:
            self.close()
            raise

    def close(self):
        try:
            if self.service:
                try:
                    if hasattr(self, "driver"):
                        self.driver.quit()
                finally:
                    self.service.stop()
        finally:
            self.display.close()

    def processes(self):
        """The web processes (the pages) and every process of the MiniBrowser our
        WebKitWebDriver started (the X server it draws on is display_process)."""
        everything = descendants(self.service.process.pid)
        return [p for p in everything
                if os.path.basename(command_line(p).split(" ")[0]) == "WebKitWebProcess"], \
            everything

    @property
    def display_process(self):
        return self.display.process.pid

    def open(self, url):
        site = Site.serving.get(urlsplit(url).port)
        if self.before_page and not site:
            raise Failure(f"no site of ours serves {url} to put the script before its page")
        if site:
            site.before_page = self.before_page
        self.driver.get(url)

    def new_window(self, kind):
        """MiniBrowser keeps a new tab hidden behind the one it shows, whichever WebDriver
        switches to (and a hidden page's timers all but stop): a new tab is a window of its
        own here, as a player's second tab is one in front."""
        return super().new_window("window")

    def pointer(self, x, y, button=None):
        """The mouse moved to (x, y) of the viewport, and a click of `button` there. Once
        WebKitWebDriver has pressed a button other than the left one, its keys come wrong (the
        keypad's 1 as End, W as w) and its release is told as the left button's: those clicks
        are made in the page, the events WebKit sends for a real one (mousedown, contextmenu
        for the right button, mouseup) where WebDriver's mouse is."""
        super().pointer(x, y, None if button not in (None, 0) else button)
        if button in (None, 0):
            return
        self.js("""
            const [x, y, button] = arguments;
            const target = document.elementFromPoint(x, y) || document.body;
            const send = (kind, buttons) => target.dispatchEvent(new MouseEvent(kind, {
              button, buttons, clientX: x, clientY: y, bubbles: true, cancelable: true,
              composed: true, view: window }));
            send('mousedown', button === 2 ? 2 : 4);
            if (button === 2) send('contextmenu', 2);
            send('mouseup', 0);""", x, y, button)

    def hold_key(self, key, code, key_code, seconds, rate_hz=30):
        """A key held down with Shift: pressed, repeated `rate_hz` times a second, let go.
        WebKitWebDriver sends a key that is pressed again while down no more (where WebDriver
        would send it as a repeat), so the repeats are made in the page: keydown events marked
        as repeats, as WebKit sends them for a held key. `key_code` follows from the key."""
        ActionChains(self.driver).key_down(SHIFT).key_down(key).perform()
        self.js_async("""
            const [key, code, seconds, rate, done] = arguments;
            const repeat = () => (document.activeElement || document.body).dispatchEvent(
              new KeyboardEvent('keydown', { key, code, shiftKey: true, repeat: true,
                                             bubbles: true, cancelable: true }));
            const timer = setInterval(repeat, 1000 / rate);
            setTimeout(() => { clearInterval(timer); done(); }, seconds * 1000);""",
                      key, code, seconds, rate_hz)
        ActionChains(self.driver).key_up(key).key_up(SHIFT).perform()
