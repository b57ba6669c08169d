// Writes a release's service worker: node release.mjs TEMPLATE RELEASE_DIR
//
// The worker's template gets the list of every file in the release folder and a release
// name made from their contents, so that any change to any file is a new release with a
// cache of its own, and an unchanged rebuild is the same release.
import {createHash} from 'node:crypto';
import {readdirSync, readFileSync, statSync, writeFileSync} from 'node:fs';
import {join, relative, sep} from 'node:path';

const [template, releaseDir] = process.argv.slice(2);
if (!template || !releaseDir) {
  console.error('usage: node release.mjs TEMPLATE RELEASE_DIR');
  process.exit(2);
}
const worker = 'sw.js';

function filesUnder(dir) {
  return readdirSync(dir).sort().flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

const files = filesUnder(releaseDir)
                  .map((path) => relative(releaseDir, path).split(sep).join('/'))
                  .filter((name) => name !== worker);
const hash = createHash('sha256');
for (const name of files) hash.update(name + '\0').update(readFileSync(join(releaseDir, name)));
const release = hash.digest('hex').slice(0, 16);

const text = readFileSync(template, 'utf8')
                 .replace('@RELEASE@', release)
                 .replace('@FILES@', JSON.stringify(files, null, 2));
writeFileSync(join(releaseDir, worker), text);
console.log(`release ${release}: ${files.length} files`);
