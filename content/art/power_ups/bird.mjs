// The parts of Tutan, the toucan that carries the racer. It faces right, with its claws at (0, 0).
import {
  circle,
  ellipse,
  fill,
  glint,
  leaf,
  lighten,
  palette,
  place,
  solid,
  sprite,
  stroke,
  times,
  tube,
} from '../lib/index.mjs';

const PLUMAGE = '#3d4270';
const SHOULDER = { x: -8, y: -92 };

const beak = 'M72 -146C120 -164 182 -142 190 -92C168 -108 120 -98 74 -104Z';
const jaw = 'M74 -108C110 -104 150 -110 178 -100C160 -80 110 -80 72 -90Z';

const tail = times(3, (i) =>
  solid(leaf([-52, -70], [-150 + i * 8, -92 + i * 26], 20), i === 1 ? palette.red : PLUMAGE),
);
const claws = [-16, 14].map((x) =>
  tube(`M${x - 6} -40L${x} -14M${x - 11} 0Q${x} -26 ${x + 12} 0`, palette.orange, 7, {
    outline: 4,
  }),
);
const trunk =
  'M-76 -70C-66 -112 -20 -118 10 -122C18 -162 92 -168 94 -116C94 -60 50 -30 -4 -30C-40 -30 -66 -46 -76 -70Z';
const bib = fill(ellipse(66, -98, 36, 52), palette.yellow);

const body = [
  tail,
  claws,
  solid(trunk, PLUMAGE, { inside: bib }),
  solid(jaw, palette.red, { depth: 4 }),
  solid(beak, palette.orange, {
    inside: [
      fill(circle(190, -104, 30), palette.red),
      fill(ellipse(76, -126, 14, 34), palette.lime),
    ],
    depth: 7,
  }),
  glint(122, -141, 15, { rotate: 4 }),
  solid(circle(54, -126, 14), palette.white, { outline: 4, line: palette.blue, depth: 0 }),
  fill(circle(58, -126, 7.5), palette.ink),
  fill(circle(60, -129, 2.6), palette.white),
];

// Raised, with the shoulder at (0, 0).
const blade =
  'M26 4C44 -44 20 -104 -44 -132C-44 -116 -42 -108 -38 -100C-52 -106 -62 -106 -72 -104C-66 -88 -60 -80 -52 -72C-64 -72 -72 -70 -80 -66C-66 -24 -26 18 26 4Z';
const wing = solid(blade, lighten(PLUMAGE, 0.12), {
  inside: [
    fill(ellipse(-72, -112, 44, 62), palette.teal),
    stroke('M-38 -100Q-10 -76 -2 -44M-52 -72Q-28 -56 -18 -30', palette.ink, 3, 0.5),
  ],
});

export const wholeBird = [body, place(SHOULDER, wing)];

export default {
  bird_body: sprite(370, 190, body, { origin: [165, 176], scale: 1.5 }),
  bird_wing: sprite(140, 166, wing, { origin: [92, 144], scale: 1.5 }),
};
