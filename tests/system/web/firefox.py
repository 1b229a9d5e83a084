"""Firefox for the browser tests: firefox-esr started headless on a fresh profile and driven
over WebDriver BiDi, which it speaks itself (--remote-debugging-port), through a small client
on a websocket; no geckodriver.

Firefox comes from $FIREFOX or PATH (firefox-esr, firefox).
"""

import asyncio
import base64
import itertools
import json
import math
import os
import shutil
import subprocess
import tempfile
import threading
import time

import websockets

from browser import TIMEOUT_S, Failure, Page, command_line, descendants, find_program

# A fresh profile that asks nothing on its first start and reaches for no host but ours: no
# welcome pages, updates, telemetry, studies, safe-browsing lists, remote settings, captive
# portal or connectivity checks, push service, prefetching or speculative connections.
PREFS = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "browser.startup.homepage": "about:blank",
    "startup.homepage_welcome_url": "",
    "startup.homepage_welcome_url.additional": "",
    "browser.aboutwelcome.enabled": False,
    "trailhead.firstrun.didSeeAboutWelcome": True,
    "browser.newtabpage.enabled": False,
    "browser.newtab.preload": False,
    "browser.sessionstore.resume_from_crash": False,
    "toolkit.startup.max_resumed_crashes": -1,
    "browser.tabs.warnOnClose": False,
    "browser.warnOnQuit": False,
    "app.update.disabledForTesting": True,
    "app.update.auto": False,
    "extensions.update.enabled": False,
    "extensions.getAddons.cache.enabled": False,
    "extensions.systemAddon.update.enabled": False,
    "extensions.blocklist.enabled": False,
    "browser.search.update": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.enabled": False,
    "toolkit.telemetry.unified": False,
    "toolkit.telemetry.archive.enabled": False,
    "toolkit.telemetry.server": "data:,",
    "browser.ping-centre.telemetry": False,
    "app.normandy.enabled": False,
    "app.shield.optoutstudies.enabled": False,
    "messaging-system.rsexperimentloader.enabled": False,
    "services.settings.server": "data:,#remote-settings-dummy/v1",
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "browser.safebrowsing.blockedURIs.enabled": False,
    "browser.safebrowsing.provider.mozilla.updateURL": "",
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "network.dns.disablePrefetch": True,
    "network.prefetch-next": False,
    "network.http.speculative-parallel-limit": 0,
    "network.trr.mode": 5,
    "dom.push.connection.enabled": False,
    "media.gmp-manager.url": "data:,",
    "media.gmp-gmpopenh264.autoupdate": False,
    "browser.region.update.enabled": False,
    "browser.region.network.url": "",
    "geo.provider.network.url": "",
    "identity.fxaccounts.enabled": False,
    "browser.discovery.enabled": False,
    "browser.translations.enable": False,
    "security.OCSP.enabled": 0,
    "security.remote_settings.crlite_filters.enabled": False,
    "security.remote_settings.intermediates.enabled": False,
    # a machine without a sound device: the bell's audio context runs on a stand-in for one
    "media.cubeb.force_mock_context": True,
}
VIEWPORT = {"width": 1100, "height": 900}
SHIFT = "\ue008"


class Bidi:
    """A WebDriver BiDi connection: a command waits for the answer of its own id; the events the
    session subscribed to are kept in order. The websocket runs in a thread of its own."""

    def __init__(self, url):
        self.loop = asyncio.new_event_loop()
        self.thread = threading.Thread(target=self.loop.run_forever, daemon=True)
        self.thread.start()
        self.ids = itertools.count(1)
        self.answers = {}
        self.events = []
        self.socket = self._wait(self._connect(url), TIMEOUT_S)
        asyncio.run_coroutine_threadsafe(self._read(), self.loop)

    def _wait(self, coroutine, timeout):
        return asyncio.run_coroutine_threadsafe(coroutine, self.loop).result(timeout)

    async def _connect(self, url):
        return await websockets.connect(url, max_size=None, ping_interval=None)

    async def _read(self):
        try:
            async for text in self.socket:
                message = json.loads(text)
                answer = self.answers.pop(message.get("id"), None)
                if answer:
                    answer.set_result(message)
                elif message.get("type") == "event":
                    self.events.append(message)
        except websockets.ConnectionClosed:
            pass
        for answer in self.answers.values():
            answer.set_result({"type": "error", "error": "connection closed", "message": ""})

    async def _send(self, method, params):
        number = next(self.ids)
        answer = self.loop.create_future()
        self.answers[number] = answer
        await self.socket.send(json.dumps({"id": number, "method": method, "params": params}))
        return await answer

    def __call__(self, method, timeout=TIMEOUT_S, **params):
        try:
            message = self._wait(self._send(method, params), timeout)
        except TimeoutError:
            raise Failure(f"Firefox did not answer {method} within {timeout} s") from None
        if message.get("type") == "error":
            raise Failure(f"{method}: {message['error']}: {message.get('message', '')}")
        return message["result"]

    def close(self):
        try:
            self._wait(self.socket.close(), 5)
        except Exception:  # noqa: BLE001 - a browser already gone closed it
            pass
        self.loop.call_soon_threadsafe(self.loop.stop)


def local_value(value):
    """A Python value as BiDi's LocalValue, for a script's arguments."""
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [local_value(v) for v in value]}
    if isinstance(value, dict):
        return {"type": "object", "value": [[str(k), local_value(v)] for k, v in value.items()]}
    raise Failure(f"no script argument of a {type(value).__name__}")


NUMBERS = {"NaN": math.nan, "-0": -0.0, "Infinity": math.inf, "-Infinity": -math.inf}


def python_value(remote):
    """A script's result (BiDi's RemoteValue) as Selenium gives it: undefined and null as None,
    arrays as lists, objects as dicts; anything else (a node, a function) as BiDi describes
    it."""
    kind, value = remote["type"], remote.get("value")
    if kind in ("undefined", "null"):
        return None
    if kind == "number":
        return NUMBERS.get(value, value) if isinstance(value, str) else value
    if kind in ("string", "boolean"):
        return value
    if kind == "bigint":
        return int(value)
    if kind in ("array", "set"):
        return [python_value(v) for v in value or []]
    if kind in ("object", "map"):
        return {k if isinstance(k, str) else str(python_value(k)): python_value(v)
                for k, v in value or []}
    return remote


class Firefox(Page):
    """Headless Firefox on a profile of its own, over WebDriver BiDi."""

    DRAWS = ("offscreen",)

    def __init__(self, out, before_page=None):
        super().__init__(out)
        self.profile = tempfile.mkdtemp(prefix="stockgame-firefox.")
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for name, value in PREFS.items():
                f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self.log = open(os.path.join(self.profile, "firefox.log"), "wb")
        self.process = subprocess.Popen(
            [find_program(("firefox-esr", "firefox"), "FIREFOX"), "--headless", "-no-remote",
             "-profile", self.profile, "--remote-debugging-port", "0", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT,
            env=dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1"))
        self.bidi = None
        try:
            self.bidi = Bidi(self._socket_url())
            self.bidi("session.new", capabilities={"alwaysMatch": {
                # a reload in the middle of a game asks first; the tests reload there on purpose
                "unhandledPromptBehavior": {"default": "accept", "beforeUnload": "accept"}}})
            self.bidi("session.subscribe", events=["log.entryAdded"])
            self.context = self.bidi("browsingContext.getTree")["contexts"][0]["context"]
            self.bidi("browsingContext.setViewport", context=self.context, viewport=VIEWPORT)
            if before_page:
                self.bidi("script.addPreloadScript",
                          functionDeclaration="() => {\n" + before_page + "\n}")
        except BaseException:
            self.close()
            raise

    def _socket_url(self):
        """The address Firefox's WebDriver BiDi listens on, as it writes it into the profile."""
        path = os.path.join(self.profile, "WebDriverBiDiServer.json")
        deadline = time.time() + TIMEOUT_S
        while time.time() < deadline:
            if self.process.poll() is not None:
                break
            try:
                with open(path) as f:
                    server = json.load(f)
                return f"ws://{server['ws_host']}:{server['ws_port']}/session"
            except (OSError, ValueError, KeyError):
                time.sleep(0.1)
        with open(os.path.join(self.profile, "firefox.log"), errors="replace") as f:
            raise Failure("Firefox opened no WebDriver BiDi port: " + f.read()[-2000:])

    def close(self):
        try:
            if self.bidi:
                try:
                    self.bidi("browser.close", timeout=10)
                except Failure:
                    pass
                self.bidi.close()
            try:
                self.process.wait(15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        finally:
            self.log.close()
            shutil.rmtree(self.profile, ignore_errors=True)

    def console(self):
        return [f"{e['params'].get('level')}: {e['params'].get('text')}"
                for e in self.bidi.events if e.get("method") == "log.entryAdded"]

    def processes(self):
        """The content processes that hold pages (Firefox names their kind, "tab", last on
        their command line) and every process of this Firefox."""
        everything = descendants(self.process.pid)
        return [p for p in everything
                if "-contentproc" in command_line(p) and command_line(p).split()[-1] == "tab"], \
            everything

    # --- the page ----------------------------------------------------------------------------

    def open(self, url):
        self.bidi("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def reload(self):
        self.bidi("browsingContext.reload", context=self.context, wait="complete")

    def _call(self, function, args, wait):
        result = self.bidi("script.callFunction", timeout=TIMEOUT_S + 5,
                           functionDeclaration=function, awaitPromise=wait,
                           target={"context": self.context},
                           arguments=[local_value(a) for a in args])
        if result["type"] == "exception":
            details = result["exceptionDetails"]
            raise Failure(f"a script failed: {details.get('text')} "
                          f"(line {details.get('lineNumber')})")
        return python_value(result["result"])

    def js(self, script, *args):
        return self._call("function () {\n" + script + "\n}", args, False)

    def js_async(self, script, *args):
        return self._call("function () {\n"
                          "  const args = Array.from(arguments);\n"
                          "  return new Promise(done => {\n"
                          "    args.push(done);\n"
                          "    (function () {\n" + script + "\n}).apply(this, args);\n"
                          "  });\n"
                          "}", args, True)

    # --- input -------------------------------------------------------------------------------

    def _perform(self, *sources):
        self.bidi("input.performActions", context=self.context, actions=list(sources))

    def press(self, *keys):
        for k in keys:
            for c in k:
                self._perform({"type": "key", "id": "keyboard", "actions": [
                    {"type": "keyDown", "value": c}, {"type": "keyUp", "value": c}]})
                time.sleep(0.05)

    def hold_key(self, key, code, key_code, seconds, rate_hz=30):
        """A key held down with Shift: pressed, pressed again `rate_hz` times a second while it
        is down (which WebDriver sends as the keyboard's repeats), let go. `code` and
        `key_code` follow from the key here."""
        repeats = [{"type": "pause", "duration": round(1000 / rate_hz)},
                   {"type": "keyDown", "value": key}] * int(seconds * rate_hz)
        self._perform({"type": "key", "id": "keyboard", "actions": [
            {"type": "keyDown", "value": SHIFT}, {"type": "keyDown", "value": key}, *repeats,
            {"type": "keyUp", "value": key}, {"type": "keyUp", "value": SHIFT}]})

    def pointer(self, x, y, button=None):
        """The mouse moved to (x, y) of the viewport, and a click of `button` there. A move to
        where the mouse already is sends no event (WebDriver's rule), though a page loaded
        since has not seen the mouse yet: the move passes the pixel beside first."""
        actions = [{"type": "pointerMove", "x": x + 1, "y": y, "origin": "viewport"},
                   {"type": "pointerMove", "x": x, "y": y, "origin": "viewport",
                    "duration": 250}]
        if button is not None:
            actions += [{"type": "pointerDown", "button": button},
                        {"type": "pointerUp", "button": button}]
        self._perform({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                       "actions": actions})

    def click_element(self, element_id):
        x, y = self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return [Math.floor(r.left + r.width / 2),"
                       " Math.floor(r.top + r.height / 2)];", element_id)
        self.pointer(x, y, button=0)

    # --- windows -----------------------------------------------------------------------------

    def new_window(self, kind):
        self.context = self.bidi("browsingContext.create", type=kind)["context"]
        self.bidi("browsingContext.setViewport", context=self.context, viewport=VIEWPORT)
        return self.context

    @property
    def window(self):
        return self.context

    def switch_to(self, handle):
        self.context = handle
        self.bidi("browsingContext.activate", context=handle)

    def close_window(self):
        self.bidi("browsingContext.close", context=self.context)

    def screenshot(self, box):
        x, y, width, height = box
        shot = self.bidi("browsingContext.captureScreenshot", context=self.context,
                         origin="viewport", clip={"type": "box", "x": x, "y": y,
                                                  "width": width, "height": height})
        return base64.b64decode(shot["data"])
