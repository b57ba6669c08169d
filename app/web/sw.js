// The service worker: keeps every file of one release for offline play. release.mjs fills in
// the release name and its files when the release is built.
//
// Each release has its own cache. A new release fills its cache beside the old one while the
// old one goes on serving the open pages; it takes over once none of them is open and then
// deletes the old cache, so a page is never served files of two releases.
const RELEASE = '@RELEASE@';
const FILES = @FILES@;
const CACHE = 'farm-' + RELEASE;

self.addEventListener('install', (event) => {
  // 'no-cache': the browser may reuse what it has just loaded, but only once the server has
  // said it is still the same file.
  const requests = FILES.map((file) => new Request(file, {cache: 'no-cache'}));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((name) => name.startsWith('farm-') && name !== CACHE)
                                                       .map((name) => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page may be opened with a query (a shared link) or as the folder itself.
    const hit = await cache.match(request, {ignoreSearch: true}) ||
                (request.mode === 'navigate' ? await cache.match('index.html') : undefined);
    return hit || fetch(request);
  })());
});
