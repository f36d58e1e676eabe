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

// The box starts on a multiple of four texels of the frame, as the frame does on its page, so
// that the smaller levels of the page average the same texels together as before.
const FRAME_ALIGNMENT = 4;

// Cut so, the sprite keeps its frame, its size and its pivot, and the page holds only what shows;
// the rest of the frame is left undrawn.
function trimmedInFrame(bitmap, pivot) {
  const visible = bitmap.visibleBox(TRIM_MARGIN);
  const [x, y] = [visible.x, visible.y].map((at) => at - (at % FRAME_ALIGNMENT));
  const [right, bottom] = [visible.x + visible.width, visible.y + visible.height];
  const box = { x, y, width: right - x, height: bottom - y };
  if (box.width === bitmap.width && box.height === bitmap.height) return { bitmap, pivot };
  const frame = [bitmap.width, bitmap.height, box.x, box.y];
  return { bitmap: bitmap.crop(box), pivot, frame };
}

const TRIMS = { picture: trimmed, frame: trimmedInFrame };

// The stored form is a line of JSON followed by the deflated pixels.
async function draw(sprite) {
  const image = await renderSvg(sprite.svg, sprite.scale).catch((cause) => {
    throw new Error(`${sprite.name}: ${cause.message}`, { cause });
  });
  const whole = Bitmap.fromPremultiplied(image.width, image.height, image.pixels);
  const { bitmap, pivot, frame } = sprite.trim
    ? TRIMS[sprite.trim](whole, sprite.pivot)
    : { bitmap: whole, pivot: sprite.pivot };
  bitmap.bleedColour();
  const { width, height } = bitmap;
  const facts = { width, height, pivot, frame, opaque: bitmap.isOpaque() };
  const pixels = zlib.deflateSync(bitmap.pixels, { level: 1 });
  return Buffer.concat([Buffer.from(`${JSON.stringify(facts)}\n`), pixels]);
}

/**
 * The sprite with its `width` and `height` in texels, `opaque`, and `bitmap()` for its pixels; a
 * sprite cut within its frame has `frame` [width, height, left, top] in texels too.
 */
export async function rasterise(sprite) {
  const stored = await cached([rasterVersion, sprite.svg, `${sprite.trim}`], () => draw(sprite));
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
