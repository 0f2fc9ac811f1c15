// The page's service worker: at the first visit it keeps the page, its script, WebAssembly
// and the package of its screen's pictures in a cache of this build's own, so a game put on the home screen starts without
// a connection. The build step (site.py finish) fills in the build's hash and its files.
//
// A build's cache is filled whole or not at all (one failed or foreign file fails the install), and only
// its own cache ever answers: a new build's worker fills a new cache beside the old one, takes
// over once no page of the old build is open, and then drops the old cache. A page never gets
// files of two builds.
'use strict';

const BUILD = '@BUILD@';
// [path, SHA-256 of its bytes, the picture density of its package (0: every screen's)]
const FILES = @FILES@;
const PREFIX = 'minigames-';
// The page registers the worker for the package its screen takes (sw.js?pictures=1 or 2): the
// offline copy holds that package only.
const DENSITY = Number(new URL(self.location.href).searchParams.get('pictures')) === 2 ? 2 : 1;
const CACHE = `${PREFIX}${BUILD}-${DENSITY}x`;
const KEPT = FILES.filter(([, , density]) => density === 0 || density === DENSITY);

const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    try {
      // Checked with the server, not taken from the browser's HTTP cache unchecked (an
      // unchanged file costs no second download), and each file checked against this build's
      // hash of it: a server already serving another build fails the install, tried again at
      // the next visit.
      const fetched = await Promise.all(KEPT.map(async ([file, sum]) => {
        const response = await fetch(new Request(file, { cache: 'no-cache' }));
        if (!response.ok) throw new Error(`${file}: ${response.status}`);
        const got = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
        if (got !== sum) throw new Error(`${file} is not this build's`);
        return [file, response];
      }));
      const cache = await caches.open(CACHE);
      for (const [file, response] of fetched) await cache.put(file, response);
    } catch (error) {
      await caches.delete(CACHE);
      throw error;
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page's address may carry a query (?only=...): it is the same page.
    const kept = await cache.match(request.mode === 'navigate' ? './' : request, { ignoreSearch: true });
    return kept || fetch(request);
  })());
});

// The page asks which build it runs on (for tests and the browser's console).
self.addEventListener('message', (event) => {
  if (event.data === 'build' && event.source) event.source.postMessage({ build: BUILD });
});
