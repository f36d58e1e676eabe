// Eyewear and masks, around the point between the eyes.
import {
  box,
  circle,
  clipped,
  define,
  element,
  ellipse,
  fill,
  join,
  leaf,
  mirrored,
  palette,
  polygon,
  star,
  stroke,
} from '../lib/index.mjs';
import { EYE_X, INK } from '../racer/anatomy.mjs';
import { at, bead, cloth, cord, gearShape, seam, symmetric, trinket } from './materials.mjs';

const { white, gold, coal } = palette;

/** One lens around its middle, the nose to its left. */
export const lenses = {
  round: circle(0, 0, 44),
  square: box(-42, -36, 86, 74, 16),
  drop: 'M-40 -32Q4 -44 46 -32C58 10 40 48 10 46C-22 44 -44 6 -40 -32Z',
  sharp: polygon(
    [
      [-42, -24],
      [60, -42],
      [42, 32],
      [-32, 34],
    ],
    14,
  ),
  star: star(4, 2, 58, 36, 5, 6),
};

const glaze = (shape, tint, opacity) => [
  fill(shape, tint, opacity),
  clipped(shape, stroke('M-36 16L8 -44M-14 22L30 -38', white, 8, 0.45)),
];
const strap = (colour, width) =>
  cord('M-138 -14L-96 -8', colour, width) + cord('M96 -8L118 -14', colour, width);

export const spectacles = (shape, frame, tint, opacity = 0.3, width = 6) =>
  join(
    strap(frame, width),
    cord('M-10 -12Q0 -20 10 -12', frame, width),
    mirrored(at(EYE_X + 2, -3, [glaze(shape, tint, opacity), cord(shape, frame, width)])),
  );

const VISOR = symmetric('M0 -52L70 -52Q104 -50 104 -8Q104 42 60 44Q26 44 14 22Q8 16 0 16');

export const goggles = (frame, tint, opacity = 0.35) =>
  join(strap(coal, 18), glaze(VISOR, tint, opacity), cord(VISOR, frame, 11));

export const divingMask = (frame, pipe) =>
  join(
    cord('M20 74Q126 96 128 10L130 -110', pipe, 15),
    trinket(box(117, -134, 26, 30, 6), palette.red),
    goggles(frame, palette.sky),
  );

export const respirator = (frame) =>
  join(
    goggles(frame, palette.orange, 0.25),
    mirrored(bead(44, 74, 18, palette.stone)),
    cloth(
      ellipse(0, 66, 33, 30),
      coal,
      stroke('M-14 58L14 58M-16 68L16 68M-12 78L12 78', palette.steel, 4),
    ),
  );

export const monocle = (frame) =>
  join(
    cord('M88 22Q116 80 84 116', frame, 2),
    at(EYE_X, -3, [glaze(lenses.round, palette.sky, 0.25), cord(lenses.round, frame, 6)]),
  );

export const moustache = (colour) =>
  mirrored(cloth('M0 44C20 30 40 56 62 46Q72 40 72 30C86 62 34 82 0 58Z', colour));

export const eyePatch = (colour, emblem) =>
  join(
    cord('M-136 22L70 -88', colour, 5),
    cloth('M-94 -30Q-50 -60 -6 -42C4 20 -20 46 -52 46C-84 44 -98 10 -94 -30Z', colour),
    at(-50, -2, emblem),
  );

/** A plate with holes for the eyes. */
function pierced(shape, colour, ...inside) {
  const holes = [-1, 1].map((side) => ellipse(side * EYE_X, -2, 33, 35));
  const plate = element('path', { d: shape + holes.join(''), clipRule: 'evenodd' });
  const face = element(
    'g',
    { clipPath: define('clipPath', {}, plate) },
    fill(shape, colour),
    inside,
  );
  return join(
    stroke(shape, INK, 11),
    face,
    holes.map((hole) => seam(hole, 5)),
  );
}

const OUTLINES = {
  band: symmetric('M0 -42Q60 -66 116 -40L118 22Q60 62 0 22'),
  winged: symmetric('M0 -34Q50 -62 90 -52L134 -78Q128 10 92 38Q44 58 0 20'),
  full: symmetric('M0 -88C80 -88 108 -46 108 6C108 66 56 104 0 104'),
};

export const mask = (outline, colour, ...inside) => pierced(OUTLINES[outline], colour, inside);

export const tiedMask = (colour) =>
  join(
    cloth(leaf([-120, -8], [-192, 26], 26, 8), colour),
    cloth(leaf([-120, -8], [-186, -34], 24), colour),
    mask('band', colour),
  );

export const beakMask = (colour, beak) =>
  join(mask('winged', colour), cloth(symmetric('M0 14Q20 16 22 36L0 80'), beak));

export const goalieMask = (colour, mark) =>
  mask(
    'full',
    colour,
    mirrored(
      [
        [14, 56],
        [14, 80],
        [40, 62],
        [36, 84],
        [16, -62],
        [42, -62],
      ].map(([x, y]) => fill(circle(x, y, 5), INK)),
    ),
    mirrored(stroke('M62 58L84 44', mark, 9)),
    fill(
      polygon([
        [-16, -48],
        [16, -48],
        [0, -24],
      ]),
      mark,
    ),
  );

export const facePaint = (colour, second) =>
  mirrored([cord('M60 50L102 42', colour, 8), cord('M60 70L94 64', second, 8)]);

export const mimePaint = (colour) =>
  join(
    mirrored([
      fill(
        polygon(
          [
            [40, 44],
            [60, 44],
            [50, 80],
          ],
          2,
        ),
        coal,
      ),
      fill(
        polygon(
          [
            [40, -50],
            [60, -50],
            [50, -84],
          ],
          2,
        ),
        coal,
      ),
    ]),
    bead(0, 34, 14, colour),
  );

export const gearGoggles = (frame, tint) =>
  join(
    at(-98, -40, trinket(gearShape(30), palette.stone)),
    spectacles(lenses.round, frame, tint, 0.35, 12),
    at(92, -46, [glaze(circle(0, 0, 20), tint, 0.8), cord(circle(0, 0, 20), gold, 5)]),
  );
