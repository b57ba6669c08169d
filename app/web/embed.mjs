// Writes the files the game reads at start into a C++ source, so that they come inside the
// wasm (no file system in the page, no download of their own):
//   node embed.mjs OUT.cpp ATLAS_INDEX SOUND_RECIPE...
// The source defines farm::WebGameFiles() (see WebGameFiles.h): the atlas index, then every
// sound recipe under its name (the file's name without ".sfx"), every piece of music under
// "music:" and its name (the file's name without ".music").
import {readFileSync, writeFileSync} from 'node:fs';
import {basename} from 'node:path';

const [out, atlas, ...recipes] = process.argv.slice(2);
if (!out || !atlas) {
  console.error('usage: node embed.mjs OUT.cpp ATLAS_INDEX SOUND_RECIPE...');
  process.exit(2);
}

// A C++ string_view literal: printable ASCII as it is, every other byte (and what could end
// a trigraph) as a three-digit octal escape; a line of the file is a line of the source.
function literal(bytes) {
  const lines = [];
  let line = '';
  for (const byte of bytes) {
    const c = String.fromCharCode(byte);
    if (byte === 0x22 || byte === 0x5c) line += '\\' + c;
    else if (byte >= 0x20 && byte < 0x7f && c !== '?') line += c;
    else if (byte === 0x0a) line += '\\n';
    else line += '\\' + byte.toString(8).padStart(3, '0');
    if (byte === 0x0a || line.length > 100) {
      lines.push(`"${line}"`);
      line = '';
    }
  }
  if (line || !lines.length) lines.push(`"${line}"`);
  return lines.join('\n        ') + 'sv';
}

const entries = [{name: 'atlas', path: atlas},
                 ...recipes.sort().map((path) => ({
                   name: path.endsWith('.music') ? 'music:' + basename(path, '.music') : basename(path, '.sfx'),
                   path,
                 }))];
// A recipe's comments (from '#' to the end of the line, as the synthesizer reads them) are for a
// reader of the file, not the game: they are left out, with the spaces they leave at the ends of
// lines, every line kept so that a recipe's errors name the same lines.
function withoutComments(text) {
  const lines = text.toString('latin1').split('\n');
  const kept = lines.map((line) => {
    const hash = line.indexOf('#');
    return (hash < 0 ? line : line.slice(0, hash)).replace(/\s+$/, '');
  });
  return Buffer.from(kept.join('\n'), 'latin1');
}
const body = entries.map(({name, path}) => {
  const text = name === 'atlas' ? readFileSync(path) : withoutComments(readFileSync(path));
  return `    {${literal(Buffer.from(name))},\n        ${literal(text)}},`;
});
writeFileSync(out, `// Made by app/web/embed.mjs from the game's files; do not edit.
#include "WebGameFiles.h"

namespace farm {

using namespace std::literals;

namespace {
constexpr GameFile kFiles[] = {
${body.join('\n')}
};
}  // namespace

std::span<const GameFile> WebGameFiles() {
    return kFiles;
}

}  // namespace farm
`);
