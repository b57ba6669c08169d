// Measures the web release, side by side in one run with the same game drawing the build's
// PNG pages (release-png): the whole download gzipped, file by file and part by part, and the
// time from navigation to the game's first drawn frame on loopback in headless Chromium
// (cold: a fresh browser profile for every load, no cache, no service worker; the two
// releases take turns, so that both see the same machine).
// Usage (scripts/bench-web): node bench/web/measure.mjs [RELEASE_DIR [PNG_RELEASE_DIR]] [--loads N]
import {existsSync, readdirSync, readFileSync, statSync} from 'node:fs';
import {join, relative} from 'node:path';
import {gzipSync} from 'node:zlib';

import {GamePage, launchBrowser, phone, releaseDir, startServer} from '../../tests/web/session.mjs';

const args = process.argv.slice(2);
const dirs = args.filter((a, i) => !a.startsWith('--') && args[i - 1] !== '--loads');
const dir = dirs[0] || releaseDir;
const pngDir = dirs[1] || join(dir, '../release-png');
const loads = Number(args[args.indexOf('--loads') + 1]) || 5;

function filesUnder(folder) {
  return readdirSync(folder).sort().flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

function part(name) {
  if (/^atlas[^/]*\.(svg|png)$/.test(name)) return 'art';
  if (name.endsWith('.wasm')) return 'wasm';
  if (name === 'farm.js') return 'js glue';
  if (name.endsWith('.data')) return 'index and sounds';
  return 'page, icons, worker';
}

const kb = (bytes) => (bytes / 1024).toFixed(1).padStart(8) + ' KB';
function weigh(folder, title, {files = true} = {}) {
  console.log(`== ${title}: download (gzip -9, as a web server would send it)`);
  let raw = 0, packed = 0;
  const parts = new Map();
  for (const path of filesUnder(folder)) {
    const name = relative(folder, path);
    const bytes = readFileSync(path);
    const gz = gzipSync(bytes, {level: 9}).length;
    raw += bytes.length;
    packed += gz;
    const p = parts.get(part(name)) || [0, 0];
    parts.set(part(name), [p[0] + bytes.length, p[1] + gz]);
    if (files) console.log(`${name.padEnd(24)} ${kb(bytes.length)} ${kb(gz)}`);
  }
  for (const [name, [r, g]] of parts) console.log(`${('  ' + name).padEnd(24)} ${kb(r)} ${kb(g)}`);
  console.log(`${'whole release'.padEnd(24)} ${kb(raw)} ${kb(packed)}   (target: under 300 KB gzipped)\n`);
  return packed;
}

weigh(dir, 'SVG art (the release)');
const withPng = existsSync(pngDir);
if (withPng) weigh(pngDir, 'PNG pages (release-png, to compare)', {files: false});

const releases = [{name: 'svg', dir}, ...(withPng ? [{name: 'png', dir: pngDir}] : [])];
console.log(`== navigation to first frame, ${loads} cold loads each (target: under 500 ms)`);
const browser = await launchBrowser();
const sites = [];
try {
  for (const release of releases) {
    release.site = await startServer(release.dir);
    release.times = [];
    sites.push(release.site);
  }
  for (let i = 0; i < loads; i++) {
    for (const release of releases) {
      const context = await browser.newContext({...phone, serviceWorkers: 'block'});
      const game = await GamePage.open(context, release.site.url);
      const t = await game.page.evaluate(() => {
        const resources = performance.getEntriesByType('resource');
        const of = (name) => resources.find((e) => e.name.endsWith(name));
        // The art the first frame drew from: the last of it in marks when its download was done.
        const pages = resources.filter((e) => /\/atlas-[^/]*\.(png|svg)$/.test(e.name) &&
                                              e.responseEnd < window.farmFirstFrameMs);
        return {first: window.farmFirstFrameMs, wasm: of('farm.wasm')?.responseEnd, pages: pages.length,
                atlas: Math.max(0, ...pages.map((e) => e.responseEnd))};
      });
      release.times.push(t.first);
      console.log(`${release.name} load ${i + 1}: first frame ${t.first.toFixed(0).padStart(4)} ms  (wasm in at ` +
                  `${t.wasm.toFixed(0)} ms, its ${t.pages} art files in at ${t.atlas.toFixed(0)} ms)`);
      await context.close();
    }
  }
} finally {
  await browser.close();
  for (const site of sites) await site.close();
}
for (const release of releases) {
  const times = [...release.times].sort((a, b) => a - b);
  console.log(`${release.name} first frame: median ${times[times.length >> 1].toFixed(0)} ms, best ` +
              `${times[0].toFixed(0)} ms, worst ${times[times.length - 1].toFixed(0)} ms`);
}
