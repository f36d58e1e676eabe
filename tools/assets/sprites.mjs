// Finds the sprites under content/art: SVG files, and what the generators beside them draw.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { contentRoot, listFiles } from './files.mjs';

const LIBRARY_FOLDER = 'lib/';

function numbersOf(root, attribute, fallback) {
  const text = root.match(new RegExp(`\\s${attribute}="([^"]*)"`))?.[1];
  const numbers = text?.trim().split(/\s+/).map(Number) ?? fallback;
  if (numbers.length !== fallback.length || numbers.some(Number.isNaN)) {
    throw new Error(`${attribute}="${text}" should hold ${fallback.length} number(s)`);
  }
  return numbers;
}

// `data-trim="true"` cuts the picture down to what shows; `"frame"` keeps its frame around that.
const TRIMS = { true: 'picture', frame: 'frame' };

function trimOf(name, root) {
  const value = root.match(/\sdata-trim="([^"]*)"/)?.[1];
  if (value === undefined) return undefined;
  if (!Object.hasOwn(TRIMS, value)) throw new Error(`${name} has data-trim="${value}"`);
  return TRIMS[value];
}

/** A sprite with the attributes that the root of its SVG gives it. */
export function describe(name, svg) {
  const root = typeof svg === 'string' && svg.match(/<svg\b[^>]*>/)?.[0];
  if (!root) throw new Error(`${name} is not an SVG document`);
  if (/\s/.test(name)) throw new Error(`"${name}" has a blank in its name`);
  const slip = svg.match(/.{0,40}(NaN|undefined|\[object Object\])(?![\w+/]).{0,20}/);
  if (slip) throw new Error(`${name} holds a bad value: ${slip[0]}`);
  const slice = numbersOf(root, 'data-slice', [0, 0, 0, 0]);
  const trim = trimOf(name, root);
  // A nine-slice's rims are measured from the edges of the picture.
  if (trim && slice.some(Boolean)) throw new Error(`${name} is both trimmed and sliced`);
  return {
    name,
    svg,
    pivot: numbersOf(root, 'data-pivot', [0.5, 0.5]),
    slice,
    scale: numbersOf(root, 'data-scale', [1])[0],
    trim,
    // Other atlases that hold a copy, so that what is drawn from their pages joins its batch.
    copies: root.match(/\sdata-copies="([^"]*)"/)?.[1].trim().split(/\s+/) ?? [],
  };
}

// A generator's default export is one SVG document, named after the file, or an object of them,
// named after the file's folder and their keys. A module without one is a helper of the others.
async function spritesIn(folder, file) {
  const { dir, name, ext } = path.posix.parse(file);
  const source = path.join(folder, file);
  let drawn = {};
  if (ext === '.svg') drawn = fs.readFileSync(source, 'utf8');
  if (ext === '.mjs') drawn = (await import(pathToFileURL(source))).default ?? {};
  const entries = typeof drawn === 'string' ? [[name, drawn]] : Object.entries(drawn);
  return entries.map(([key, svg]) => describe(path.posix.join(dir, key), svg));
}

/** The sprites of a content folder whose names start with the prefix, sorted by name. */
export async function findSprites({ from = 'art', prefix = '' } = {}) {
  const folder = path.join(contentRoot, from);
  const atlasPrefix = prefix.split('/')[0];
  const sprites = new Map();
  for (const file of listFiles(folder)) {
    if (file.startsWith(LIBRARY_FOLDER) || !file.startsWith(atlasPrefix)) continue;
    try {
      for (const sprite of await spritesIn(folder, file)) {
        if (sprites.has(sprite.name)) throw new Error(`${sprite.name} is drawn twice`);
        sprites.set(sprite.name, sprite);
      }
    } catch (cause) {
      throw new Error(`content/${from}/${file}: ${cause.message}`, { cause });
    }
  }
  const names = [...sprites.keys()].filter((name) => name.startsWith(prefix)).sort();
  return names.map((name) => sprites.get(name));
}
