// Stock icons from the Fluent Emoji set, outlined to sit beside our own drawings.
import { createRequire } from 'node:module';
import { outlined } from './paint.mjs';
import { place } from './svg.mjs';

const require = createRequire(import.meta.url);

/** The named icon ("banana", "trophy") centred on (x, y) in a square of the given size. */
export function stockIcon(name, x, y, size, { outline = size * 0.04, line } = {}) {
  const set = require('@iconify-json/fluent-emoji-flat/icons.json');
  const icon = set.icons[set.aliases?.[name]?.parent ?? name];
  if (!icon) throw new Error(`there is no stock icon "${name}"`);
  const scale = size / (icon.width ?? set.width);
  const drawing = place({ x: x - size / 2, y: y - size / 2, scale }, icon.body);
  return outline > 0 ? outlined(outline, drawing, line) : drawing;
}
