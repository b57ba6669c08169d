// The browser test of a page at rest: a menu nobody touches comes to rest, and then the page
// asks for no animation frames at all while the game's clock still keeps to the wall's; the
// first touch brings the frames back at once.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {GamePage, launchBrowser, phone, startServer, until} from './session.mjs';

const event = GamePage.event;
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
let browser, site;

before(async () => {
  browser = await launchBrowser();
  site = await startServer();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

// Installed before the page runs: counts the animation-frame callbacks the page gets.
function countFrames() {
  const ask = window.requestAnimationFrame.bind(window);
  window.farmFrameCallbacks = 0;
  window.requestAnimationFrame = (callback) =>
    ask((time) => {
      window.farmFrameCallbacks++;
      callback(time);
    });
}

function status(game) {
  return game.page.evaluate(() => JSON.parse(Module.ccall('farm_web_status', 'string', [], [])));
}

const callbacks = (game) => game.page.evaluate(() => window.farmFrameCallbacks);

describe('a page at rest', () => {
  let context, game;
  before(async () => {
    context = await browser.newContext({...phone, serviceWorkers: 'block'});
    await context.addInitScript(countFrames);
    game = await GamePage.open(context, site.url + '?seed=3');
    await game.waitFor(/^first frame /);
    await game.tapOn(/(^|\/)StartButton$/);
    await game.waitFor(event('scene Menu'));
  });
  after(async () => {
    await context?.close();
  });

  test('the menu left alone asks for no animation frames, and its clock goes on', async () => {
    // The quiet time (10 s from the last touch), the end of the idle loops' cycles, and a margin.
    await until(async () => {
      const before = await callbacks(game);
      await sleep(300);
      return (await callbacks(game)) === before;
    }, {timeout: 30000, every: 200, what: 'a second without animation frames'});
    const framesBefore = await callbacks(game);
    const timeBefore = (await status(game)).time;
    await sleep(2000);
    assert.equal(await callbacks(game), framesBefore, 'no animation frames in 2 s at rest');
    const played = (await status(game)).time - timeBefore;
    assert.ok(played > 1.6 && played < 2.4, `the game's clock played ${played} s of 2`);
    assert.equal((await status(game)).scene, 'Menu');
    assert.equal((await status(game)).paused, false, 'at rest is not paused');
    assert.deepEqual(game.errors, []);
  });

  test('the first touch brings the frames back', async () => {
    const framesBefore = await callbacks(game);
    await game.tap(phone.viewport.width / 2, 4);  // the top edge of the sky, where nothing is
    await until(async () => (await callbacks(game)) > framesBefore + 10,
                {timeout: 1000, every: 20, what: 'animation frames after the touch'});
    // Awake, the idle loops move again: frames go on coming, not just one.
    await sleep(500);
    assert.ok((await callbacks(game)) > framesBefore + 20);
    assert.deepEqual(game.errors, []);
  });
});
