// The page's service worker: keeps the build this visit fetched and starts the page from it at
// once, with the network slow or gone. Every file but the page itself carries the build's
// version in its address, so a kept copy is never stale; the page is answered from the kept copy
// and fetched again behind it. A new build is a new worker (its version below changes), which
// keeps the new build's files and then drops the old ones.
const BUILD = '@BUILD@';
const CACHE = `sixtrials-${BUILD}`;
const PAGE = './';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  // The first visit has just fetched the build's files: the browser's own cache hands them over
  // (a versioned address never changes), rather than the network a second time. The page and the
  // files under their own names are asked again, a revalidation where they are unchanged.
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => Promise.all([PAGE, ...FILES].map((url) =>
        fetch(new Request(url, { cache: url.includes('?v=') ? 'force-cache' : 'no-cache' })).then((response) => {
          if (!response.ok) throw new Error(`${url}: ${response.status}`);
          return cache.put(url, response);
        }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((key) => key.startsWith('sixtrials-') && key !== CACHE)
        .map((key) => caches.delete(key))))
      .then(() => self.clients.claim()),
  );
});

function keep(request, response) {
  if (response.ok) {
    const copy = response.clone();
    caches.open(CACHE).then((cache) => cache.put(request, copy));
  }
  return response;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    // The page under any query (?level=2) is the same file: the kept one at once, a fresh one kept
    // for the next start.
    const fresh = fetch(request).then((response) => keep(PAGE, response));
    event.respondWith(caches.open(CACHE).then((cache) => cache.match(PAGE))
      .then((kept) => kept || fresh));
    event.waitUntil(fresh.catch(() => {}));
    return;
  }
  event.respondWith(caches.match(request).then((kept) => kept || fetch(request).then((response) => keep(request, response))));
});
