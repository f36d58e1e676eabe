// The pictures of the campaign's HUD and of its pause popup.
import {
  box, clipped, darken, fill, glow, linear, outlined, palette, place, polygon, puff, seeded,
  solid, sprite, stroke, times, tube,
} from '../lib/index.mjs';
import { faceWith } from '../racer/portrait.mjs';

/** A view into the jungle, for the mascot to stand in. */
function jungleWindow() {
  const [width, height] = [450, 570];
  const pane = box(8, 8, width - 16, height - 16, 30);
  const random = seeded('window');
  const bushes = (y, colour) =>
    times(5, (i) => fill(puff(i * 112, y + random.range(-24, 24), 84, 70), colour));
  const view = [
    fill(pane, linear(['#63c8ff', '#d9f7e8'])),
    glow(225, 270, 260, '#fffbd0', 0.9),
    fill(puff(90, 150, 56, 20, { lobes: 7 }), palette.white, 0.8),
    bushes(420, '#9adfb0'),
    bushes(490, '#5cc47e'),
    bushes(560, palette.jungle),
    tube('M392 0C372 70 412 110 390 190', '#5d9c35', 9, { outline: 3 }),
    times(6, (i) => solid(puff(i * 90, random.range(-12, 10), 58, 42), '#3fae3c', { outline: 4 })),
  ];
  return sprite(width, height, [clipped(pane, view), stroke(pane, darken(palette.bark), 10)]);
}

function mapSymbol() {
  const sheet = polygon([[14, 32], [47, 20], [81, 32], [114, 20], [114, 96], [81, 108], [47, 96], [14, 108]], 4);
  const fold = polygon([[47, 20], [81, 32], [81, 108], [47, 96]]);
  const trail = stroke('M28 86Q44 52 62 70T86 58M88 42L102 56M102 42L88 56', palette.ink, 6);
  return sprite(128, 128, outlined(6, [fill(sheet, '#fffdf4'), fill(fold, '#e6dcc4'), trail]), { scale: 1.5 });
}

const pin = 'M42 80C30 68 9 56 9 36C9 16 24 4 42 4C60 4 75 16 75 36C75 56 54 68 42 80Z';

export default {
  window: jungleWindow(),
  symbol_map: mapSymbol(),
  marker: sprite(84, 84, solid(pin, palette.white, { outline: 3.5, line: palette.ink, depth: 5 }), { scale: 1.5 }),
  face: sprite(64, 64, place({ x: 32, y: 34, scale: 0.17 }, faceWith({})), { origin: [0, 0], scale: 2 }),
};
