// The game's service worker: keeps every file of one version of the site, so that after the
// first visit the game starts and plays with the server gone. The build writes the version
// (a hash of every file's hash) and the files with their hashes in here.
//
// A new version is fetched whole, into a cache of its own, while the pages of the old one go on
// playing; it takes over only when no page of the old version is left open (no skipWaiting),
// so a running game never meets a file of another version. The saves are in IndexedDB, which
// no version touches.
'use strict';

const VERSION = '@VERSION@';
const FILES = @FILES@;
// Named by the worker's scope too: two copies of the game on one host keep their own files.
const PREFIX = 'stockgame ' + self.registration.scope + ' ';
const CACHE = PREFIX + VERSION;

self.addEventListener('install', event => {
  // Every file asked of the server again (an unchanged one answers 304 at little cost), as a
  // stale copy from the HTTP cache would mix versions.
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(
    Object.keys(FILES).map(name => new Request(name, { cache: 'no-cache' })))));
});

self.addEventListener('activate', event => {
  // No page of an older version is open now: their caches go, and the pages that came up
  // without a worker (the first visit) are this version's already.
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(key => key.startsWith(PREFIX) && key !== CACHE)
      .map(key => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  let name = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length)
                                                     : null;
  if (name === '') name = 'index.html';
  if (name === null || !(name in FILES)) return;
  event.respondWith(caches.open(CACHE).then(cache => cache.match(name)).then(
    kept => kept || fetch(request)));
});
