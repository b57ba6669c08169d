// Packs the art's SVG sources for the web, one SVG picture per atlas page:
//   node packart.mjs ATLAS_TXT INPUTS_LIST OUT_DIR
//
// ATLAS_TXT is the asset build's index (platform/Atlas.h), INPUTS_LIST its list of sprites
// ("name svgPath pngPath" a line). For each page "atlas-GROUP.png" of the index this writes
// OUT_DIR/atlas-GROUP.svg: the page as the index lays it out, each sprite's own SVG nested at
// its rectangle, so that the browser draws a whole page from one picture at whatever scale
// the screen wants (platform/backend/web/WebArt.js). Its root element lists the rectangles
// ("x y w h" comma-separated, data-sprites), whose edges the browser stretches into the
// padding between them, as the packer does with its PNG pages. Pages of earlier builds that
// the index no longer names are removed, and so are PNG pages (the release once shipped
// those), so that the release holds only what the game asks for.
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
// the indentation. Only whitespace between tags and runs of it go, so no shape changes.
function shrink(svg) {
  return svg.replace(/<!--[\s\S]*?-->/g, '')
      .replace(/<\?xml[^>]*\?>/g, '')
      .replace(/\sdata-atlas-[a-z]+="[^"]*"/g, '')
      .replace(/>\s+</g, '><')
      .replace(/\s+/g, ' ')
      .trim();
}

// One sprite's SVG as an element of its page: its root placed and sized at its rectangle,
// stretched onto it as rsvg-convert's zoom does, and its ids made its own within the page.
function nest(svg, prefix, [x, y, w, h], path) {
  const ids = [...svg.matchAll(/\sid="([^"]+)"/g)].map((m) => m[1]);
  for (const id of ids) {
    svg = svg.replaceAll(`id="${id}"`, `id="${prefix}${id}"`)
              .replaceAll(`url(#${id})`, `url(#${prefix}${id})`)
              .replaceAll(`href="#${id}"`, `href="#${prefix}${id}"`);
  }
  const root = svg.match(/^<svg\b[^>]*>/);
  if (!root) fail(`${path}: no <svg> root element`);
  let tag = root[0];
  const size = (name) => tag.match(new RegExp(`\\s${name}="([0-9.]+)(px)?"`))?.[1];
  const [designW, designH] = [size('width'), size('height')];
  if (!/\sviewBox=/.test(tag)) {
    if (!designW || !designH) fail(`${path}: the <svg> element needs a width and a height`);
    tag = tag.replace(/^<svg\b/, `<svg viewBox="0 0 ${designW} ${designH}"`);
  }
  tag = tag.replace(/\s(width|height|x|y|preserveAspectRatio|xmlns(:\w+)?)="[^"]*"/g, '')
            .replace(/^<svg\b/, `<svg x="${x}" y="${y}" width="${w}" height="${h}" preserveAspectRatio="none"`);
  return tag + svg.slice(root[0].length);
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
  const [, width, height] = line.split(/\s+/).map(Number);
  return {file: file.replace(/\.png$/, '.svg'), width, height, sprites: [], rects: []};
});
for (const line of lines.slice(1 + pageCount)) {
  const [name, page, x, y, w, h] = line.split(/\s+/);
  const svg = svgOf.get(name);
  if (!svg) fail(`${name} is in ${atlasTxt} but not in ${inputsList}`);
  if (!pages[Number(page)]) fail(`${name}: page ${page} is not in ${atlasTxt}`);
  const target = pages[Number(page)];
  const rect = [x, y, w, h].map(Number);
  target.sprites.push(nest(shrink(readFileSync(svg, 'utf8')), `s${target.sprites.length}-`, rect, svg));
  target.rects.push(rect.join(' '));
}

const current = new Set(pages.map((page) => page.file));
for (const name of readdirSync(outDir)) {
  if (/^atlas[^/]*\.(svg|json|png)$/.test(name) && !current.has(name)) rmSync(join(outDir, name));
}
let bytes = 0;
for (const page of pages) {
  const text = `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
               `width="${page.width}" height="${page.height}" viewBox="0 0 ${page.width} ${page.height}" ` +
               `data-sprites="${page.rects.join(',')}">${page.sprites.join('')}</svg>\n`;
  writeFileSync(join(outDir, page.file), text);
  bytes += text.length;
}
console.log(`packart: ${lines.length - 1 - pageCount} sprites on ${pages.length} pages, ${(bytes / 1024).toFixed(0)} KB`);
