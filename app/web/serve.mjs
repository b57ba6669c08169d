// A small static server for a web release: node serve.mjs DIR [--host H] [--port P]
// (also imported by the browser test). Files are served with their right types (browsers
// compile .wasm while it streams in only when it comes as application/wasm), and with an
// ETag, so that the service worker's check for a new release costs a 304.
//
// It listens on this machine (127.0.0.1) unless given another --host, and serves regular
// files of the release folder only, to GET and HEAD (any other method is a 405): an address that does not decode is a 400, anything else
// that is not such a file (a folder, a link that leads out of the folder) a 404, and no request
// can end the server.
import {createReadStream, realpathSync, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {pathToFileURL} from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8',
};

export function serve(dir, {host = '127.0.0.1', port = 8000} = {}) {
  const root = realpathSync(resolve(dir));
  const server = createServer((request, response) => {
    try {
      respond(root, request, response);
    } catch {
      if (!response.headersSent) answer(response, 500);
      else response.destroy();
    }
  });
  // CONNECT never reaches the request handler: it is not allowed either.
  server.on('connect', (request, socket) => {
    socket.on('error', () => socket.destroy());
    socket.end('HTTP/1.1 405 Method Not Allowed\r\nAllow: GET, HEAD\r\n' +
               'Content-Length: 0\r\nConnection: close\r\n\r\n');
  });
  // Bytes that are not HTTP get their 400 from node and the connection is closed; nothing more.
  server.on('clientError', (error, socket) => {
    if (socket.writable) socket.end('HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n');
    else socket.destroy();
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => done(server));
  });
}

// The regular file of the release that a path names, with its stat; none when there is none.
// Links are followed only as far as they stay inside the release.
function releaseFile(root, path) {
  const inside = (file) => file === root || file.startsWith(root + sep);
  let file = normalize(join(root, path));
  if (!inside(file)) return null;
  try {
    file = realpathSync(file);
    if (!inside(file)) return null;
    let stat = statSync(file);
    if (stat.isDirectory()) {
      file = realpathSync(join(file, 'index.html'));
      if (!inside(file)) return null;
      stat = statSync(file);
    }
    return stat.isFile() ? {file, stat} : null;
  } catch {
    return null;
  }
}

function respond(root, request, response) {
  // A release is only read: nothing is posted, put or deleted, and no method echoes a request.
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    return answer(response, 405, {'Allow': 'GET, HEAD'});
  }
  let path;
  try {
    path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  } catch {
    return answer(response, 400);
  }
  if (path.includes('\0')) return answer(response, 400);
  const found = releaseFile(root, path);
  if (!found) return answer(response, 404);
  const {file, stat} = found;
  // An ETag of size and modification time to the millisecond: a release rebuilt within the
  // same second is still a new one (Last-Modified counts whole seconds).
  const tag = `"${stat.size}-${stat.mtimeMs}"`;
  const headers = {
    'Content-Type': types[extname(file)] || 'application/octet-stream',
    'ETag': tag,
    'Cache-Control': 'no-cache',
  };
  if (request.headers['if-none-match'] === tag) return answer(response, 304, headers);
  response.writeHead(200, {...headers, 'Content-Length': stat.size});
  if (request.method === 'HEAD') return response.end();
  // A file that goes away or cannot be read after its stat ends this answer, not the server.
  createReadStream(file).on('error', () => response.destroy()).pipe(response);
}

function answer(response, status, headers = {}) {
  response.writeHead(status, headers);
  response.end();
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 ? args[i + 1] : fallback;
  };
  const dir = args.find((a, i) => !a.startsWith('--') && !(i > 0 && args[i - 1].startsWith('--')));
  if (!dir) {
    console.error('usage: node serve.mjs DIR [--host H] [--port P]');
    process.exit(2);
  }
  const host = option('--host', '127.0.0.1');
  const port = Number(option('--port', '8000'));
  serve(dir, {host, port}).then((server) => {
    console.log(`serving ${dir} on http://${host}:${server.address().port}/`);
  }, (e) => {
    console.error(`cannot serve on ${host}:${port}: ${e.message}`);
    process.exit(1);
  });
}
