// Draws a contact sheet of the sprites whose names start with a prefix:
//   node tools/assets/preview.mjs PREFIX OUT.png [--cell PIXELS] [--background COLOUR]
// With --from FOLDER, of another folder of content than art (avatars, offers).
import { parseArgs } from 'node:util';
import { writeFile } from './files.mjs';
import { installPackages } from './packages.mjs';
import { findSprites } from './sprites.mjs';

const SHEET_WIDTH = 1920;
const MARGIN = 8;
const CAPTION_SIZE = 13;

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: { cell: { type: 'string' }, background: { type: 'string' }, from: { type: 'string' } },
});
const [prefix, out] = positionals;
if (!out) {
  console.error('usage: preview.mjs PREFIX OUT.png [--cell PIXELS] [--background COLOUR]');
  process.exit(2);
}

installPackages();
const { rasteriseAll, renderSvg } = await import('./raster.mjs');
const sprites = await rasteriseAll(await findSprites({ from: values.from ?? 'art', prefix }));
if (sprites.length === 0) {
  console.error(`no sprite's name starts with "${prefix}"`);
  process.exit(1);
}

const columns = values.cell
  ? Math.floor(SHEET_WIDTH / Number(values.cell))
  : Math.ceil(Math.sqrt(sprites.length * 1.6));
const cell = Math.floor(SHEET_WIDTH / columns);
const rowHeight = cell + CAPTION_SIZE;

async function drawCell(sprite, index) {
  const centreX = ((index % columns) + 0.5) * cell;
  const top = Math.floor(index / columns) * rowHeight;
  const zoom = Math.min(1, (cell - 2 * MARGIN) / Math.max(sprite.width, sprite.height));
  const [width, height] = [sprite.width * zoom, sprite.height * zoom];
  const png = (await sprite.bitmap().toPng()).toString('base64');
  const caption = sprite.name.slice(sprite.name.lastIndexOf('/', prefix.length) + 1);
  return `<image x="${centreX - width / 2}" y="${top + (cell - height) / 2}" width="${width}"
      height="${height}" href="data:image/png;base64,${png}"/>
    <text x="${centreX}" y="${top + cell + CAPTION_SIZE / 2}" font-size="${CAPTION_SIZE}"
      text-anchor="middle" fill="#fff">${caption}</text>`;
}

const cells = await Promise.all(sprites.map(drawCell));
const sheet = await renderSvg(`<svg xmlns="http://www.w3.org/2000/svg" width="${SHEET_WIDTH}"
    height="${Math.ceil(sprites.length / columns) * rowHeight}">
  <rect width="100%" height="100%" fill="${values.background ?? '#5f8794'}"/>${cells.join('')}
</svg>`);
writeFile(out, sheet.asPng());
console.log(`${out}: ${sprites.length} sprites`);
