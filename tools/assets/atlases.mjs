// Packs each folder of content/art into PNG pages and an index of its sprites.
import path from 'node:path';
import { Bitmap } from './bitmap.mjs';
import { cached } from './cache.mjs';
import { writeFile } from './files.mjs';
import { pack } from './packer.mjs';
import { rasteriseAll, rasterVersion } from './raster.mjs';
import { findSprites } from './sprites.mjs';

// The game loads whole pages, and shows only a few of these atlases' sprites at a time.
const SMALL_PAGES = { equipment: 640 };

function pagePng({ width, height, padding, places }) {
  const layout = places.flatMap(({ item, x, y }) => [`${x} ${y}`, item.svg]);
  return cached([rasterVersion, `page ${width} ${height} ${padding}`, ...layout], () => {
    const page = new Bitmap(width, height);
    for (const { item, x, y } of places) page.paste(item.bitmap(), x, y, padding);
    return page.toPng();
  });
}

function spriteLine({ item, x, y }, page) {
  const { name, width, height, scale, pivot, slice, opaque } = item;
  const rounded = pivot.map((value) => Number(value.toFixed(5)));
  return ['sprite', name, page, x, y, width, height, scale, ...rounded, ...slice, +opaque].join(
    ' ',
  );
}

async function buildAtlas(name, sprites, out) {
  const pages = pack(await rasteriseAll(sprites), SMALL_PAGES[name]);
  const fileOf = (index) => `${name}_${index}.png`;
  await Promise.all(
    pages.map(async (page, index) => writeFile(path.join(out, fileOf(index)), await pagePng(page))),
  );
  const lines = [
    ...pages.map((page, index) => `page ${fileOf(index)} ${page.width} ${page.height}`),
    ...pages.flatMap((page, index) => page.places.map((place) => spriteLine(place, index))),
  ];
  writeFile(path.join(out, `${name}.atlas`), `${lines.join('\n')}\n`);
}

export default async function buildAtlases({ out }) {
  const sprites = await findSprites();
  const atlasOf = (sprite) => sprite.name.split('/')[0];
  for (const name of new Set(sprites.map(atlasOf))) {
    const members = sprites.filter(
      (sprite) => atlasOf(sprite) === name || sprite.copies.includes(name),
    );
    await buildAtlas(name, members, out);
  }
}
