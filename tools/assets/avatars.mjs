// The content server's pictures of players: HELMET-GLASSES.png, by the items' names or "None".
import path from 'node:path';
import { cached } from './cache.mjs';
import { writeFile } from './files.mjs';
import { rasteriseAll, rasterVersion } from './raster.mjs';
import { findSprites } from './sprites.mjs';

function flatten([bottom, ...above]) {
  const picture = bottom.bitmap();
  for (const layer of above) picture.overlay(layer.bitmap());
  return picture.toPng();
}

export default async function buildAvatars({ out }) {
  const sprites = await rasteriseAll(await findSprites({ from: 'avatars' }));
  const layers = new Map(sprites.map((sprite) => [sprite.name, sprite]));
  const namesIn = (folder) =>
    [...layers.keys()].filter((name) => name.startsWith(folder)).map((name) => path.basename(name));

  async function build(helmet, glasses) {
    const names = [`heads/${helmet}`, `glasses/${glasses}`, `helmets/${helmet}`];
    const stack = names.map((name) => layers.get(name));
    const key = [rasterVersion, 'avatar', ...stack.map((layer) => layer.svg)];
    writeFile(path.join(out, `${helmet}-${glasses}.png`), await cached(key, () => flatten(stack)));
  }

  for (const helmet of namesIn('helmets/')) {
    await Promise.all(namesIn('glasses/').map((glasses) => build(helmet, glasses)));
  }
}
