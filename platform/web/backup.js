// The player's games out of the browser and back in: a backup is one zip file of every file the
// game keeps here, under the names the desktop game gives them, which unpacked into the desktop's
// folder (or Windows', or the core's) are the player's games there; a restore takes such a zip,
// or one gameN.sav or Hiscore.dat, back. Every file brought is checked by the game itself (its
// loads' own checks, in the program) before anything is kept, and a score table is merged with
// the one kept here, never put over it. The zip files are read and written by fflate.
'use strict';
window.stockgameBackup = (() => {
  // The game's own files, by the names the desktop game writes.
  const SLOT = /^game([1-4])\.sav$/i, SCORES = /^hiscore\.dat$/i, INDEX = /^stock\.cfg$/i;
  const SCORES_FILE = 'Hiscore.dat', INDEX_FILE = 'stock.cfg';
  const slotFile = n => 'game' + n + '.sav';
  const ownName = name => SLOT.test(name) || SCORES.test(name) || INDEX.test(name);
  // A backup is a few KB; anything this big is not one, and is not read into the page.
  const LARGEST = 1 << 20;
  const ZIP = [0x50, 0x4b]; // "PK": a zip's first entry, or its end when it holds none
  const KEPT = /^(game[1-4]\.sav|Hiscore\.dat|stock\.cfg)$/;

  const backup = {};
  const program = () => window.Module;

  // --- the game's checks, in the program ---------------------------------------------------

  function give(which, bytes) {
    const at = program()._stockgameFileBuffer(which, bytes.length);
    program().HEAPU8.set(bytes, at);
  }
  function take(which) {
    const at = program()._stockgameBufferAt(which);
    return program().HEAPU8.slice(at, at + program()._stockgameBufferSize(which));
  }
  backup.ready = () => !!(program() && program()._stockgameCheckSave);

  // The slot's name as its screens show it, or null when the game would not load it.
  function saveName(bytes) {
    give(0, bytes);
    if (!program()._stockgameCheckSave()) return null;
    return String.fromCharCode(...take(1)).trimEnd();
  }
  function scoresRead(bytes) {
    give(0, bytes);
    return program()._stockgameCheckScores() === 1;
  }
  function mergedScores(kept, brought) {
    give(0, kept || new Uint8Array(0));
    give(1, brought);
    program()._stockgameMergeScores();
    return take(0);
  }
  function slotIndex(used) {
    program()._stockgameSlotIndex(used);
    return take(0);
  }

  // --- backing up ----------------------------------------------------------------------------

  const twoDigits = n => String(n).padStart(2, '0');
  backup.fileName = (date = new Date()) => 'stockgame-saves-' + date.getFullYear() + '-' +
    twoDigits(date.getMonth() + 1) + '-' + twoDigits(date.getDate()) + '.zip';

  // Every file the game keeps, as one zip offered as a download: the names it holds, or an
  // empty list (and no download) when the game keeps nothing yet.
  backup.save = async files => {
    const entries = (await files.kept()).filter(([name]) => KEPT.test(name));
    if (!entries.length) return [];
    const zip = fflate.zipSync(Object.fromEntries(entries), { level: 6, mtime: new Date() });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([zip], { type: 'application/zip' }));
    link.download = backup.fileName();
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    return entries.map(([name]) => name);
  };

  // --- bringing files back -------------------------------------------------------------------

  const size = n => n.toLocaleString('en-GB') + ' bytes';

  // The files a player picked or dropped, read and checked: what they would restore, and what
  // is refused ([name, reason]) or left out (names in a zip that are none of the game's).
  backup.read = async picked => {
    const plan = { slots: new Map(), scores: null, refused: [], leftOut: [] };
    const refuse = (name, reason) => plan.refused.push([name, reason]);
    // `label` names the file to the player: its own name, or the zip's and its own
    const check = (name, bytes, label = name) => {
      const slot = SLOT.exec(name);
      if (slot) {
        const slotName = saveName(bytes);
        if (slotName === null) {
          return refuse(label, bytes.length === 0 ? 'it is empty'
                                                  : 'it is damaged, or not a game saved by this game');
        }
        plan.slots.set(Number(slot[1]), { name: slotName, bytes });
      } else if (SCORES.test(name)) {
        if (!scoresRead(bytes)) return refuse(label, 'it is damaged: too short for a score table');
        plan.scores = bytes;
      }
      // stock.cfg: the list of slots in use is made anew from the slots there are
    };
    for (const file of picked) {
      if (file.size > LARGEST) {
        refuse(file.name, 'it is too large (' + size(file.size) + ') to be a file of this game');
        continue;
      }
      const bytes = new Uint8Array(await file.arrayBuffer());
      if (bytes[0] === ZIP[0] && bytes[1] === ZIP[1]) {
        let found = null;
        try {
          found = fflate.unzipSync(bytes, { filter: entry => {
            const base = entry.name.split('/').pop();
            if (!ownName(base)) {
              if (base) plan.leftOut.push(base);
              return false;
            }
            if (entry.originalSize > LARGEST) {
              refuse(file.name + ': ' + base, 'it is too large (' + size(entry.originalSize) +
                     ') to be a file of this game');
              return false;
            }
            return true;
          } });
        } catch (e) {
          refuse(file.name, 'it is damaged: not a zip file that can be read (' + e.message + ')');
          continue;
        }
        const names = Object.keys(found);
        if (!names.length && !plan.refused.length) {
          refuse(file.name, 'it holds none of the game\u2019s files (game1.sav \u2026 game4.sav, ' +
                 'Hiscore.dat)');
        }
        for (const name of names) {
          const base = name.split('/').pop();
          check(base, found[name], file.name + ': ' + base);
        }
      } else if (ownName(file.name) && !INDEX.test(file.name)) {
        check(file.name, bytes);
      } else {
        refuse(file.name, 'it is not a file of this game (its files are game1.sav \u2026 ' +
               'game4.sav and Hiscore.dat, or a backup\u2019s .zip)');
      }
    }
    return plan;
  };

  // The slots the plan would put over a game kept here: [slot, the kept game's name, the new
  // one's]. A slot holding the very same file is no change.
  backup.replacing = async (files, plan) => {
    const kept = new Map(await files.kept());
    const over = [];
    plan.seen = new Map(); // what each slot held when the player was asked
    for (const [slot, brought] of plan.slots) {
      const there = kept.get(slotFile(slot));
      plan.seen.set(slot, there);
      if (!there) continue;
      if (there.length === brought.bytes.length && there.every((b, i) => b === brought.bytes[i])) {
        plan.slots.delete(slot);
        continue;
      }
      over.push([slot, saveName(there) ?? '(a damaged save)', brought.name]);
    }
    return over;
  };

  // The plan kept, all in one write while no other tab writes: the slots, the score table
  // merged with the one kept now and the list of slots in use. Null when kept, else the error.
  const same = (a, b) => a === b || (!!a && !!b && a.length === b.length &&
                                      a.every((v, i) => v === b[i]));
  backup.restore = (files, plan) => files.alone(async () => {
    const kept = new Map(await files.kept());
    // a slot saved since the player was asked (here or in another tab) is not put over unasked
    for (const [slot, seen] of plan.seen || [])
      if (!same(kept.get(slotFile(slot)), seen)) return { name: 'ChangedMeanwhile' };
    const entries = [...plan.slots].map(([slot, brought]) => [slotFile(slot), brought.bytes]);
    if (plan.scores) entries.push([SCORES_FILE, mergedScores(kept.get(SCORES_FILE), plan.scores)]);
    if (plan.slots.size) {
      let used = 0;
      for (let slot = 1; slot <= 4; slot++)
        if (plan.slots.has(slot) || kept.has(slotFile(slot))) used |= 1 << (slot - 1);
      entries.push([INDEX_FILE, slotIndex(used)]);
    }
    if (!entries.length) return null;
    return files.restore(entries);
  });

  return backup;
})();
