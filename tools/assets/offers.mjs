// The content server's pictures of the offers, one PNG for each drawing of content/offers.
import path from 'node:path';
import { cached } from './cache.mjs';
import { writeFile } from './files.mjs';
import { rasteriseAll, rasterVersion } from './raster.mjs';
import { findSprites } from './sprites.mjs';

export default async function buildOfferPictures({ out }) {
  for (const picture of await rasteriseAll(await findSprites({ from: 'offers' }))) {
    const png = await cached([rasterVersion, 'offer', picture.svg], () => picture.bitmap().toPng());
    writeFile(path.join(out, `${picture.name}.png`), png);
  }
}
