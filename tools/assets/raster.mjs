// Turns SVG into pixels.
import zlib from 'node:zlib';
import { renderAsync } from '@resvg/resvg-js';
import { Bitmap } from './bitmap.mjs';
import { cached } from './cache.mjs';
import { hashOfSources } from './files.mjs';
import { fontFamily, fontFile } from './font.mjs';

const TRIM_MARGIN = 2;

/** Changes whenever the same SVG might give other pixels. */
export const rasterVersion = hashOfSources([
  'package-lock.json',
  'tools/assets/bitmap.mjs',
  'tools/assets/raster.mjs',
]);

export function renderSvg(svg, scale = 1) {
  const fontFiles = svg.includes('<text') ? [fontFile] : [];
  return renderAsync(svg, {
    fitTo: { mode: 'zoom', value: scale },
    font: { loadSystemFonts: false, fontFiles, defaultFontFamily: fontFamily },
  });
}

// Cutting the clear margins away must leave the pivot on the same point of the drawing.
function trimmed(bitmap, [pivotX, pivotY]) {
  const box = bitmap.visibleBox(TRIM_MARGIN);
  const below = bitmap.height - box.y - box.height;
  const pivot = [
    (pivotX * bitmap.width - box.x) / box.width,
    (pivotY * bitmap.height - below) / box.height,
  ];
  return { bitmap: bitmap.crop(box), pivot };
}

// The stored form is a line of JSON followed by the deflated pixels.
async function draw(sprite) {
  const image = await renderSvg(sprite.svg, sprite.scale).catch((cause) => {
    throw new Error(`${sprite.name}: ${cause.message}`, { cause });
  });
  const whole = Bitmap.fromPremultiplied(image.width, image.height, image.pixels);
  const { bitmap, pivot } = sprite.trim
    ? trimmed(whole, sprite.pivot)
    : { bitmap: whole, pivot: sprite.pivot };
  bitmap.bleedColour();
  const facts = { width: bitmap.width, height: bitmap.height, pivot, opaque: bitmap.isOpaque() };
  const pixels = zlib.deflateSync(bitmap.pixels, { level: 1 });
  return Buffer.concat([Buffer.from(`${JSON.stringify(facts)}\n`), pixels]);
}

/** The sprite with its `width` and `height` in texels, `opaque`, and `bitmap()` for its pixels. */
export async function rasterise(sprite) {
  const stored = await cached([rasterVersion, sprite.svg], () => draw(sprite));
  const lineEnd = stored.indexOf('\n');
  const facts = JSON.parse(stored.subarray(0, lineEnd));
  const bitmap = () =>
    new Bitmap(facts.width, facts.height, zlib.inflateSync(stored.subarray(lineEnd + 1)));
  return { ...sprite, ...facts, bitmap };
}

/** Rasterises a few at a time, which bounds the memory that undelivered pictures take. */
export async function rasteriseAll(sprites) {
  const BATCH = 16;
  const done = [];
  for (let first = 0; first < sprites.length; first += BATCH) {
    done.push(...(await Promise.all(sprites.slice(first, first + BATCH).map(rasterise))));
  }
  return done;
}
