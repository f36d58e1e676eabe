// The furniture of the start and the finish. Each stands on its origin.
import {
  box,
  circle,
  darken,
  fill,
  lighten,
  mirrored,
  palette,
  polygon,
  solid,
  stroke,
} from '../lib/index.mjs';
import { patch } from './canvas.mjs';

/** Where the gate's posts stand, and the height from which the banner hangs between them. */
export const GATE = { halfWidth: 190, top: -470 };

/** A board that points the way, with room for the level's number. */
export function sign(colour, trimming) {
  const board = polygon(
    [
      [-112, -252],
      [72, -252],
      [135, -185],
      [72, -118],
      [-112, -118],
    ],
    14,
  );
  const grain = [-208, -162].map((y) => stroke(`M-112 ${y}L135 ${y}`, darken(colour, 0.18), 4));
  const nails = [-232, -138].map((y) => fill(circle(-94, y, 5), darken(colour, 0.6)));
  return patch(
    [-160, -320, 160, 20],
    [
      solid(box(-24, -275, 30, 290, 8), darken(colour, 0.2), { outline: 7 }),
      solid(board, colour, { outline: 8, depth: 12, inside: [grain, nails] }),
      trimming,
    ],
    1,
  );
}

/** Two posts for the banner. `finial` tops each, with its origin on the post's top. */
export function gate(colour, finial) {
  const { halfWidth: x, top } = GATE;
  const rings = [90, 190, 290, 390].map((y) => [
    stroke(`M${x - 25} ${-y}L${x + 25} ${-y}`, darken(colour, 0.35), 7),
    stroke(`M${x - 25} ${8 - y}L${x + 25} ${8 - y}`, lighten(colour, 0.3), 4),
  ]);
  const post = [
    solid(box(x - 21, top - 30, 42, 50 - top, 12), colour, { outline: 7, inside: rings }),
    solid(box(x - 38, -45, 76, 65, 14), darken(colour, 0.15), { outline: 7 }),
    finial(x, top - 30),
  ];
  return patch([-340, -680, 340, 20], mirrored(post));
}

/** A dark doorway that ends at x = 0. */
export const doorway = (frame, inside = palette.ink) => {
  const arch = 'M-170 20L-170 -130C-170 -250 0 -250 0 -130L0 20Z';
  return [stroke(arch, palette.ink, 44), stroke(arch, frame, 30), fill(arch, inside)];
};

/** A building with such a doorway, and again the part of it behind which a walker disappears. */
export const home = (...drawing) => ({
  home: patch([-500, -760, 400, 10], drawing),
  home_front: patch([0, -260, 200, -10], drawing),
});
