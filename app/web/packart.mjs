// Packs the art's SVG sources for the web, one file per atlas page:
//   node packart.mjs ATLAS_TXT INPUTS_LIST OUT_DIR
//
// ATLAS_TXT is the asset build's index (platform/Atlas.h), INPUTS_LIST its list of sprites
// ("name svgPath pngPath" a line). For each page "atlas-GROUP.png" of the index this writes
// OUT_DIR/atlas-GROUP.json, a JSON array of [x, y, w, h, svgText], one entry per sprite, in
// the page's own pixels: the browser draws each SVG into that rectangle, times the scale the
// screen needs (platform/backend/web/WebArt.js), so the page it makes has the index's layout.
// Packs of earlier builds that the index no longer names are removed, and so are PNG pages
// (the release once shipped those), so that the release holds only what the game asks for.
import {readdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

const [atlasTxt, inputsList, outDir] = process.argv.slice(2);
if (!atlasTxt || !inputsList || !outDir) {
  console.error('usage: node packart.mjs ATLAS_TXT INPUTS_LIST OUT_DIR');
  process.exit(2);
}

function fail(message) {
  console.error(`packart: error: ${message}`);
  process.exit(1);
}

// What a browser does not need to draw the picture: comments, the packer's own attributes,
// the indentation. Only whitespace between tags goes, so no text or attribute changes.
function shrink(svg) {
  return svg.replace(/<!--[\s\S]*?-->/g, '')
      .replace(/<\?xml[^>]*\?>/g, '')
      .replace(/\sdata-atlas-[a-z]+="[^"]*"/g, '')
      .replace(/>\s+</g, '><')
      .replace(/\s+/g, ' ')
      .trim();
}

const svgOf = new Map();
for (const line of readFileSync(inputsList, 'utf8').split('\n')) {
  const [name, svg] = line.trim().split(/\s+/);
  if (name && svg) svgOf.set(name, svg);
}

const lines = readFileSync(atlasTxt, 'utf8').split('\n').filter((l) => l.trim());
const [magic, , pageCountText] = lines[0].split(/\s+/);
const pageCount = Number(pageCountText);
if (magic !== 'atlas' || !(pageCount > 0)) fail(`${atlasTxt}: not an atlas index`);
const pages = lines.slice(1, 1 + pageCount).map((line) => {
  const [file] = line.split(/\s+/);
  if (!/^atlas[^/]*\.png$/.test(file)) fail(`${atlasTxt}: odd page name ${file}`);
  return {file: file.replace(/\.png$/, '.json'), sprites: []};
});
for (const line of lines.slice(1 + pageCount)) {
  const [name, page, x, y, w, h] = line.split(/\s+/);
  const svg = svgOf.get(name);
  if (!svg) fail(`${name} is in ${atlasTxt} but not in ${inputsList}`);
  if (!pages[Number(page)]) fail(`${name}: page ${page} is not in ${atlasTxt}`);
  pages[Number(page)].sprites.push([Number(x), Number(y), Number(w), Number(h), shrink(readFileSync(svg, 'utf8'))]);
}

const current = new Set(pages.map((page) => page.file));
for (const name of readdirSync(outDir)) {
  if (/^atlas[^/]*\.(json|png)$/.test(name) && !current.has(name)) rmSync(join(outDir, name));
}
let bytes = 0;
for (const page of pages) {
  const text = JSON.stringify(page.sprites);
  writeFileSync(join(outDir, page.file), text);
  bytes += text.length;
}
console.log(`packart: ${lines.length - 1 - pageCount} sprites on ${pages.length} pages, ${(bytes / 1024).toFixed(0)} KB`);
