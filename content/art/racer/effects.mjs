// What shows on and around the racer when it feels something, or a spell holds it.
import {
  box,
  circle,
  ellipse,
  fill,
  glow,
  join,
  lettering,
  mirrored,
  palette,
  place,
  polygon,
  solid,
  star,
  stroke,
  times,
} from '../lib/index.mjs';
import { EYE_X, INK } from './anatomy.mjs';

const { white, sky, gold, yellow } = palette;
const edged = (shape, colour) => solid(shape, colour, { outline: 5, line: INK, shine: true });
const DROP = 'M0 -30C8 -12 20 -2 20 12C20 36 -20 36 -20 12C-20 -2 -8 -12 0 -30Z';
const HEART =
  'M0 -16C12 -44 46 -32 40 -4C36 14 14 26 0 38C-14 26 -36 14 -40 -4C-46 -32 -12 -44 0 -16Z';
const NOTE = 'M6 -44Q22 -30 38 -26Q38 -10 16 -18L16 22C16 44 -26 46 -26 26C-26 12 -6 8 6 12Z';
const VEIN = 'M9 -30Q9 -9 30 -9';

/** Float beside the head, each around its own middle. */
export const signs = {
  heart: edged(HEART, '#ff4f7d'),
  sweat: edged(DROP, sky),
  note: edged(NOTE, palette.purple),
  question: lettering('?', 0, 36, 120, { paint: yellow, line: INK, outline: 6 }),
  sleep: join(
    times(3, (i) =>
      lettering('Z', i * 32 - 30, 40 - i * 32, 42 + i * 16, {
        paint: '#cfe9ff',
        line: INK,
        outline: 5,
      }),
    ),
  ),
  anger: join(
    [
      [INK, 19],
      [palette.red, 10],
    ].map(([colour, width]) =>
      times(4, (i) => place({ rotate: i * 90 + 15 }, stroke(VEIN, colour, width))),
    ),
  ),
  sparkle: join(edged(star(0, 0, 44, 15, 4, 4), yellow), edged(star(38, 44, 22, 8, 4, 2), white)),
};

const STREAM = `M${EYE_X + 4} 22Q${EYE_X + 30} 50 ${EYE_X + 22} 96`;

/** Lie over the face. */
export const marks = {
  tears: mirrored([
    stroke(STREAM, '#2f8fdc', 25),
    stroke(STREAM, sky, 17),
    stroke(`M${EYE_X + 12} 38Q${EYE_X + 20} 52 ${EYE_X + 20} 66`, white, 5),
  ]),
  flush: mirrored([
    fill(ellipse(74, 54, 26, 15), '#ff5468', 0.7),
    times(3, (i) => stroke(`M${64 + i * 12} 47L${59 + i * 12} 61`, '#d62d4c', 3.5)),
  ]),
};

const ICE = polygon(
  [
    [-190, -170],
    [-90, -246],
    [120, -236],
    [196, -140],
    [170, 190],
    [90, 226],
    [-120, 222],
    [-180, 160],
  ],
  22,
);
const BOLT = polygon(
  [
    [0, -60],
    [30, -60],
    [12, -16],
    [36, -16],
    [-18, 64],
    [-4, 8],
    [-28, 8],
  ],
  3,
);

/** Surround the whole racer, around its middle. */
export const auras = {
  ice: join(
    fill(ICE, '#c4efff', 0.55),
    stroke(ICE, '#3d9be0', 12),
    place({ scale: 0.94 }, stroke(ICE, white, 7, 0.8)),
    stroke('M-150 -100L-70 -196M-146 -48L-116 -84M130 110L76 178', white, 15, 0.8),
  ),
  shock: join(
    glow(0, 0, 250, yellow, 0.55),
    times(6, (i) =>
      place({ rotate: i * 60 + 25 }, place({ y: -196, scale: 0.9 }, edged(BOLT, gold))),
    ),
  ),
  wind: join(
    [
      [-130, 110],
      [-40, 70],
      [60, 130],
      [150, 90],
    ].map(([y, length]) => fill(box(-140 - length, y, length, 13, 7), white, 0.85)),
  ),
  stars: join(
    [
      [-130, -190, 30],
      [10, -226, 24],
      [140, -184, 34],
    ].map(([x, y, size]) => edged(star(x, y, size, size / 2, 5, 3), yellow)),
  ),
  bubbles: join(
    [
      [150, -150, 24],
      [186, -204, 15],
      [-170, -170, 19],
    ].map(([x, y, size]) => edged(circle(x, y, size), '#d5a8ff')),
  ),
};
