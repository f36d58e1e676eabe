// The back of a spell card, as it lies face down at a pack's opening: a deep violet card with a
// lattice, a gold frame and a medallion with the star of the spells.
import {
  box, circle, darken, fill, glint, lighten, palette, place, polygon, solid, sprite, star, stroke,
  times,
} from '../lib/index.mjs';

const VIOLET = '#5b3bb5';
const GOLD = '#ffc23a';

// Rows of diamonds, every other row shifted by half a diamond.
const lattice = times(9, (row) =>
  times(6, (column) => {
    const x = 14 + column * 46 + (row % 2) * 23;
    const y = 10 + row * 42;
    return fill(polygon([[x, y - 17], [x + 17, y], [x, y + 17], [x - 17, y]], 3),
      lighten(VIOLET, 0.16));
  }),
);

const corner = (x, y) => solid(star(x, y, 13, 6, 4, 2), GOLD, { depth: 2, outline: 3 });

export default {
  card_back: sprite(
    250,
    350,
    [
      solid(box(8, 8, 234, 334, 28), VIOLET, { depth: 12, inside: lattice, line: palette.ink }),
      stroke(box(24, 24, 202, 302, 16), darken(GOLD, 0.3), 10),
      stroke(box(24, 24, 202, 302, 16), GOLD, 5),
      [corner(44, 44), corner(206, 44), corner(44, 306), corner(206, 306)],
      solid(circle(125, 175, 62), GOLD, { depth: 8, line: palette.ink }),
      solid(circle(125, 175, 46), darken(VIOLET, 0.1), { depth: 6, outline: 3 }),
      solid(star(125, 179, 36, 16, 5, 5), '#fff2b8', { depth: 5, outline: 4 }),
      glint(108, 154, 9),
      place({ opacity: 0.35 }, fill(box(16, 14, 120, 34, 14), palette.white)),
    ],
    { scale: 1 },
  ),
};
