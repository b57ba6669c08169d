// The browser test's tools: the release served on loopback, Debian's Chromium driven by
// playwright-core in a touch-enabled phone held sideways, and a page wrapper that reads the
// game's trace from the console and taps where the game says things are.
import {existsSync} from 'node:fs';
import {createRequire} from 'node:module';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {serve} from '../../app/web/serve.mjs';
import {colourSpread, decodePng} from './png.mjs';

const require = createRequire(import.meta.url);
const {chromium} = require('playwright-core');  // found through NODE_PATH (scripts/test-web)

const root = join(dirname(fileURLToPath(import.meta.url)), '../..');
export const releaseDir = process.env.FARM_WEB_RELEASE || join(root, 'build-web/release');
// The same game drawing the build's PNG pages, and those pages as the asset build wrote them.
export const pngReleaseDir = join(releaseDir, '../release-png');
export const assetsDir = join(releaseDir, '../assets');
// A middling Android phone on its side.
export const phone = {viewport: {width: 915, height: 412}, deviceScaleFactor: 2, hasTouch: true, isMobile: true};

export async function startServer(dir = releaseDir) {
  const server = await serve(dir, {host: '127.0.0.1', port: 0});
  return {server, url: `http://127.0.0.1:${server.address().port}/`, close: () => closeServer(server)};
}

function closeServer(server) {
  server.closeAllConnections();
  return new Promise((done) => server.close(done));
}

export function launchBrowser(extraArgs = []) {
  const executablePath = ['/usr/lib/chromium/chromium', '/usr/bin/chromium'].find((p) => existsSync(p));
  // Chromium's sandbox cannot start as root (CI runs as root).
  const args = process.getuid?.() === 0 ? ['--no-sandbox', ...extraArgs] : extraArgs;
  return chromium.launch({executablePath, args, headless: true});
}

// Polls until `check` (which may be async) gives a truthy value, and returns it.
export async function until(check, {timeout = 20000, every = 100, what = 'the condition'} = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`${what} did not come true within ${timeout} ms`);
    await new Promise((done) => setTimeout(done, every));
  }
}

export class GamePage {
  constructor(page) {
    this.page = page;
    this.lines = [];
    this.errors = [];
    this.waiters = [];
    page.on('console', (message) => this.hear(message.text()));
    page.on('pageerror', (error) => this.errors.push(String(error)));
  }

  static async open(context, url) {
    const game = new GamePage(await context.newPage());
    await game.load(url);
    return game;
  }

  // Loads (or reloads) the page and waits for the game's first frame.
  async load(url) {
    const mark = this.mark();
    await this.page.goto(url);
    await this.waitFor(/^first frame /, {since: mark});
  }

  async reload() {
    const mark = this.mark();
    await this.page.reload();
    await this.waitFor(/^first frame /, {since: mark});
  }

  hear(line) {
    this.lines.push(line);
    for (const waiter of [...this.waiters]) waiter(line, this.lines.length - 1);
  }

  mark() {
    return this.lines.length;
  }

  // A trace event, "[t=1.250] scene Menu" without its time: traceEvent('scene Menu').
  static event(text) {
    return new RegExp('^\\[t=[0-9.]+\\] ' + text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&') + '$');
  }

  // The first console line since `since` that matches; fails after `timeout` ms.
  waitFor(pattern, {since = 0, timeout = 20000} = {}) {
    const found = this.lines.findIndex((line, i) => i >= since && pattern.test(line));
    if (found >= 0) return Promise.resolve(this.lines[found]);
    return new Promise((done, fail) => {
      const waiter = (line, i) => {
        if (i < since || !pattern.test(line)) return;
        cleanUp();
        done(line);
      };
      const timer = setTimeout(() => {
        cleanUp();
        fail(new Error(`no console line like ${pattern} within ${timeout} ms; the last ones:\n` +
                       this.lines.slice(-15).join('\n')));
      }, timeout);
      const cleanUp = () => {
        clearTimeout(timer);
        this.waiters.splice(this.waiters.indexOf(waiter), 1);
      };
      this.waiters.push(waiter);
    });
  }

  count(pattern, since = 0) {
    return this.lines.slice(since).filter((line) => pattern.test(line)).length;
  }

  // What a tap would press, all over the screen, in CSS pixels (see app/web/TargetProbe.h).
  targets() {
    return this.page.evaluate(() => JSON.parse(Module.ccall('farm_web_targets', 'string', ['number'], [8])));
  }

  async find(pathPattern) {
    return (await this.targets()).filter((t) => pathPattern.test(t.path));
  }

  tap(x, y) {
    return this.page.touchscreen.tap(x, y);
  }

  // Taps the first pressable thing whose path matches, as soon as there is one (a scene may
  // open behind its transition for a moment, as a player would wait for it); fails when none
  // comes within `timeout` ms.
  async tapOn(pathPattern, {timeout = 5000} = {}) {
    let target;
    try {
      target = await until(async () => (await this.find(pathPattern))[0],
                           {timeout, every: 50, what: `something like ${pathPattern} to tap`});
    } catch (error) {
      throw new Error(`${error.message}; there are: ${(await this.targets()).map((t) => t.path).join(', ')}`);
    }
    await this.tap(target.x, target.y);
    return target;
  }

  // The page as the player sees it, with how varied its colours are.
  async look(path) {
    const png = await this.page.screenshot(path ? {path} : {});
    return colourSpread(decodePng(png));
  }
}
