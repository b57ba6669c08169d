// The web release's server (app/web/serve.mjs) against a hostile peer: addresses that do not
// decode, a folder whose index.html is a folder, symbolic links out of the release, requests
// that are not HTTP at all, methods other than reading. Each gets its answer and the server
// keeps serving: a good request afterwards is answered. Needs no browser and no web build (scripts/test runs it too).
import assert from 'node:assert/strict';
import {mkdir, mkdtemp, rm, symlink, writeFile} from 'node:fs/promises';
import {spawn} from 'node:child_process';
import {once} from 'node:events';
import {connect} from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

let base, server, port, printed;

before(async () => {
  base = await mkdtemp(join(tmpdir(), 'farm-serve-'));
  const release = join(base, 'release');
  await mkdir(join(release, 'folder', 'index.html'), {recursive: true});
  await mkdir(join(release, 'game'), {recursive: true});
  await writeFile(join(release, 'index.html'), '<!doctype html><title>farm</title>');
  await writeFile(join(release, 'game', 'index.html'), 'the game');
  await writeFile(join(base, 'secret.txt'), 'outside the release');
  await mkdir(join(base, 'outside'));
  await writeFile(join(base, 'outside', 'index.html'), 'outside the release too');
  await symlink(join(base, 'secret.txt'), join(release, 'secret.txt'));
  await symlink('/etc/passwd', join(release, 'passwd'));
  await symlink(join(base, 'outside'), join(release, 'outside'));
  await symlink(join(release, 'game', 'index.html'), join(release, 'inside.html'));  // stays inside
  // A process of its own, as scripts/play --web runs it: a request that throws would end it.
  server = spawn(process.execPath, [new URL('../../app/web/serve.mjs', import.meta.url).pathname, release,
                                    '--port', '0'],
                 {stdio: ['ignore', 'pipe', 'inherit']});
  const [line] = await once(server.stdout, 'data');
  printed = String(line);
  port = Number(/:(\d+)\//.exec(printed)[1]);
});

after(async () => {
  server?.kill();
  await rm(base, {recursive: true, force: true});
});

// Sends raw bytes (nothing re-encodes the path on the way) and reads the status line.
function raw(request) {
  return new Promise((done, fail) => {
    const socket = connect(port, '127.0.0.1');
    let reply = '';
    socket.on('data', (chunk) => (reply += chunk));
    socket.on('end', () => done(reply));
    socket.on('close', () => done(reply));
    socket.on('error', fail);
    socket.write(request);
  });
}
const get = (path) => raw(`GET ${path} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n`);
const statusOf = (reply) => Number(reply.split(' ')[1]);

test('addresses that do not decode are a bad request', async () => {
  for (const path of ['/%', '/%zz', '/%E0%A4%A', '/game/%', '/%C0%AF']) {
    assert.equal(statusOf(await get(path)), 400, path);
  }
});

test('a folder whose index.html is a folder is not found', async () => {
  assert.equal(statusOf(await get('/folder/')), 404);
  assert.equal(statusOf(await get('/folder/index.html')), 404);
});

test('no symbolic link reaches out of the release folder', async () => {
  for (const path of ['/secret.txt', '/passwd', '/outside/', '/outside/index.html']) {
    const reply = await get(path);
    assert.equal(statusOf(reply), 404, path);
    assert.ok(!reply.includes('outside the release') && !reply.includes('root:'), path);
  }
  const inside = await get('/inside.html');
  assert.equal(statusOf(inside), 200, 'a link that stays inside is served');
  assert.ok(inside.endsWith('the game'));
});

test('the way out through dots or a NUL byte is refused', async () => {
  for (const path of ['/../secret.txt', '/%2e%2e/secret.txt', '/game/%2e%2e/%2e%2e/secret.txt', '/a%00b']) {
    const status = statusOf(await get(path));
    assert.ok(status === 400 || status === 403 || status === 404, `${path}: ${status}`);
  }
});

test('only GET and HEAD read a file: any other method is not allowed, and says which are', async () => {
  for (const method of ['POST', 'PUT', 'DELETE', 'TRACE', 'OPTIONS', 'PATCH', 'CONNECT', 'PROPFIND']) {
    const target = method === 'CONNECT' ? 'x:80' : '/';
    const reply = await raw(`${method} ${target} HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n` +
                            'Connection: close\r\n\r\n');
    assert.equal(statusOf(reply), 405, method);
    assert.match(reply, /\r\nallow: GET, HEAD\r\n/i, method);
    assert.ok(!reply.includes('<title>farm</title>'), `${method}: no file`);
  }
  const head = await raw('HEAD / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n');
  assert.equal(statusOf(head), 200);
  assert.ok(!head.includes('<title>farm</title>'), 'HEAD: the headers alone');
  assert.equal(statusOf(await get('/')), 200);
});

test('after all of it, and after bytes that are not HTTP, the server still serves', async () => {
  await raw('\x16\x03\x01\x00\xa5garbage\r\n\r\n');
  await raw(`GET http://[::1 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n`);
  for (const path of ['/%', '/folder/', '/passwd']) await get(path);
  const reply = await get('/');
  assert.equal(statusOf(reply), 200);
  assert.ok(reply.includes('<title>farm</title>'));
  assert.equal(statusOf(await get('/game/')), 200);
});

test('it listens on this machine only unless asked otherwise', () => {
  assert.match(printed, /on http:\/\/127\.0\.0\.1:\d+\//);
  assert.equal(server.exitCode, null, 'still running');
});
