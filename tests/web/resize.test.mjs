// The browser test of a page that changes shape: opened at 4:3 (1024x768), then made wide
// (1260x540), the title and the menu are framed for the new shape at once: the ground reaches
// both side edges, with no bars of the sky's clear colour beside hills that stop short.
import assert from 'node:assert/strict';
import {join} from 'node:path';
import {tmpdir} from 'node:os';
import {after, before, describe, test} from 'node:test';

import {decodePng} from './png.mjs';
import {GamePage, launchBrowser, startServer} from './session.mjs';

const event = GamePage.event;
const shots = process.env.FARM_WEB_SHOTS || tmpdir();
const tablet = {viewport: {width: 1024, height: 768}, deviceScaleFactor: 1, hasTouch: true, isMobile: true};
const wide = {width: 1260, height: 540};
const sky = [0xbf, 0xe8, 0xff];  // the cameras' clear colour
let browser, site;

before(async () => {
  browser = await launchBrowser();
  site = await startServer();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Points of the bottom third of the left and right edges that show the bare clear colour.
async function bareSides(game, name) {
  const png = decodePng(await game.page.screenshot({path: join(shots, `web-resize-${name}.png`)}));
  let bare = 0;
  for (const x of [1, png.width - 2])
    for (let y = Math.round(png.height * 0.67); y < png.height - 1; y += 8) {
      const p = (y * png.width + x) * png.channels;
      if (sky.every((v, i) => Math.abs(png.pixels[p + i] - v) < 4)) bare++;
    }
  return bare;
}

describe('a page made wider', () => {
  test('the title and the menu follow the new shape at once', async () => {
    const context = await browser.newContext({...tablet, serviceWorkers: 'block'});
    try {
      const game = await GamePage.open(context, site.url);
      await game.waitFor(event('scene Title'));
      await sleep(1000);
      assert.equal(await bareSides(game, 'title-4by3'), 0, 'at 4:3 the ground reaches the sides');
      await game.page.setViewportSize(wide);
      await sleep(300);
      assert.equal(await bareSides(game, 'title-wide'), 0, 'the title made wide');

      await game.page.setViewportSize(tablet.viewport);
      await sleep(300);
      const mark = game.mark();
      await game.tapOn(/(^|\/)StartButton$/);
      await game.waitFor(event('scene Menu'), {since: mark});
      await sleep(1500);
      await game.page.setViewportSize(wide);
      await sleep(300);
      assert.equal(await bareSides(game, 'menu-wide'), 0, 'the menu made wide');
      assert.deepEqual(game.errors, []);
    } finally {
      await context.close();
    }
  });
});
