// The browser test: the web release in Debian's Chromium on a phone-sized touch screen held
// sideways. It plays whack-a-rabbit to the win by touch, then checks what a phone does to a
// page: taking the network away, turning upright, hiding the page, losing the graphics,
// a second tab, a reload, a whole hand on the screen, the back gesture, no WebGL at all.
import assert from 'node:assert/strict';
import {cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {execFileSync} from 'node:child_process';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {GamePage, launchBrowser, phone, releaseDir, startServer, until} from './session.mjs';

const event = GamePage.event;
const shots = process.env.FARM_WEB_SHOTS || tmpdir();
let browser;

before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

function status(game) {
  return game.page.evaluate(() => JSON.parse(Module.ccall('farm_web_status', 'string', [], [])));
}

// Game seconds that pass in `ms` of real time.
async function gameTimeOver(game, ms) {
  const before = (await status(game)).time;
  await sleep(ms);
  return (await status(game)).time - before;
}

// A scene covers the screen with art; one of the page's pictures sits on a plain background.
function assertDrawn(look, what, {background = 0.9} = {}) {
  assert.ok(look.colours > 50 && look.commonest < background,
            `${what} looks blank: ${look.colours} colours, the commonest covers ${(look.commonest * 100).toFixed(0)}%`);
}

async function startToMenu(game) {
  const mark = game.mark();
  await game.tapOn(/(^|\/)StartButton$/);
  await game.waitFor(event('scene Menu'), {since: mark});
}

// Taps every bunny the game shows, again and again, until it leaves for the menu.
async function whackUntilWon(game, {timeout = 90000} = {}) {
  const mark = game.mark();
  const won = game.waitFor(event('scene Menu'), {since: mark, timeout});
  let over = false;
  won.then(() => (over = true), () => (over = true));
  let taps = 0;
  while (!over) {
    for (const bunny of await game.find(/Bunny\w+\(Clone\)/)) {
      await game.tap(bunny.x, bunny.y);
      taps++;
    }
    await sleep(100);
  }
  await won;
  return taps;
}

describe('the game on a phone', () => {
  let site, context;
  before(async () => {
    site = await startServer();
    context = await browser.newContext(phone);
  });
  after(async () => {
    await context?.close();
    await site?.close();
  });

  test('whack-a-rabbit is played by touch to the win and back to the menu', async () => {
    const game = await GamePage.open(context, site.url);
    await game.waitFor(event('scene Title'));
    await sleep(1000);  // the title's entrance
    assertDrawn(await game.look(join(shots, 'web-title.png')), 'the title');

    await startToMenu(game);
    await sleep(1500);  // the transition opens
    const mark = game.mark();
    await game.tapOn(/Play MiniGame9$/);
    await game.waitFor(event('scene MiniGame9'), {since: mark});
    await sleep(2500);  // the transition, and the first bunnies come up
    assertDrawn(await game.look(join(shots, 'web-whack.png')), 'the game');

    const taps = await whackUntilWon(game);
    assert.ok(game.count(event('sfx bonk'), mark) >= 26, 'a win takes more than 100 points, 4 a whack');
    assert.ok(taps >= 26);
    assert.deepEqual(game.errors, []);
    await game.page.close();
  });

  test('the first touch wakes the sound, and a hidden page is silent and still', async () => {
    const game = await GamePage.open(context, site.url);
    assert.equal(await game.page.evaluate(() => Module.audioContext), undefined, 'no audio before a gesture');
    await game.tap(10, 10);
    await game.page.waitForFunction(() => Module.audioContext && Module.audioContext.state === 'running');

    await setHidden(game, true);
    assert.equal((await status(game)).paused, true);
    await game.page.waitForFunction(() => Module.audioContext.state === 'suspended');
    assert.equal(await gameTimeOver(game, 500), 0, 'no game time passes while hidden');

    await setHidden(game, false);
    await game.tap(10, 10);
    await game.page.waitForFunction(() => Module.audioContext.state === 'running');
    assert.ok(await gameTimeOver(game, 500) > 0.2);
    await game.page.close();
  });

  test('held upright the game waits behind the turn-me picture, and goes on when turned back', async () => {
    const game = await GamePage.open(context, site.url);
    await game.page.setViewportSize({width: 412, height: 915});
    await game.page.waitForFunction(() => getComputedStyle(document.getElementById('turn')).display === 'flex');
    assert.equal((await status(game)).paused, true);
    assert.equal(await gameTimeOver(game, 400), 0);
    assertDrawn(await game.look(join(shots, 'web-turn-me.png')), 'the turn-me picture', {background: 0.97});

    await game.page.setViewportSize(phone.viewport);
    assert.ok(await gameTimeOver(game, 500) > 0.2);
    assert.equal(await game.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'none');
    await game.page.close();
  });

  test('opened upright, the first frame waits for the phone to be turned', async () => {
    const upright = await browser.newContext({...phone, viewport: {width: 412, height: 915}});
    const game = new GamePage(await upright.newPage());
    await game.page.goto(site.url);
    await game.waitFor(event('scene Title'));
    await sleep(500);
    assert.equal(game.count(/^first frame /), 0);
    await game.page.setViewportSize(phone.viewport);
    await game.waitFor(/^first frame /);
    // Framed for the sideways screen it now has.
    assert.deepEqual(await game.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]),
                     [phone.viewport.width * 2, phone.viewport.height * 2]);
    await upright.close();
  });

  test('lost graphics come back and the game goes on drawing', async () => {
    const game = await GamePage.open(context, site.url);
    const mark = game.mark();
    await game.page.evaluate(() => {
      const lose = document.getElementById('canvas').getContext('webgl').getExtension('WEBGL_lose_context');
      lose.loseContext();
      setTimeout(() => lose.restoreContext(), 300);
    });
    await game.waitFor(/graphics were lost/, {since: mark});
    await sleep(1500);
    assert.equal((await status(game)).paused, false);
    assert.ok(await gameTimeOver(game, 300) > 0.1);
    assertDrawn(await game.look(join(shots, 'web-restored.png')), 'the title after the graphics came back');
    await startToMenu(game);
    assert.deepEqual(game.errors, []);
    await game.page.close();
  });

  test('a second tab and a reload leave the first tab playing', async () => {
    const first = await GamePage.open(context, site.url);
    const second = await GamePage.open(context, site.url);
    await second.reload();
    await startToMenu(second);
    await second.page.close();
    assert.ok(await gameTimeOver(first, 500) > 0.2);
    await startToMenu(first);
    assert.deepEqual([...first.errors, ...second.errors], []);
    await first.page.close();
  });

  test('a desktop browser plays with the mouse', async () => {
    const desktop = await browser.newContext({viewport: {width: 1280, height: 720}});
    const game = await GamePage.open(desktop, site.url);
    await sleep(1000);
    const [start] = await game.find(/(^|\/)StartButton$/);
    const mark = game.mark();
    await game.page.mouse.click(start.x, start.y);
    await game.waitFor(event('scene Menu'), {since: mark});
    await desktop.close();
  });

  test('a whole hand on the screen does no more than taps would', async () => {
    const game = await GamePage.open(context, site.url);
    await sleep(1000);
    const [start] = await game.find(/(^|\/)StartButton$/);
    const fingers = [start, {x: 100, y: 100}, {x: 800, y: 60}, {x: 450, y: 380}, {x: 880, y: 380}];
    const mark = game.mark();
    const cdp = await context.newCDPSession(game.page);
    const points = fingers.map((f, id) => ({x: f.x, y: f.y, id}));
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: points});
    await sleep(100);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await game.waitFor(event('scene Menu'), {since: mark});
    await sleep(2500);
    assert.equal(game.count(event('scene Menu'), mark), 1, 'the start button was pressed once');
    assert.deepEqual(game.errors, []);
    assert.equal((await status(game)).paused, false);
    await game.page.close();
  });

  for (const [name, press] of [['the back gesture', (page) => page.goBack()],
                               ['Escape on a keyboard', (page) => page.keyboard.press('Escape')]]) {
    test(`${name} is the back key: from the menu to the title`, async () => {
      const game = await GamePage.open(context, site.url);
      await sleep(1000);
      await startToMenu(game);
      await sleep(1500);
      const mark = game.mark();
      await press(game.page);
      await game.waitFor(event('scene Title'), {since: mark});
      // Still the game's page, and the next back works the same.
      assert.equal(new URL(game.page.url()).origin, new URL(site.url).origin);
      await sleep(1000);
      await startToMenu(game);
      await game.page.close();
    });
  }

  test('the back gesture on the title leaves the game for the page before it', async () => {
    const page = await context.newPage();
    await page.goto('about:blank');
    const game = new GamePage(page);
    await game.load(site.url);
    await sleep(1000);  // the title lets a back go by in its first half second
    await page.goBack();
    await page.waitForURL('about:blank');
    await page.close();
  });

  test('a crash shows the try-again picture, and a tap starts the game again', async () => {
    const game = await GamePage.open(context, site.url);
    await game.page.evaluate(() => setTimeout(() => Module.abort('a test crash')));
    await game.page.waitForFunction(() => getComputedStyle(document.getElementById('broken')).display === 'flex');
    assertDrawn(await game.look(join(shots, 'web-broken.png')), 'the try-again picture', {background: 0.97});
    const mark = game.mark();
    await game.tap(450, 200);
    await game.waitFor(/^first frame /, {since: mark});
    await game.page.close();
  });
});

describe('offline and releases', () => {
  let copy, site, context;
  before(async () => {
    // A copy of the release, so that a new one can be made beside it.
    copy = await mkdtemp(join(tmpdir(), 'farm-release-'));
    await cp(releaseDir, copy, {recursive: true});
    site = await startServer(copy);
    context = await browser.newContext(phone);
  });
  after(async () => {
    await context?.close();
    await site?.close();
    await rm(copy, {recursive: true, force: true});
  });

  const cacheNames = (game) => game.page.evaluate(() => caches.keys());
  const releaseOf = (game) => game.page.evaluate(() => document.querySelector('meta[name=release]')?.content ?? null);
  const activeWorker = (game) =>
      game.page.evaluate(() => navigator.serviceWorker.ready.then((r) => r.active.scriptURL));

  test('a new release replaces the cached one once its pages are closed', async () => {
    const game = await GamePage.open(context, site.url);
    await activeWorker(game);
    const [oldCache] = await cacheNames(game);
    assert.match(oldCache, /^farm-/);

    // A new release: a changed page, listed again.
    const page = join(copy, 'index.html');
    await writeFile(page, (await readFile(page, 'utf8')).replace('</head>', '<meta name="release" content="next">\n</head>'));
    execFileSync('node', [join(import.meta.dirname, '../../app/web/release.mjs'),
                          join(import.meta.dirname, '../../app/web/sw.js'), copy]);
    // The page looks for it when put away (and at every start, which a busy software
    // renderer can hold up for a minute).
    await setHidden(game, true);
    await until(() => game.page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => !!r.waiting)),
                {what: 'a waiting new release'});
    await setHidden(game, false);
    await game.reload();  // a reload keeps the release: its page never quite closes
    const both = await cacheNames(game);
    assert.ok(both.length === 2 && both.includes(oldCache), `the new release fills its own cache: ${both}`);
    assert.equal(await releaseOf(game), null, 'the open page keeps its release');
    await game.page.close();

    const next = await GamePage.open(context, site.url);
    await until(async () => (await cacheNames(next)).length === 1, {what: 'the old cache deleted'});
    const [newCache] = await cacheNames(next);
    assert.notEqual(newCache, oldCache);
    await next.reload();
    assert.equal(await releaseOf(next), 'next');
    await next.page.close();
  });

  test('the page can be added to the home screen', async () => {
    const game = await GamePage.open(context, site.url);
    await activeWorker(game);
    const cdp = await context.newCDPSession(game.page);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    // A test browser's profile is always a private one; nothing else may stand in the way.
    assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito'), []);
    await game.page.close();
  });

  test('with the network gone after the first visit, the game still starts and plays', async () => {
    const game = await GamePage.open(context, site.url);
    await activeWorker(game);
    await site.close();
    site = null;
    await context.setOffline(true);
    await game.reload();
    await sleep(1000);
    assertDrawn(await game.look(join(shots, 'web-offline.png')), 'the title offline');
    await startToMenu(game);
    await game.page.close();
  });
});

describe('a browser without WebGL', () => {
  test('gets the sad-rabbit picture, not a blank page, and does not fetch the game', async () => {
    const site = await startServer();
    const context = await browser.newContext(phone);
    await context.addInitScript(() => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function(type, ...rest) {
        return /webgl/.test(type) ? null : getContext.call(this, type, ...rest);
      };
    });
    const page = await context.newPage();
    const fetched = [];
    page.on('request', (r) => fetched.push(new URL(r.url()).pathname));
    await page.goto(site.url);
    await page.waitForFunction(() => document.body.classList.contains('no-webgl'));
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('no-webgl')).display), 'flex');
    assertDrawn(await new GamePage(page).look(join(shots, 'web-no-webgl.png')), 'the no-WebGL picture', {background: 0.97});
    assert.ok(!fetched.includes('/farm.wasm'), 'the game is not downloaded for nothing');
    await context.close();
    await site.close();
  });
});

async function setHidden(game, hidden) {
  await game.page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});
    Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => (hidden ? 'hidden' : 'visible')});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}
