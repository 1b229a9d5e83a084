// The page's gamepads (the Gamepad API), linked into the program as a library beside kit.js. A
// pad is read at the page's pace (requestAnimationFrame) only while one is connected; with none
// the page reads nothing and a waiting game costs the tab what it did. Each change goes to the
// program: Module._stockgamePadButton(index, down) with the button's index in the standard
// layout (0 bottom, 1 right, 2 left, 3 top face button, 4 and 5 the shoulders, 6 and 7 the
// triggers, 8 select, 9 start, 10 and 11 the sticks pressed, 12 to 15 the d-pad up, down, left,
// right), Module._stockgamePadStick(x, y) for the left stick, Module._stockgamePadGone() when
// the last pad went away.
'use strict';
mergeInto(LibraryManager.library, {
  kitPadStart: function() {
    if (!navigator.getGamepads || Module.kitPad) return;
    const BUTTONS = 16;
    const pad = Module.kitPad = {frame: 0, held: [], x: 0, y: 0, connected: false};
    const firstPad = () => {
      for (const p of navigator.getGamepads() || []) if (p && p.connected) return p;
      return null;
    };
    const read = () => {
      pad.frame = 0;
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
          Module._stockgamePadButton(i, down ? 1 : 0);
        }
      }
      // the stick in hundredths, so its faint tremble sends nothing
      const x = Math.round((p.axes[0] || 0) * 100) / 100, y = Math.round((p.axes[1] || 0) * 100) / 100;
      if (x !== pad.x || y !== pad.y) {
        pad.x = x;
        pad.y = y;
        Module._stockgamePadStick(x, y);
      }
      pad.frame = requestAnimationFrame(read);
    };
    pad.look = () => { if (!pad.frame) pad.frame = requestAnimationFrame(read); };
    window.addEventListener('gamepadconnected', pad.look);
    window.addEventListener('gamepaddisconnected', pad.look);
    pad.look(); // a pad the browser already shows (some show one only after its first press)
  },

  kitPadStop: function() {
    const pad = Module.kitPad;
    if (!pad) return;
    if (pad.frame) cancelAnimationFrame(pad.frame);
    window.removeEventListener('gamepadconnected', pad.look);
    window.removeEventListener('gamepaddisconnected', pad.look);
    Module.kitPad = null;
  },
});
