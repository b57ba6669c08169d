// The browser test of display rates: the page's animation frames come from a faked display of
// 30, 60 or 144 Hz (requestAnimationFrame and the page's clock are replaced before the game
// loads), and the same taps at the same game times give the same game: the same scene changes,
// sounds and animator states in the same order, each within one tick of its time at 60 Hz.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {GamePage, launchBrowser, phone, startServer, until} from './session.mjs';

const tick = 1 / 60;
const kUntil = 13.5;  // game seconds compared
let browser, site;

before(async () => {
  browser = await launchBrowser();
  site = await startServer();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

// Installed in the page before anything of it runs: a display of `hz` frames a second, whose
// frames come as fast as the page can draw them, and which stops showing frames once the game's
// clock reaches `window.farmDisplay.holdAt` (game seconds), so that the test acts at set times.
function fakeDisplay(hz) {
  const frameMs = 1000 / hz;
  let now = performance.now();
  let waiting = [];
  let next = 1;
  performance.now = () => now;
  window.requestAnimationFrame = (callback) => {
    waiting.push(callback);
    return next++;
  };
  window.cancelAnimationFrame = () => {};
  // Held at the start, once the first frame is drawn whole (frames before that wait for the art).
  const display = (window.farmDisplay = {holdAt: 0, frames: 0});
  const gameTime = () => {
    try {
      return JSON.parse(Module.ccall('farm_web_status', 'string', [], [])).time ?? -1;
    } catch {
      return -1;  // the game is not running yet
    }
  };
  const show = () => {
    // A few frames at a time, then the page's own work (fetches, input) gets its turn.
    for (let i = 0; i < 8; i++) {
      const time = gameTime();
      if (window.farmFirstFrameMs !== undefined && time >= display.holdAt) break;
      now += frameMs;
      const due = waiting;
      waiting = [];
      for (const callback of due) callback(now);
      display.frames++;
    }
    setTimeout(show, 0);
  };
  setTimeout(show, 0);
}

function status(game) {
  return game.page.evaluate(() => JSON.parse(Module.ccall('farm_web_status', 'string', [], [])));
}

// Lets the game play on to `seconds` of game time, then holds it there.
async function playTo(game, seconds) {
  await game.page.evaluate((t) => (window.farmDisplay.holdAt = t), seconds);
  return until(async () => (await status(game)).time >= seconds - 1e-6,
               {every: 20, timeout: 60000, what: `game time ${seconds}`});
}

async function tapOn(game, pattern) {
  const [target] = await game.find(pattern);
  assert.ok(target, `something like ${pattern} to tap`);
  await game.tap(target.x, target.y);
}

// The game events of one visit: the title's start, the fruit gauge from the menu and three taps
// on it, the back key to the menu. Each step is taken with the game held at the same game time
// on every display.
async function visit(hz) {
  const context = await browser.newContext({...phone, serviceWorkers: 'block'});
  await context.addInitScript(fakeDisplay, hz);
  try {
    const game = new GamePage(await context.newPage());
    await game.page.goto(site.url + '?seed=7');
    await game.waitFor(/^first frame /);
    await playTo(game, 2);  // the title's entrance is over
    assert.equal((await status(game)).scene, 'Title');
    await tapOn(game, /(^|\/)StartButton$/);
    await playTo(game, 5);
    assert.equal((await status(game)).scene, 'Menu');
    // The fruit gauge: its bar runs on by itself, and a tap anywhere judges where it stands.
    await tapOn(game, /Play MiniGame3-2$/);
    for (const at of [8, 9.3, 10.45]) {
      await playTo(game, at);
      assert.equal((await status(game)).scene, 'MiniGame3-2');
      await game.tap(phone.viewport.width / 2, phone.viewport.height / 2);
    }
    await playTo(game, 11);
    const framesBefore = await game.page.evaluate(() => window.farmDisplay.frames);
    await game.page.keyboard.press('Escape');
    await playTo(game, 14);
    assert.equal((await status(game)).scene, 'Menu');
    assert.deepEqual(game.errors, []);
    const frames = (await game.page.evaluate(() => window.farmDisplay.frames)) - framesBefore;
    const events = [];
    for (const line of game.lines) {
      const m = /^\[t=([0-9.]+)\] (scene|sfx|sfx-stop|anim|log) (.*)$/.exec(line);
      if (m && Number(m[1]) <= kUntil + tick) events.push({time: Number(m[1]), what: `${m[2]} ${m[3]}`});
    }
    return {events, frames};
  } finally {
    await context.close();
  }
}

describe('the game on displays of other rates', () => {
  let atSixty;
  before(async () => {
    atSixty = await visit(60);
  });

  test('at 60 Hz the visit shows what it should', () => {
    atSixty.events = atSixty.events.filter((e) => e.time <= kUntil);
    const seen = atSixty.events.map((e) => e.what);
    for (const what of ['scene Title', 'scene Menu', 'scene MiniGame3-2'])
      assert.ok(seen.includes(what), `${what} in ${seen.join(', ')}`);
    assert.equal(seen.filter((w) => w === 'log Nice' || w === 'log Nope').length, 3, 'every tap judged');
    assert.ok(seen.filter((w) => w === 'scene Menu').length === 2, 'back in the menu by the back key');
    assert.ok(atSixty.events.length > 20, seen.join(', '));
  });

  for (const hz of [144, 30]) {
    test(`at ${hz} Hz the same events come in the same order, each within a tick`, async () => {
      const other = await visit(hz);
      // The display did run at its rate: the three seconds after the back key took its frames
      // (and a few more where the menu's art was still being drawn, which holds the game clock:
      // more of them on a busy machine).
      const seconds = other.frames / hz;
      assert.ok(seconds > 2.7 && seconds < 4.5, `${other.frames} frames at ${hz} Hz in 3 s`);
      // Up to a tick past the end may hold what came just before it at 60 Hz.
      const n = atSixty.events.length;
      assert.ok(other.events.slice(n).every((e) => e.time > kUntil - tick), JSON.stringify(other.events.slice(n)));
      assert.deepEqual(other.events.slice(0, n).map((e) => e.what), atSixty.events.map((e) => e.what));
      other.events.slice(0, n).forEach((e, i) => {
        const late = Math.abs(e.time - atSixty.events[i].time);
        assert.ok(late <= tick + 1e-3, `${e.what} at ${e.time} s, at 60 Hz ${atSixty.events[i].time} s`);
      });
    });
  }
});
