// The game's own files (the save slots, stock.cfg, Hiscore.dat) in the browser's IndexedDB.
// Each file is a record of its own, keyed by its name; a write stores the one file that changed,
// whole, in one transaction, and nothing ever removes a record, so two tabs of the game never
// undo each other's saves: each slot and the table are as their last writer left them. The
// program works on copies in its folder in memory, read in at the start and again whenever
// it needs to see what other tabs wrote (refresh).
//
// Every wait here has its way out: a request or transaction that fails rejects, a turn that
// another tab keeps too long is given up, and the program is told that the write failed.
'use strict';
window.stockgameFiles = (() => {
  const STORE = 'files';
  const META = 'meta';
  // One database for each copy of the game on a host, so /v1/ and /v2/ keep their own files.
  const DATABASE = 'stockgame:' + new URL('.', location.href).pathname;
  // What the release before this one kept: its in-memory folder mirrored by Emscripten's IDBFS.
  const OLD = { database: '/saves', store: 'FILE_DATA', prefix: '/saves/' };
  const REGULAR_FILE = 0o100000, FILE_TYPE = 0o170000;
  const TEMPORARY = /\.new$/;
  const TURN_GIVEN_UP_MS = 10000;
  const NAMES = [[/^game\d\.sav$/, 'the save'], [/^Hiscore\.dat$/, 'the high score'],
                 [/^stock\.cfg$/, 'the list of saved slots']];

  let db = null;       // the open database, null until (re)opened
  let kept = false;    // false: the browser refused storage, files live only in this tab
  let folder = null;   // the program's folder in memory
  let FS = null;
  let endTurn = null;  // ends the turn this tab holds
  let turnLost = false; // the turn could not be had: writes under it fail
  const files = {
    // called with (name, error) after a write that failed, (name, null) after one that landed
    onWrite: () => {},
  };

  const request = r => new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
  // A transaction either completes or aborts (quota, a closed database, any failed request).
  const finished = tx => new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onabort = () => reject(tx.error || new DOMException('The write was aborted', 'AbortError'));
  });

  function open(name, version, upgrade) {
    return new Promise((resolve, reject) => {
      const r = version ? indexedDB.open(name, version) : indexedDB.open(name);
      r.onupgradeneeded = () => upgrade && upgrade(r.result);
      r.onsuccess = () => {
        const d = r.result;
        // a newer page that needs the database gets it; this one opens it again when it writes
        d.onversionchange = () => d.close();
        resolve(d);
      };
      r.onerror = () => reject(r.error);
      // blocked: another connection is asked to close (each of ours does at once), then the
      // request goes on by itself
    });
  }

  async function database() {
    if (db) return db;
    const d = await open(DATABASE, 1, fresh => {
      fresh.createObjectStore(STORE);
      fresh.createObjectStore(META);
    });
    d.onclose = () => { if (db === d) db = null; };
    const forget = d.onversionchange;
    d.onversionchange = () => { if (db === d) db = null; forget(); };
    db = d;
    return d;
  }

  // The files the release before kept, carried over once: a file this store has already is
  // left alone, as is a temporary one that an interrupted save left behind.
  let carried = false;
  async function carryOver(d) {
    const tx = d.transaction(META, 'readonly');
    carried = !!await request(tx.objectStore(META).get('carried over'));
    if (carried) return;
    let old = [];
    const known = indexedDB.databases ? await indexedDB.databases() : [{ name: OLD.database }];
    if (known.some(k => k.name === OLD.database)) {
      const o = await open(OLD.database);
      try {
        if (o.objectStoreNames.contains(OLD.store)) {
          const store = o.transaction(OLD.store, 'readonly').objectStore(OLD.store);
          const [keys, values] = await Promise.all([request(store.getAllKeys()),
                                                    request(store.getAll())]);
          old = keys.map((key, i) => [key, values[i]]).filter(([key, v]) =>
            typeof key === 'string' && key.startsWith(OLD.prefix) && v && v.contents &&
            (v.mode & FILE_TYPE) === REGULAR_FILE && !TEMPORARY.test(key) &&
            !key.slice(OLD.prefix.length).includes('/'));
        }
      } finally {
        o.close();
      }
    }
    const move = d.transaction([STORE, META], 'readwrite');
    const store = move.objectStore(STORE);
    for (const [key, v] of old) {
      const name = key.slice(OLD.prefix.length);
      const there = store.getKey(name);
      there.onsuccess = () => {
        if (there.result === undefined) {
          store.put({ contents: new Uint8Array(v.contents), written: v.timestamp }, name);
        }
      };
    }
    move.objectStore(META).put(new Date(), 'carried over');
    await finished(move);
    carried = true;
  }

  // Every stored file into the folder; true when any differs from the copy there.
  async function readAll() {
    const d = await database();
    const tx = d.transaction(STORE, 'readonly');
    const store = tx.objectStore(STORE);
    const [names, records] = await Promise.all([request(store.getAllKeys()),
                                                request(store.getAll())]);
    let changed = false;
    const strays = [];
    names.forEach((name, i) => {
      if (TEMPORARY.test(name)) return strays.push(name);
      const path = folder + '/' + name;
      const bytes = records[i] && records[i].contents;
      if (!(bytes instanceof Uint8Array)) return; // not a record this page writes
      const now = FS.analyzePath(path).exists ? FS.readFile(path) : null;
      if (now && now.length === bytes.length && now.every((b, k) => b === bytes[k])) return;
      FS.writeFile(path, bytes);
      changed = true;
    });
    if (strays.length) {
      const clean = d.transaction(STORE, 'readwrite');
      strays.forEach(name => clean.objectStore(STORE).delete(name));
      await finished(clean).catch(() => {});
    }
    return changed;
  }

  // At the start, before the program runs: the folder made and filled. False when the browser
  // refuses storage; the game then plays with its files in this tab alone.
  files.start = async (fs, path) => {
    FS = fs;
    folder = path;
    FS.mkdir(folder);
    FS.chdir(folder);
    try {
      await carryOver(await database());
      await readAll();
      kept = true;
    } catch (e) {
      // No room even to open the database: the storage is there, and each write tries again
      // (and fails, said on the page, while there is no room). Any other refusal means no
      // lasting storage at all.
      kept = e && e.name === 'QuotaExceededError';
      console.error('stockgame: ' + (kept ? 'no room for the files:' : 'no lasting storage:'), e);
    }
    return kept;
  };

  // The files as stored now, which another tab may have written; true when any changed.
  files.refresh = async () => {
    const page = changedByPage;
    changedByPage = false;
    if (!kept) return page;
    try {
      return (await readAll()) || page;
    } catch (e) {
      console.error('stockgame: the stored files could not be read:', e);
      return page;
    }
  };

  // Files, each whole, in one transaction, then into the folder: null when they are kept (or
  // the browser keeps nothing, and the folder alone holds them); otherwise the error, and the
  // folder keeps its old copies. A closed database is opened again by the next write.
  async function put(entries) {
    if (kept) {
      try {
        if (turnLost) throw new DOMException('Another tab kept the files too long', 'TimeoutError');
        const d = await database();
        if (!carried) await carryOver(d);
        const tx = d.transaction(STORE, 'readwrite', { durability: 'strict' });
        for (const [key, bytes] of entries)
          tx.objectStore(STORE).put({ contents: bytes, written: new Date() }, key);
        await finished(tx);
      } catch (e) {
        if (e && e.name === 'InvalidStateError') db = null;
        return e;
      }
    }
    for (const [key, bytes] of entries) FS.writeFile(folder + '/' + key, bytes);
    return null;
  }

  // One file the game writes: 0 when it is kept, otherwise 1.
  files.store = async (name, bytes) => {
    const path = name.startsWith('/') ? name : folder + '/' + name;
    const key = path.slice(folder.length + 1);
    const error = await put([[key, bytes]]);
    if (error) console.error('stockgame: ' + key + ' was not stored:', error);
    files.onWrite(key, error);
    return error ? 1 : 0;
  };

  // --- the page's backup and restore -----------------------------------------------------
  // What the page reads or writes here the game has not seen: its next refresh says that the
  // files changed, so its slot screens and score table look at them again.
  let changedByPage = false;

  // The files as stored now (other tabs' writes too), by name: every one the game keeps.
  files.kept = async () => {
    if (kept) {
      try {
        if (await readAll()) changedByPage = true;
      } catch (e) {
        console.error('stockgame: the stored files could not be read:', e);
      }
    }
    return FS.readdir(folder).filter(name => FS.isFile(FS.stat(folder + '/' + name).mode))
      .map(name => [name, FS.readFile(folder + '/' + name)]);
  };

  // Files the player brought back, all in one transaction: null when kept, else the error
  // (and nothing is).
  files.restore = async entries => {
    const error = await put(entries);
    if (!error) changedByPage = true;
    return error;
  };

  // `work` done while no other tab (and no score of this one) reads or writes the files.
  files.alone = work => kept && navigator.locks ? navigator.locks.request(DATABASE, work) : work();

  // What the page says about a write that failed.
  files.describe = (name, error) => {
    const what = (NAMES.find(([pattern]) => pattern.test(name)) || [null, name])[1];
    if (error && error.name === 'QuotaExceededError') {
      return 'The browser had no room left for this game: ' + what + ' was not kept.';
    }
    return 'The browser could not store ' + what + ' (' + (error && error.name) +
           '): it was not kept.';
  };

  // The tabs of the game take turns at reading and writing back a file (navigator.locks). A
  // page without locks (served over plain http from another host) goes on at once, having read
  // the file again just before. A turn not had within ten seconds is given up, and the writes it
  // was for fail.
  files.takeTurn = () => new Promise(resolve => {
    turnLost = false;
    if (!kept || !navigator.locks) return resolve();
    const giveUp = new AbortController();
    setTimeout(() => giveUp.abort(), TURN_GIVEN_UP_MS); // nothing to give up once it is had
    navigator.locks.request(DATABASE, { signal: giveUp.signal }, () => new Promise(end => {
      endTurn = end;
      resolve();
    })).catch(e => {
      console.error('stockgame: no turn at the files:', e);
      turnLost = true;
      resolve();
    });
  });

  files.endTurn = () => {
    turnLost = false;
    if (endTurn) endTurn();
    endTurn = null;
  };

  return files;
})();
