// The racer's body parts, each around the joint that it turns on.
import {
  clipped,
  element,
  ellipse,
  fill,
  join,
  leaf,
  mirrored,
  palette,
  place,
  solid,
  stroke,
} from '../lib/index.mjs';
import {
  BELLY,
  BLUSH,
  CREAM,
  CREAM_SHADE,
  FUR,
  FUR_DARK,
  FUR_SHADE,
  HEAD,
  INK,
  LINE,
  TORSO,
} from './anatomy.mjs';

const furry = (shape, options) =>
  solid(shape, FUR, { outline: LINE, line: INK, shade: FUR_SHADE, light: '#ffc061', ...options });
const bare = (shape, options) =>
  solid(shape, CREAM, { outline: LINE, line: INK, shade: CREAM_SHADE, light: CREAM, ...options });

// Outlines first and fills after, so that overlapping shapes read as one.
const outlineAll = (shapes) => shapes.map((shape) => stroke(shape, INK, LINE * 2));

const CHEEK_TUFT = 'M118 -8Q138 10 156 12Q150 28 138 32Q146 42 152 46Q138 60 120 58Q118 70 104 74Z';
const STRIPES = [
  leaf([6, -114], [8, -62], 17),
  leaf([-24, -112], [-15, -76], 13),
  leaf([36, -112], [30, -76], 13),
];

export const head = join(
  mirrored(outlineAll([CHEEK_TUFT])),
  outlineAll([HEAD]),
  place({ scale: [-1, 1] }, fill(CHEEK_TUFT, FUR)),
  fill(CHEEK_TUFT, FUR_SHADE),
  furry(HEAD, { outline: 0, depth: 15 }),
  clipped(
    HEAD,
    STRIPES.map((stripe) => fill(stripe, FUR_DARK)),
  ),
  fill('M-118 -8L-134 4L-132 52L-100 50Z', FUR),
);

export const ear = join(
  furry('M-22 16C-34 -30 4 -84 62 -92C84 -94 92 -84 92 -64C92 -8 56 34 6 36Z', {
    depth: 9,
    inside: fill(ellipse(98, -98, 46, 40), FUR_DARK),
  }),
  solid('M-2 12C-8 -22 18 -60 56 -67C66 -68 70 -64 69 -54C66 -16 44 14 10 20Z', '#ff9d96', {
    outline: 0,
    depth: 0,
    inside: [
      fill(ellipse(6, 10, 36, 44), '#ec6f78'),
      fill('M-6 20L4 -26L16 -8L34 -22L30 0L46 2L14 26Z', CREAM),
    ],
  }),
);

const sprout = (to, width, bend, colour) => [
  solid(leaf([0, 4], to, width, bend), colour, { outline: 6, line: INK, depth: 6 }),
  stroke(
    `M0 0Q${to[0] * 0.5 + bend * 0.7} ${to[1] * 0.55} ${to[0] * 0.72} ${to[1] * 0.74}`,
    palette.jungle,
    3.5,
  ),
];

export const hair = join(
  sprout([-50, -52], 30, 8, palette.green),
  sprout([44, -74], 38, -10, '#86dc3c'),
);

export const torso = furry(TORSO, {
  depth: 13,
  inside: [
    fill(BELLY, CREAM),
    fill(ellipse(0, -84, 86, 36), FUR_DARK, 0.35),
    stroke('M6 42Q11 47 16 42', '#e0a877', 4),
  ],
});

function limb(path, width) {
  return [
    stroke(path, INK, width + LINE * 2),
    stroke(path, FUR_SHADE, width),
    place({ x: -2 }, stroke(path, FUR, width - 8)),
  ];
}

const PAW =
  'M-19 -8C-12 -20 12 -20 19 -8C26 4 23 24 12 27C4 31 -10 30 -17 22C-21 16 -20 12 -20 10C-34 8 -34 -10 -19 -8Z';
const paw = [bare(PAW, { outline: 6, depth: 6 }), stroke('M-4 17L-4 28M9 15L10 26', INK, 4)];

/** Hangs straight down from the shoulder, with the elbow to the right. */
export const arm = join(limb('M0 0Q16 30 4 62', 25), place({ x: 2, y: 72 }, paw));

/** Reaches to the right along a rope, and grips it. */
export const ropeArm = join(
  limb('M0 0Q110 -6 226 0', 25),
  place(
    { x: 238 },
    bare(ellipse(0, 0, 26, 24), { outline: 6, depth: 6 }),
    stroke('M-9 2L-9 22M6 2L6 22', INK, 4),
  ),
);

export const leg = join(
  limb('M0 0L0 34', 30),
  bare('M-22 44C-22 26 -4 24 10 27C28 28 40 36 39 46C38 54 26 54 8 54C-12 54 -22 55 -22 44Z', {
    outline: 6,
    depth: 6,
  }),
  stroke('M12 43L13 54M26 41L27 52', INK, 4),
);

const TAIL = 'M0 0C-44 24 -82 6 -84 -36C-86 -84 -108 -108 -136 -102C-166 -94 -164 -52 -136 -54';

export const tail = join(
  stroke(TAIL, INK, 32 + LINE * 2),
  stroke(TAIL, FUR, 32),
  element('path', {
    d: TAIL,
    fill: 'none',
    stroke: FUR_DARK,
    strokeWidth: 32,
    strokeDasharray: '20 24',
  }),
  stroke('M-150 -60Q-144 -53 -136 -54', CREAM, 32),
);

const MASK =
  'M0 -34C14 -62 52 -68 78 -52C104 -36 110 0 104 28C112 66 64 92 0 92C-64 92 -112 66 -104 28C-110 0 -104 -36 -78 -52C-52 -68 -14 -62 0 -34Z';

/** The pale face, around the point between the eyes. */
export const mask = join(
  fill(MASK, CREAM_SHADE),
  clipped(MASK, place({ x: -3, y: -7 }, fill(MASK, CREAM))),
  mirrored(fill(ellipse(76, 55, 19, 11), BLUSH, 0.75)),
);

export const nose = join(
  fill('M-12 29Q0 23 12 29Q12 39 0 44Q-12 39 -12 29Z', INK),
  fill(ellipse(-3, 30, 4.5, 2.2), palette.white, 0.7),
);
