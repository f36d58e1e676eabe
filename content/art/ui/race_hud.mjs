// The marks of the online race's position bar. They are white, to take each racer's colour.
import { circle, glint, palette, polygon, solid, sprite, stroke } from '../lib/index.mjs';

const SIZE = 64;
const centre = SIZE / 2;

const cross = polygon(
  [
    [14, 22], [22, 14], [32, 24], [42, 14], [50, 22], [40, 32],
    [50, 42], [42, 50], [32, 40], [22, 50], [14, 42], [24, 32],
  ],
  3,
);

export default {
  handle_dot: sprite(
    SIZE,
    SIZE,
    [solid(circle(centre, centre, 24), palette.white, { outline: 4, line: palette.ink }),
      glint(centre - 8, centre - 9, 7)],
    { scale: 1.5 },
  ),
  handle_cross: sprite(SIZE, SIZE, solid(cross, palette.white, { outline: 4, line: palette.ink }), {
    scale: 1.5,
  }),
  handle_ring: sprite(
    SIZE,
    SIZE,
    [stroke(circle(centre, centre, 28), palette.ink, 6), stroke(circle(centre, centre, 28), palette.cream, 3)],
    { scale: 1.5 },
  ),
};
