// Measures a web release, side by side in one run: the whole download gzipped, file by file,
// and the time from navigation to the game's first drawn frame on loopback in headless
// Chromium (cold: a fresh browser profile for every load, no cache, no service worker).
// Usage (scripts/bench-web): node bench/web/measure.mjs [RELEASE_DIR] [--loads N]
import {readdirSync, readFileSync, statSync} from 'node:fs';
import {join, relative} from 'node:path';
import {gzipSync} from 'node:zlib';

import {GamePage, launchBrowser, phone, releaseDir, startServer} from '../../tests/web/session.mjs';

const args = process.argv.slice(2);
const dir = args.find((a, i) => !a.startsWith('--') && args[i - 1] !== '--loads') || releaseDir;
const loads = Number(args[args.indexOf('--loads') + 1]) || 5;

function filesUnder(folder) {
  return readdirSync(folder).sort().flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

const kb = (bytes) => (bytes / 1024).toFixed(1).padStart(8) + ' KB';
console.log('== download (gzip -9, as a web server would send it)');
let raw = 0, packed = 0;
for (const path of filesUnder(dir)) {
  const bytes = readFileSync(path);
  const gz = gzipSync(bytes, {level: 9}).length;
  raw += bytes.length;
  packed += gz;
  console.log(`${relative(dir, path).padEnd(24)} ${kb(bytes.length)} ${kb(gz)}`);
}
console.log(`${'whole release'.padEnd(24)} ${kb(raw)} ${kb(packed)}   (target: under 400 KB gzipped)`);

console.log(`\n== navigation to first frame, ${loads} cold loads (target: under 500 ms)`);
const site = await startServer(dir);
const browser = await launchBrowser();
const times = [];
try {
  for (let i = 0; i < loads; i++) {
    const context = await browser.newContext({...phone, serviceWorkers: 'block'});
    const game = await GamePage.open(context, site.url);
    const t = await game.page.evaluate(() => {
      const resources = performance.getEntriesByType('resource');
      const of = (name) => resources.find((e) => e.name.endsWith(name));
      // The atlas pages the first frame drew from: the last of them in marks when its art was there.
      const pages = resources.filter((e) => /\/atlas-[^/]*\.png$/.test(e.name) && e.responseEnd < window.farmFirstFrameMs);
      return {first: window.farmFirstFrameMs, wasm: of('farm.wasm')?.responseEnd, pages: pages.length,
              atlas: Math.max(0, ...pages.map((e) => e.responseEnd))};
    });
    times.push(t.first);
    console.log(`load ${i + 1}: first frame ${t.first.toFixed(0)} ms  (wasm in at ${t.wasm.toFixed(0)} ms, its ` +
                `${t.pages} atlas pages in at ${t.atlas.toFixed(0)} ms)`);
    await context.close();
  }
} finally {
  await browser.close();
  await site.close();
}
times.sort((a, b) => a - b);
console.log(`first frame: median ${times[times.length >> 1].toFixed(0)} ms, best ${times[0].toFixed(0)} ms, ` +
            `worst ${times[times.length - 1].toFixed(0)} ms`);
