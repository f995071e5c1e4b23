// The page's service worker (scripts/web-page writes sw.js from this, with the build's
// files and their SHA-256 in place of the marker below). It keeps one build of the page
// in a cache named after the build's version, so the game starts with no network; a page
// is served by one worker from its load to its close, so it never gets files of two builds.
// A new build's worker fills its own cache, checking every file against the hash it was
// made with (a server in the middle of a rebuild fails the check, and the old build
// stays), then waits: at the next start of the page (web/shell.html asks it, before the
// game's files load) or once no page of the old build is open, it takes over and deletes
// the old cache. A new build plays from the next start on.
const kBuild = /* CK_BUILD */ { version: 'unbuilt', files: {} };
const kCachePrefix = 'crossbow-keep-';
const kCache = kCachePrefix + kBuild.version;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// A failed install leaves what it cached: no worker serves from it, a later install of the
// same build fills it again, and the next build's worker deletes it.
async function fillCache() {
  const cache = await caches.open(kCache);
  for (const [name, hash] of Object.entries(kBuild.files)) {
    const response = await fetch(new Request(name, { cache: 'reload' }));
    if (!response.ok) throw new Error(`${name}: the server answered ${response.status}`);
    const bytes = await response.arrayBuffer();
    const digest = hex(await crypto.subtle.digest('SHA-256', bytes));
    if (digest !== hash) throw new Error(`${name} is not the one of build ${kBuild.version}`);
    const type = response.headers.get('Content-Type') || 'application/octet-stream';
    await cache.put(name, new Response(bytes, { headers: { 'Content-Type': type } }));
  }
}

self.addEventListener('install', (event) => event.waitUntil(fillCache().catch((error) => {
  console.warn('offline: build ' + kBuild.version + ' is not kept (' + error.message + '); the one before stays');
  throw error;
})));

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(kCachePrefix) && name !== kCache) await caches.delete(name);
    }
    // The first visit's page is served by no worker yet: this one takes it (it is the
    // same build, checked above), so it already works offline.
    await self.clients.claim();
  })());
});

// A page starting while this worker waits asks it to take over (web/shell.html): it has no
// game files loaded yet, and loads again under this build.
self.addEventListener('message', (event) => {
  if (event.data === 'take over') event.waitUntil(self.skipWaiting());
});

// The build's own files from its cache; everything else (this script included) as usual.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let name = url.pathname.slice(scope.pathname.length);
  if (name === '' && request.mode === 'navigate') name = 'index.html';  // the address carries options after ?
  if (!Object.prototype.hasOwnProperty.call(kBuild.files, name)) return;
  event.respondWith((async () => {
    const cached = await (await caches.open(kCache)).match(name);
    return cached || fetch(request);  // still installing: the network
  })());
});
