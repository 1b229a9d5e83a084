// The program's side of the page: every call the game's C++ makes into the browser, linked
// into the program as a library (--js-library) and declared for the C++ in kit_js.h. Here stands
// the whole contract between the page (index.html, files.js) and the program:
//
// What the page hands the program in `Module` before it starts:
//   Module.page.screen              the 2D context the 320x200 frame is drawn into (a canvas's,
//                                   or an OffscreenCanvas's that shows in the page's canvas)
//   Module.page.showMessage(text)   one line of the text screen's messages on the page
//   Module.page.toggleFullscreen()  full screen on or off (F11, Alt+Enter)
//   Module.page.ended(status)       the program ended with `status`: the page says so
//   Module.page.waitsOnFirstScreen(waiting)
//                                   true while the program waits on its first screen, which
//                                   takes only a key (the page shows how to give one); false
//                                   once it has gone on
//   Module.page.rightTouchTaken()   the next finger on the picture, made the right button by
//                                   the bar's key, came: the key is shown as not set again
//   Module.page.announce(lines)     the screen's words for a screen reader, a list of lines:
//                                   what changed since the last key or click (each change
//                                   once), or the whole screen (the page's key, F2)
//   Module.files (files.js)         the game's own files: store(path, bytes) resolves 0 when
//                                   kept, 1 when not; refresh() resolves true when another tab
//                                   (or the page's restore) changed any; takeTurn() and
//                                   endTurn() around a read, merge and write that no other tab
//                                   may come between
//   #screen, #stage                 the canvas, and the box that holds it with its border
// What the program exports to the page (EMSCRIPTEN_KEEPALIVE in kit_web.cpp, main.cpp and
// backup_checks.cpp):
//   Module._stockgameKey(code, repeat)
//                                   a key of the touch bar or text field: a character (Enter
//                                   13, Esc 27, Backspace 8) or 256 + an extended key's scan
//                                   code; repeat 1 for a held key of the bar coming again (not
//                                   queued while the same key still waits)
//   Module._stockgameRightTouch(on) the bar's right-click key: 1 makes the next finger on the
//                                   picture the right button, 0 takes that back
//   Module._stockgameScreenshot()   the screenshot button
//   Module._stockgameUnsavedPlay()  1 while the game holds play no slot has kept (asked before
//                                   the tab closes or reloads)
//   Module._stockgameFileBuffer(which, size), _stockgameBufferAt(which),
//   _stockgameBufferSize(which), _stockgameCheckSave(), _stockgameCheckScores(),
//   _stockgameMergeScores(), _stockgameSlotIndex(used)
//                                   the game's checks of a file the page's restore brought
//                                   and the score tables merged (backup_checks.cpp)
'use strict';
mergeInto(LibraryManager.library, {
  // The tab sleeps until `timeout_ms` has passed (never when negative) or kitWake() is called.
  // A timeout of 0 only lets the browser deliver what is waiting (no 4 ms timer clamp).
  kitSleep__deps: ['$Asyncify', 'kitStopPace'],
  kitSleep: function(timeout_ms) {
    _kitStopPace();
    return Asyncify.handleAsync(() => new Promise(resolve => {
      let timer = null;
      Module.kitWaker = () => {
        if (timer !== null) clearTimeout(timer);
        Module.kitWaker = null;
        resolve();
      };
      if (timeout_ms === 0) {
        if (!Module.kitChannel) {
          Module.kitChannel = new MessageChannel();
          Module.kitChannel.port1.onmessage = () => {
            if (Module.kitWaker) Module.kitWaker();
          };
        }
        Module.kitChannel.port2.postMessage(0);
      } else if (timeout_ms > 0) {
        timer = setTimeout(() => { if (Module.kitWaker) Module.kitWaker(); }, timeout_ms);
      }
    }));
  },

  // The tab sleeps until the next beat of a timer that repeats every `period_ms`, started
  // anew when `restart` is 1 or the period changed (its first beat a period from now). The
  // beat goes on between the calls of a row of pauses, so their pace is the timer's; any other
  // sleep stops it.
  kitPause__deps: ['$Asyncify', 'kitStopPace'],
  kitPause: function(period_ms, restart) {
    return Asyncify.handleSleep(wakeUp => {
      let pace = Module.kitPace;
      if (restart || !pace || pace.period !== period_ms) {
        _kitStopPace();
        pace = Module.kitPace = {period: period_ms, waiting: null};
        pace.timer = setInterval(() => {
          const wake = pace.waiting;
          pace.waiting = null;
          if (wake) wake();
        }, period_ms);
      }
      pace.waiting = wakeUp;
    });
  },

  kitStopPace: function() {
    if (!Module.kitPace) return;
    clearInterval(Module.kitPace.timer);
    Module.kitPace = null;
  },

  kitWake: function() {
    if (Module.kitWaker) Module.kitWaker();
  },

  // Local seconds since midnight, as the game's timer shows the time of day.
  kitSecondsSinceMidnight: function() {
    const d = new Date();
    return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() + d.getMilliseconds() / 1000;
  },

  // Rows `top` to `top + rows` of the frame at `rgba` onto the screen; the rest of it keeps
  // what it shows. The rows go through a frame-sized ImageData of the page's own, kept from
  // call to call: one that views the program's memory costs Chromium twice as much to put.
  kitPutRows: function(rgba, width, height, top, rows) {
    if (!Module.kitContext) {
      const canvas = document.querySelector('#screen');
      Module.kitContext = Module.page ? Module.page.screen : canvas && canvas.getContext('2d');
      if (!Module.kitContext) return;
    }
    if (!Module.kitImage) Module.kitImage = new ImageData(width, height);
    const from = top * width * 4, to = (top + rows) * width * 4;
    Module.kitImage.data.set(HEAPU8.subarray(rgba + from, rgba + to), from);
    Module.kitContext.putImageData(Module.kitImage, 0, 0, 0, top, width, rows);
  },


  // A short square wave; the audio context sleeps again when the last bell is over, so an idle
  // tab keeps no sound thread busy.
  kitBell: function(hz, seconds, gain) {
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!AudioContext) return;
    if (!Module.kitAudio) Module.kitAudio = new AudioContext();
    const ctx = Module.kitAudio;
    ctx.resume().then(() => {
      const osc = ctx.createOscillator();
      const volume = ctx.createGain();
      osc.type = 'square';
      osc.frequency.value = hz;
      volume.gain.value = gain;
      osc.connect(volume).connect(ctx.destination);
      Module.kitBells = (Module.kitBells || 0) + 1;
      osc.onended = () => { if (--Module.kitBells === 0) ctx.suspend(); };
      osc.start();
      osc.stop(ctx.currentTime + seconds);
    }, () => {});
  },

  // Where the canvas is in the page: left, top, width, height into box[0..3].
  kitCanvasBox: function(box) {
    const canvas = document.querySelector('#screen');
    if (!canvas) return;
    const r = canvas.getBoundingClientRect();
    HEAPF64.set([r.left, r.top, r.width, r.height], box >> 3);
  },

  kitMessage: function(text) {
    const message = UTF8ToString(text);
    console.error(message);
    if (Module.page) Module.page.showMessage(message);
  },

  kitToggleFullscreen: function() {
    if (Module.page) Module.page.toggleFullscreen();
  },

  kitEnded: function(status) {
    if (Module.page) Module.page.ended(status);
  },

  kitWaitsOnFirstScreen: function(waiting) {
    if (Module.page) Module.page.waitsOnFirstScreen(waiting !== 0);
  },

  kitRightTouchTaken: function() {
    if (Module.page) Module.page.rightTouchTaken();
  },

  kitAnnounce: function(lines) {
    if (Module.page && Module.page.announce) Module.page.announce(UTF8ToString(lines).split('\n'));
  },

  // The screen as a PNG made by the browser's own encoder, offered as a download.
  kitDownloadPng: function(rgba, width, height, name) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4).slice();
    canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
    const fileName = UTF8ToString(name);
    canvas.toBlob(blob => {
      if (!blob) return;
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = fileName;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }, 'image/png');
  },

  // An RGB picture as a PNG file at `path` in the program's folder: 1 when written.
  kitWritePng: function(rgb, width, height, path) {
    try {
      const canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      const context = canvas.getContext('2d');
      const image = context.createImageData(width, height);
      for (let i = 0; i < width * height; i++) {
        image.data.set(HEAPU8.subarray(rgb + i * 3, rgb + i * 3 + 3), i * 4);
        image.data[i * 4 + 3] = 255;
      }
      context.putImageData(image, 0, 0);
      const url = canvas.toDataURL('image/png');
      const text = atob(url.slice(url.indexOf(',') + 1));
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
      FS.writeFile(UTF8ToString(path), bytes);
      return 1;
    } catch (e) {
      return 0;
    }
  },

  // --- the game's own files (Module.files) ----------------------------------------------------

  // 0 when the file is stored and copied into the folder, 1 when it was not kept.
  kitStoreFile__deps: ['$Asyncify'],
  kitStoreFile: function(path, bytes, size) {
    const copy = HEAPU8.slice(bytes, bytes + size);
    const name = UTF8ToString(path);
    return Asyncify.handleAsync(async () => {
      if (!Module.files) return 1;
      return await Module.files.store(name, copy);
    });
  },

  kitRefreshFiles__deps: ['$Asyncify'],
  kitRefreshFiles: function() {
    return Asyncify.handleAsync(async () => {
      if (!Module.files) return 0;
      return (await Module.files.refresh()) ? 1 : 0;
    });
  },

  kitTakeTurn__deps: ['$Asyncify'],
  kitTakeTurn: function() {
    return Asyncify.handleAsync(async () => {
      if (Module.files) await Module.files.takeTurn();
    });
  },

  kitEndTurn: function() {
    if (Module.files) Module.files.endTurn();
  },
});
