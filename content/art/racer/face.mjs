// The racer's expressions. Everything lies around the point between the eyes.
import {
  circle,
  clipped,
  curve,
  ellipse,
  fill,
  join,
  linear,
  mirrored,
  palette,
  place,
  polar,
  polygon,
  star,
  stroke,
  times,
} from '../lib/index.mjs';
import { CREAM, EYE_X, FUR, FUR_DARK, FUR_SHADE, INK } from './anatomy.mjs';

const EYE = ellipse(0, 0, 39, 43);
const EYE_LINE = 5;
const { white } = palette;
const THROAT = '#8c2236';
const TONGUE = '#ff7585';

const atEye = (side, drawing) => place({ x: side * EYE_X, y: -3 }, drawing);
/** The same in both eyes, as a glint is; or reflected, as a lid is. */
const alike = (drawing) => join(atEye(-1, drawing), atEye(1, drawing));
const reflected = (drawing) => mirrored(atEye(1, drawing));

export const eyes = alike([
  stroke(EYE, INK, EYE_LINE * 2),
  place({ y: -3 }, fill(ellipse(0, 0, 44, 48), INK)),
  fill(EYE, '#d9e4f2'),
  clipped(EYE, place({ y: 8 }, fill(ellipse(0, 0, 42, 43), white))),
]);

const iris = (size) =>
  place({ scale: size }, [
    fill(ellipse(0, 0, 28, 31), INK),
    fill(ellipse(0, 0, 25, 28), linear(['#0b5a66', '#129a9a', '#62f0c8'])),
    fill(ellipse(0, -2, 18, 20), '#1e1420'),
    fill(circle(-10, -13, 10), white),
    fill(circle(11, 11, 4.5), white, 0.9),
  ]);
const inward = (drawing) =>
  join(atEye(-1, place({ x: 5 }, drawing)), atEye(1, place({ x: -3 }, drawing)));

export const pupils = {
  round: inward(iris(1.12)),
  small: inward(iris(0.45)),
  starry: inward([iris(1.15), fill(star(0, 0, 22, 9, 4, 2), palette.yellow)]),
  dizzy: reflected(stroke(curve(times(19, (i) => polar(0, 0, 2 + i * 1.6, i * 48))), '#7a3cc4', 6)),
};

/** A lid that covers the eye down to an edge, given from the nose outwards. */
const lid = (edge) =>
  clipped(
    ellipse(0, 0, 40, 44),
    fill(`${edge}L50 -60L-50 -60Z`, FUR),
    place({ y: -6 }, stroke(edge, FUR_SHADE, 8)),
    stroke(edge, INK, 7),
  );
/** A shut eye, drawn on a patch of the face's colour that hides the open one. */
const shut = (line) => [fill(ellipse(0, -1.5, 46.5, 52), CREAM), stroke(line, INK, 9)];
const SMILING = shut('M-29 14Q0 -28 29 14');

export const lids = {
  half: reflected(lid('M-50 -8Q0 0 50 -8')),
  angry: reflected(lid('M-50 4Q0 -14 50 -38')),
  sad: reflected(lid('M-50 -40Q0 -22 50 0')),
  closed: reflected(shut('M-30 6Q0 30 30 6')),
  happy: reflected(SMILING),
  squeezed: reflected(shut('M28 -16L-24 6L28 24')),
  wink: atEye(-1, SMILING),
};

/** Around its own middle. */
export const brow = fill(
  'M-23 5Q-20 -9 2 -9Q20 -8 24 3Q24 8 18 6Q0 1 -17 9Q-23 10 -23 5Z',
  '#7c3016',
);
export const BROW_AT = { x: 54, y: -66 };

const lips = (path) => stroke(path, INK, 6);
const gape = (shape, ...inside) =>
  join(stroke(shape, INK, 10), fill(shape, THROAT), clipped(shape, inside));
const tongue = (y, size) => fill(ellipse(3, y, size, size * 0.7), TONGUE);
const fangs = (x, y, length) =>
  mirrored(
    fill(
      polygon(
        [
          [x - 7, y - 6],
          [x + 7, y - 6],
          [x, y + length],
        ],
        2,
      ),
      white,
    ),
  );
const GRITTED = 'M-28 57Q0 52 28 57Q38 68 28 79Q0 74 -28 79Q-38 68 -28 57Z';

export const mouths = {
  smile: lips('M-27 54Q-14 70 0 55Q14 70 27 54M0 44L0 55'),
  grin: gape('M-27 53Q0 60 27 53Q24 84 0 84Q-24 84 -27 53Z', tongue(83, 18), fangs(15, 56, 11)),
  laugh: gape('M-38 50Q0 58 38 50Q36 96 0 96Q-36 96 -38 50Z', tongue(93, 26), fangs(22, 55, 13)),
  smirk: lips('M-16 63Q10 72 29 54M25 50L33 57'),
  flat: lips('M-17 66L17 63'),
  frown: lips('M-20 72Q0 52 20 72'),
  wavy: lips('M-28 68Q-21 56 -14 65Q-7 74 0 65Q7 56 14 65Q21 74 28 62'),
  gasp: gape(ellipse(0, 70, 12, 14), tongue(83, 11)),
  wail: gape(
    'M-34 86Q-32 52 0 52Q32 52 34 86Q34 94 22 91Q0 86 -22 91Q-34 94 -34 86Z',
    tongue(92, 20),
  ),
  grit: gape(
    GRITTED,
    fill(GRITTED, white),
    stroke('M-13 50L-13 80M4 50L4 80M19 50L19 80', '#b9a6a0', 3),
  ),
  roar: gape(
    'M-40 52Q0 48 40 52Q44 98 0 98Q-44 98 -40 52Z',
    tongue(98, 22),
    fangs(24, 52, 24),
    fangs(8, 50, 11),
  ),
  kiss: stroke('M-6 52Q18 52 2 64Q18 76 -6 77', FUR_DARK, 7),
  tongue: join(
    gape(
      'M-15 61L17 61C22 106 -18 106 -15 61Z',
      fill(ellipse(0, 80, 40, 40), TONGUE),
      stroke('M1 62L1 82', '#d6485f', 4),
    ),
    lips('M-28 55Q0 68 28 55'),
  ),
};
