// What flies where the racer dies. They are white, for the game to tint after what killed it.
import { circle, palette, polygon, puff, solid, sprite, star, stroke } from '../lib/index.mjs';

const centred = (width, height, ...children) =>
  sprite(width, height, children, { origin: [width / 2, height / 2] });
const LINE = '#4a3a40';
const edged = (shape, outline = 5) => solid(shape, palette.white, { outline, line: LINE });

const DROP = 'M0 -40C10 -18 24 -4 24 14C24 42 -24 42 -24 14C-24 -4 -10 -18 0 -40Z';
const PEBBLE = [
  [-22, -6],
  [-6, -22],
  [20, -14],
  [24, 10],
  [-4, 20],
  [-24, 12],
];
const FLAME = 'M0 -42C14 -22 26 -8 22 12C20 30 8 38 0 38C-8 38 -20 30 -22 12C-24 -4 -8 -16 0 -42Z';

export default {
  'mishaps/drop': centred(64, 96, edged(DROP)),
  'mishaps/puff': centred(160, 120, edged(puff(0, 0, 68, 48, { lobes: 8, depth: 0.32 }), 6)),
  'mishaps/ember': centred(64, 96, edged(FLAME, 4)),
  'mishaps/star': centred(96, 96, edged(star(0, 0, 42, 19, 5, 4))),
  'mishaps/pebble': centred(64, 56, edged(polygon(PEBBLE, 5))),
  'mishaps/ring': centred(
    192,
    192,
    stroke(circle(0, 0, 84), LINE, 18),
    stroke(circle(0, 0, 84), palette.white, 10),
  ),
};
