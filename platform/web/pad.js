// The page's gamepads (the Gamepad API), linked into the program as a library beside kit.js. A
// pad is read only while one is connected: at the page's pace (requestAnimationFrame) while it
// is in use, and 20 times a second once it has lain still for a second, since a frame asked for
// costs the tab a frame drawn; with none the page reads nothing and a waiting game costs the tab
// what it did. Each change goes to the
// program: Module._stockgamePadButton(index, down) with the button's index in the standard
// layout (0 bottom, 1 right, 2 left, 3 top face button, 4 and 5 the shoulders, 6 and 7 the
// triggers, 8 select, 9 start, 10 and 11 the sticks pressed, 12 to 15 the d-pad up, down, left,
// right), Module._stockgamePadStick(x, y) for the left stick, Module._stockgamePadGone() when
// the last pad went away.
'use strict';
mergeInto(LibraryManager.library, {
  kitPadStart: function() {
    if (!navigator.getGamepads || Module.kitPad) return;
    const BUTTONS = 16, STILL_MS = 1000, STILL_READ_MS = 50, STICK_AT_REST = 0.25;
    const pad = Module.kitPad = {frame: 0, timer: 0, held: [], x: 0, y: 0, connected: false,
                                 changed: 0};
    const firstPad = () => {
      for (const p of navigator.getGamepads() || []) if (p && p.connected) return p;
      return null;
    };
    const read = () => {
      pad.frame = pad.timer = 0;
      const p = firstPad();
      if (!p) {
        if (pad.connected) Module._stockgamePadGone();
        pad.connected = false;
        pad.held = [];
        pad.x = pad.y = 0;
        return; // no pad: no more frames until one comes
      }
      pad.connected = true;
      for (let i = 0; i < BUTTONS && i < p.buttons.length; i++) {
        const b = p.buttons[i];
        const down = typeof b === 'object' ? b.pressed : b > 0.5;
        if (down !== !!pad.held[i]) {
          pad.held[i] = down;
          pad.changed = performance.now();
          Module._stockgamePadButton(i, down ? 1 : 0);
        }
      }
      // the stick in hundredths, so its faint tremble sends nothing
      const x = Math.round((p.axes[0] || 0) * 100) / 100, y = Math.round((p.axes[1] || 0) * 100) / 100;
      if (x !== pad.x || y !== pad.y) {
        pad.changed = performance.now();
        pad.x = x;
        pad.y = y;
        Module._stockgamePadStick(x, y);
      }
      const still = performance.now() - pad.changed > STILL_MS && !pad.held.includes(true) &&
                    Math.abs(pad.x) < STICK_AT_REST && Math.abs(pad.y) < STICK_AT_REST;
      if (still) pad.timer = setTimeout(read, STILL_READ_MS);
      else pad.frame = requestAnimationFrame(read);
    };
    pad.look = () => {
      if (pad.frame || pad.timer) return;
      pad.frame = requestAnimationFrame(read);
    };
    window.addEventListener('gamepadconnected', pad.look);
    window.addEventListener('gamepaddisconnected', pad.look);
    pad.look(); // a pad the browser already shows (some show one only after its first press)
  },

  kitPadStop: function() {
    const pad = Module.kitPad;
    if (!pad) return;
    if (pad.frame) cancelAnimationFrame(pad.frame);
    if (pad.timer) clearTimeout(pad.timer);
    window.removeEventListener('gamepadconnected', pad.look);
    window.removeEventListener('gamepaddisconnected', pad.look);
    Module.kitPad = null;
  },
});
