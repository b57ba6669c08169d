// The art drawn by the browser from its SVG sources: it looks like the build's PNG pages
// (rsvg-convert's drawing, which the desktop shows) in the title, the menu and a game, page by
// page for every sprite of every game, and it is sharper on a dense screen; pages shown are
// drawn again only when the screen's size changes much.
import assert from 'node:assert/strict';
import {readdirSync, readFileSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {decodePng} from './png.mjs';
import {assetsDir, GamePage, launchBrowser, phone, pngReleaseDir, releaseDir, startServer, until} from './session.mjs';

const event = GamePage.event;
const shots = process.env.FARM_WEB_SHOTS || tmpdir();
let browser, svgSite, pngSite;

before(async () => {
  browser = await launchBrowser();
  svgSite = await startServer(releaseDir);
  pngSite = await startServer(pngReleaseDir);
});
after(async () => {
  await browser?.close();
  await svgSite?.close();
  await pngSite?.close();
});

function status(game) {
  return game.page.evaluate(() => JSON.parse(Module.ccall('farm_web_status', 'string', [], [])));
}

// The game with its clock held and its random source fixed, so that two pages show the same moments.
async function openHeld(site, device = phone) {
  const context = await browser.newContext({...device, serviceWorkers: 'block'});
  const game = await GamePage.open(context, site.url + '?seed=7&clock=0');
  await game.waitFor(event('scene Title'));
  return game;
}

// Plays `seconds` of game time in steps of a 30th, each in a frame of its own.
async function play(game, seconds) {
  const step = 1 / 30;
  for (let played = 0; played < seconds - 1e-6; played += step) {
    const before = (await status(game)).time;
    await game.page.evaluate((s) => Module.ccall('farm_web_clock', null, ['number', 'number'], [1, s]), step);
    await until(async () => (await status(game)).time >= before + step * 0.9, {every: 5, what: 'a frame'});
  }
}

// Both games go through the same moves.
async function both(games, move) {
  await Promise.all(games.map(move));
}

// Taps the pressable thing in both games, then plays them the same time: as long as the first
// takes to log `scene` (in tenths of a second), and `settle` seconds more.
async function tapThrough(games, target, scene, settle) {
  const marks = games.map((g) => g.mark());
  await both(games, async (g) => {
    await g.tapOn(target);
    // A game frame, at no game time, takes the tap in before any time is handed over.
    await g.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  });
  let tenths = 0;
  while (!games[0].count(event(scene), marks[0])) {
    assert.ok(tenths++ < 100, `no ${scene} 10 s after the tap`);
    await play(games[0], 0.1);
  }
  await play(games[1], tenths * 0.1);
  assert.ok(games[1].count(event(scene), marks[1]), `both games are in ${scene}`);
  await both(games, (g) => play(g, settle));
}

// How far two screenshots of the same size are apart: the share of pixels off by more than
// antialiasing does (any channel beyond `tolerance`), and the mean difference.
function difference(a, b, tolerance = 48) {
  assert.equal(a.width, b.width);
  assert.equal(a.height, b.height);
  let off = 0, sum = 0;
  const n = a.width * a.height;
  for (let i = 0; i < n; i++) {
    let d = 0;
    for (let k = 0; k < 3; k++) d = Math.max(d, Math.abs(a.pixels[i * a.channels + k] - b.pixels[i * b.channels + k]));
    sum += d;
    if (d > tolerance) off++;
  }
  return {off: off / n, mean: sum / n};
}

// Squared differences of neighbouring pixels, per pixel: blur lowers it, sharp edges raise it.
function edgeEnergy(png) {
  let sum = 0;
  const {width, height, channels, pixels} = png;
  for (let y = 0; y < height - 1; y++) {
    for (let x = 0; x < width - 1; x++) {
      const o = (y * width + x) * channels;
      for (let k = 0; k < 3; k++) {
        const dx = pixels[o + k] - pixels[o + channels + k], dy = pixels[o + k] - pixels[o + width * channels + k];
        sum += dx * dx + dy * dy;
      }
    }
  }
  return sum / (width * height);
}

async function screenshot(game, name) {
  const png = await game.page.screenshot();
  writeFileSync(join(shots, name), png);
  return decodePng(png);
}

describe('the art drawn from its SVG sources', () => {
  test('looks like the PNG pages in the title, the menu and a game', async () => {
    const games = [await openHeld(svgSite), await openHeld(pngSite)];
    const [svg, png] = games;
    assert.equal((await status(svg)).vectorArt, true);
    assert.equal((await status(png)).vectorArt, false);
    const compare = async (what) => {
      const [a, b] = [await screenshot(svg, `art-${what}-svg.png`), await screenshot(png, `art-${what}-png.png`)];
      const d = difference(a, b);
      assert.ok(d.off < 0.001 && d.mean < 1,
                `${what}: ${(d.off * 100).toFixed(2)}% of the pixels differ, by ${d.mean.toFixed(2)} on average ` +
                `(screenshots art-${what}-*.png in ${shots})`);
    };

    await both(games, (g) => play(g, 1.5));  // the title's entrance
    await compare('title');

    await tapThrough(games, /(^|\/)StartButton$/, 'scene Menu', 2);  // and the transition opens
    await compare('menu');

    await tapThrough(games, /Play MiniGame9$/, 'scene MiniGame9', 2.5);  // the first bunnies come up
    await compare('game');
    for (const g of games) {
      assert.deepEqual(g.errors, []);
      await g.page.context().close();
    }
  });

  test('is sharper than the PNG pages at a device pixel ratio of 3', async () => {
    const dense = {...phone, deviceScaleFactor: 3};
    const games = [await openHeld(svgSite, dense), await openHeld(pngSite, dense)];
    await both(games, (g) => play(g, 1.5));
    assert.equal((await status(games[0])).artScale, 1.5, 'a 2745 x 1236 screen shows a design pixel as 1.5');
    const [svg, png] = [await screenshot(games[0], 'art-dense-svg.png'), await screenshot(games[1], 'art-dense-png.png')];
    const [sharp, soft] = [edgeEnergy(svg), edgeEnergy(png)];
    assert.ok(sharp > soft * 1.15, `edge energy ${sharp.toFixed(0)} drawn from SVG, ${soft.toFixed(0)} from PNG`);
    const d = difference(svg, png, 96);
    assert.ok(d.off < 0.01, `the same picture, only sharper: ${(d.off * 100).toFixed(2)}% of the pixels differ much`);
    for (const g of games) await g.page.context().close();
  });

  test('draws a page shown again only when the screen changes much, and the game goes on meanwhile', async () => {
    const context = await browser.newContext({...phone, serviceWorkers: 'block'});
    const game = await GamePage.open(context, svgSite.url);
    await game.waitFor(event('scene Title'));
    const drawn = () => game.page.evaluate(
        () => performance.getEntriesByType('resource').filter((e) => /atlas-title\.svg$/.test(e.name)).length);
    assert.equal(await drawn(), 1);
    await game.page.setViewportSize({width: 960, height: 420});  // 1920 x 840: about the same scale
    await new Promise((done) => setTimeout(done, 500));
    assert.equal((await status(game)).artScale, 1);
    assert.equal(await drawn(), 1, 'a small resize keeps the pages');

    await game.page.setViewportSize({width: 1400, height: 700});  // 2800 x 1400 pixels
    await until(async () => (await status(game)).artScale === 1.5, {what: 'the new scale'});
    await until(async () => (await drawn()) === 2, {what: 'the title page drawn again'});
    const before = (await status(game)).time;
    await new Promise((done) => setTimeout(done, 500));
    assert.ok((await status(game)).time > before + 0.2, 'the game goes on');
    assert.ok(game.count(/drawing placeholders|keeping the page/) === 0, game.lines.join('\n'));
    assert.deepEqual(game.errors, []);
    await context.close();
  });

  test('the art asked for before the wasm is in is what the title draws', async () => {
    const page = readFileSync(join(releaseDir, 'index.html'), 'utf8');
    const listed = JSON.parse(/firstArt: (\[[^\]]*\])/.exec(page)[1].replace(/'/g, '"'));
    // Without the list, the title asks for its own pages, and for nothing else before its first frame.
    const context = await browser.newContext({...phone, serviceWorkers: 'block'});
    await context.route(/\/(index\.html)?$/, async (route) => {
      const response = await route.fetch();
      const body = (await response.text()).replace(/firstArt: \[[^\]]*\]/, 'firstArt: []');
      await route.fulfill({response, body});
    });
    const game = await GamePage.open(context, svgSite.url);
    const drawn = await game.page.evaluate(() => performance.getEntriesByType('resource')
        .filter((e) => /\/atlas-[^/]*\.svg$/.test(e.name) && e.startTime < window.farmFirstFrameMs)
        .map((e) => e.name.replace(/^.*\//, '')));
    assert.deepEqual([...drawn].sort(), [...listed].sort(), 'index.html\'s firstArt should name the title\'s pages');
    await context.close();
  });

  test('every page the browser draws matches the build\'s page, sprite by sprite', async () => {
    // Which sprite sits where, from the build's index, to name the ones that differ.
    const index = readFileSync(join(assetsDir, 'atlas.txt'), 'utf8').trim().split('\n');
    const pageCount = Number(index[0].split(' ')[2]);
    const pageFiles = index.slice(1, 1 + pageCount).map((line) => line.split(' ')[0]);
    const names = new Map(index.slice(1 + pageCount).map((line) => {
      const [name, page, x, y] = line.split(' ');
      return [`${pageFiles[page]} ${x} ${y}`, name];
    }));
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(svgSite.url + 'manifest.webmanifest');
    const problems = [];
    for (const file of readdirSync(releaseDir).filter((n) => /^atlas.*\.svg$/.test(n))) {
      const built = readFileSync(join(assetsDir, file.replace(/\.svg$/, '.png'))).toString('base64');
      const sprites = await page.evaluate(async ({file, built}) => {
        // Both as straight (not premultiplied) RGBA, compared as premultiplied: what is see-through may differ.
        const pixelsOf = (source, width, height) => {
          const canvas = new OffscreenCanvas(width, height);
          const context = canvas.getContext('2d');
          context.drawImage(source, 0, 0, width, height);
          return context.getImageData(0, 0, width, height).data;
        };
        const text = await (await fetch(file)).text();
        const image = new Image();
        image.src = URL.createObjectURL(new Blob([text], {type: 'image/svg+xml'}));
        await image.decode();
        const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + built)).blob());
        const [width, height] = [bitmap.width, bitmap.height];
        const a = pixelsOf(image, width, height), b = pixelsOf(bitmap, width, height);
        const rects = /data-sprites="([^"]*)"/.exec(text)[1].split(',').map((r) => r.split(' ').map(Number));
        return rects.map(([x0, y0, w, h]) => {
          let off = 0, sum = 0;
          for (let y = y0; y < y0 + h; y++) {
            for (let x = x0; x < x0 + w; x++) {
              const o = (y * width + x) * 4;
              let d = Math.abs(a[o + 3] - b[o + 3]);
              for (let k = 0; k < 3; k++) d = Math.max(d, Math.abs(a[o + k] * a[o + 3] - b[o + k] * b[o + 3]) / 255);
              sum += d;
              if (d > 64) off++;
            }
          }
          return {x: x0, y: y0, off: off / (w * h), mean: sum / (w * h)};
        });
      }, {file, built});
      for (const s of sprites) {
        const name = names.get(`${file.replace(/\.svg$/, '.png')} ${s.x} ${s.y}`) || `${file} at ${s.x},${s.y}`;
        if (s.off > 0.02 || s.mean > 4)
          problems.push(`${name}: ${(s.off * 100).toFixed(1)}% of its pixels differ, by ${s.mean.toFixed(1)} on average`);
      }
    }
    await context.close();
    assert.deepEqual(problems, [], 'art that the browser draws otherwise than rsvg-convert');
  });
});
