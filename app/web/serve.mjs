// A small static server for a web release: node serve.mjs DIR [--host H] [--port P]
// (also imported by the browser test). Files are served with their right types (browsers
// compile .wasm while it streams in only when it comes as application/wasm), and with an
// ETag, so that the service worker's check for a new release costs a 304.
import {createReadStream, statSync} from 'node:fs';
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
  const root = resolve(dir);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    let file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) return answer(response, 403);
    let stat;
    try {
      stat = statSync(file);
      if (stat.isDirectory()) stat = statSync(file = join(file, 'index.html'));
    } catch {
      return answer(response, 404);
    }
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
    createReadStream(file).pipe(response);
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => done(server));
  });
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
  serve(dir, {host, port}).then(() => console.log(`serving ${dir} on http://${host}:${port}/`), (e) => {
    console.error(`cannot serve on ${host}:${port}: ${e.message}`);
    process.exit(1);
  });
}
