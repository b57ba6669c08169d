// The grown-ups' corner of the web page, by touch: the padlock held with one finger, the sum
// read off the game's trace and typed on the pad, the parents' card's settings kept in the
// page's local storage across a reload, and no advert card unless the address asks for one.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {GamePage, launchBrowser, phone, startServer} from './session.mjs';

const event = GamePage.event;
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const kept = (game) => game.page.evaluate(() => localStorage.getItem('farm-minigames/settings'));

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

async function startToMenu(game) {
  const mark = game.mark();
  await game.tapOn(/(^|\/)StartButton$/);
  await game.waitFor(event('scene Menu'), {since: mark});
  await sleep(1200);  // the overlay has opened
}

// One finger alone on the padlock for a little over its three seconds, then the sum typed.
async function openParentsCard(game, cdp) {
  const [lock] = await game.find(/(^|\/)ProfileButton$/);
  assert.ok(lock, 'the padlock is there to hold');
  const mark = game.mark();
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: lock.x, y: lock.y, id: 1}]});
  const asked = await game.waitFor(/ ui grown-ups card \d+ \+ \d+$/, {since: mark, timeout: 6000});
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  const [, a, b] = / (\d+) \+ (\d+)$/.exec(asked);
  await sleep(500);
  for (const digit of String(Number(a) + Number(b))) await game.tapOn(new RegExp(`/Key${digit}$`));
  await game.tapOn(/\/KeyDone$/);
  await game.waitFor(event("ui parents' card: open"), {since: mark});
  await sleep(500);
}

describe("the grown-ups' corner of the page", () => {
  let site, context;
  before(async () => {
    site = await startServer();
    context = await browser.newContext(phone);
  });
  after(async () => {
    await context?.close();
    await site?.close();
  });

  test("the parents' card's choices are kept in local storage across a reload", async () => {
    const game = await GamePage.open(context, site.url);
    const cdp = await context.newCDPSession(game.page);
    await startToMenu(game);
    await openParentsCard(game, cdp);
    let mark = game.mark();
    await game.tapOn(/\/SoundsSwitch$/);
    await game.waitFor(event("ui parents' card: sound effects off"), {since: mark});
    await game.tapOn(/\/Limit2$/);
    await game.waitFor(event("ui parents' card: play time 20 min"), {since: mark});
    assert.match(await kept(game), /^sound_effects = off\nmusic = on\nmusic_volume = 60\nplay_limit = 20\n$/);

    await game.reload();
    assert.equal(game.count(/ log settings:/), 0, 'the kept text read without a complaint');
    await startToMenu(game);
    await openParentsCard(game, cdp);
    mark = game.mark();
    await game.tapOn(/\/SoundsSwitch$/);
    await game.waitFor(event("ui parents' card: sound effects on"), {since: mark});
    assert.match(await kept(game), /^sound_effects = on\n.*play_limit = 20\n$/s, 'the limit held over the reload');
    assert.deepEqual(game.errors, []);
  });

  test('no advert card unless the address asks for one', async () => {
    const plain = await GamePage.open(context, site.url);
    await plain.waitFor(
        event('log Ads initialization failed: NOT_INITIALIZED - no advertising network is linked to this build'));
    const asked = await GamePage.open(context, site.url + '?ads=local');
    await asked.waitFor(event('log Ads initialization complete.'));
  });
});
