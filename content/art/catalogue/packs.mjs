// The three foil packs of spell cards, and the blank card that is tinted by its spell.
import {
  box,
  circle,
  darken,
  fill,
  lettering,
  lighten,
  palette,
  polygon,
  solid,
  sprite,
  star,
  stockIcon,
  times,
} from '../lib/index.mjs';

const TEETH = 16;
const crimp = (y, sign) =>
  times(TEETH + 1, (i) => [sign * (-104 + i * 13), y + (i % 2) * sign * 9]);
const FOIL = polygon(
  [...crimp(-150, 1), [98, -110], [98, 110], ...crimp(150, -1), [-98, 110], [-98, -110]],
  2,
);

function pack(name, colour, animal, stars) {
  const inside = [
    fill(star(0, -14, 190, 60, 12), lighten(colour, 0.3), 0.7),
    [-150, 116].map((y) => fill(box(-110, y, 220, 34), darken(colour, 0.35))),
  ];
  return sprite(
    240,
    320,
    [
      solid(FOIL, colour, { inside, outline: 6 }),
      solid(circle(0, -24, 70), palette.gold),
      solid(circle(0, -24, 59), palette.cream, { outline: 3 }),
      stockIcon(animal, 0, -24, 96),
      times(stars, (i) =>
        solid(star((i - (stars - 1) / 2) * 38, 48, 20, 10, 5, 2), palette.yellow, { outline: 4 }),
      ),
      lettering(name, 0, 104, 40),
    ],
    { origin: [120, 160], scale: 1.5 },
  );
}

export default {
  pack_Frog: pack('FROG', palette.green, 'frog', 1),
  pack_Gorilla: pack('GORILLA', palette.blue, 'gorilla', 2),
  pack_Dragon: pack('DRAGON', '#b45cf0', 'dragon-face', 3),
  card: sprite(
    100,
    130,
    [
      solid(box(5, 5, 90, 120, 14), palette.white, { outline: 4, depth: 5 }),
      fill(box(13, 13, 74, 102, 9), palette.ink, 0.45),
    ],
    { scale: 2 },
  ),
};
