// The pieces of the victory panel.
import {
  box, circle, darken, fill, glint, glow, leaf, lighten, mirrored, outlined, palette, place, polar,
  polygon, radial, softShadow, solid, sprite, star, stroke, times,
} from '../lib/index.mjs';
import { faceWith } from '../racer/portrait.mjs';

const WOOD = '#b9702f';
const centred = (width, height, children, options) =>
  sprite(width, height, children, { origin: [width / 2, height / 2], ...options });

function wreath() {
  const blade = (angle, reach, colour) => {
    const [from, to] = [polar(0, 0, 236, angle + 13), polar(0, 0, reach, angle - 4)];
    return solid(leaf(from, to, 34, 4), colour, { depth: 7, outline: 4 });
  };
  const laurel = times(8, (i) => [
    blade(48 + i * 13, 318, palette.jungle),
    blade(54 + i * 13, 296, palette.green),
  ]);
  const studs = times(16, (i) =>
    solid(circle(...polar(0, 0, 241, i * 22.5), 7), palette.cream, { outline: 2.5, depth: 2 }),
  );
  return centred(660, 660, [
    mirrored(laurel),
    solid(circle(0, 0, 258), palette.gold, { outline: 7, depth: 12 }),
    studs,
    stroke(circle(0, 0, 222), darken(palette.gold, 0.7), 11),
    fill(circle(0, 0, 222), radial(['#f2fdff', '#8fdcff', '#3f9cf0'])),
  ]);
}

function ribbon() {
  const band = 'M-270 -22Q0 -78 270 -22L262 52Q0 -2 -262 52Z';
  const tail = polygon([[230, -4], [346, 26], [312, 54], [332, 100], [216, 70]], 6);
  const trim = ['M-266 -8Q0 -64 266 -8', 'M-262 36Q0 -18 262 36'];
  const inside = trim.map((path) => stroke(path, lighten(palette.red, 0.55), 4, 0.7));
  return centred(720, 220, [
    mirrored(solid(tail, darken(palette.red, 0.2), { depth: 8 })),
    solid(band, palette.red, { outline: 6, depth: 9, inside }),
  ]);
}

function plank() {
  const shape = polygon([[-286, -84], [286, -88], [278, 80], [-280, 84]], 28);
  const grain = ['M-280 -48Q-190 -56 -120 -46', 'M150 -52L282 -46', 'M-280 66L-60 64', 'M40 66Q170 70 280 62'];
  const inside = grain.map((path) => stroke(path, darken(WOOD, 0.3), 3.5, 0.6));
  const nail = (y) => solid(circle(258, y, 8), palette.steel, { outline: 3, depth: 3 });
  return centred(610, 210, [
    softShadow(shape),
    solid(shape, WOOD, { outline: 7, depth: 13, inside }),
    mirrored([nail(-60), nail(52)]),
  ]);
}

const starShape = star(0, 6, 76, 40, 5, 11);
const WHITE = '#fffdf4';
const arrow = (x) => fill(polygon([[x, 28], [x + 52, 64], [x, 100]], 6), WHITE);
const confetti = (name) => [`confetti_${name}`, sprite(28, 18, fill(box(1, 1, 26, 16, 4), palette[name]))];
const friend = (x, rotate, expression) => place({ x, y: 18, rotate, scale: 0.42 }, faceWith(expression));

export default {
  wreath: wreath(),
  ribbon: ribbon(),
  plank: plank(),
  groove: centred(470, 52, fill(box(-233, -24, 466, 48, 24), '#4a2f26')),
  star: centred(220, 220, [glow(0, 4, 110, palette.yellow), solid(starShape, palette.gold, { depth: 11, outline: 6 }), glint(-18, -14, 13)], { scale: 1.5 }),
  star_empty: centred(170, 170, solid(starShape, '#6b4a3a', { depth: 9, outline: 6 })),
  badge: centred(150, 150, [solid(circle(0, 0, 68), WOOD, { depth: 6 }), fill(circle(0, 0, 61), '#4a2f26')]),
  badge_ring: centred(150, 150, stroke(circle(0, 0, 54), palette.lime, 13)),
  friends: centred(270, 150, [friend(-58, -10, { mouth: 'laugh' }), friend(58, 10, { gaze: 'starry' })], { scale: 1.5 }),
  symbol_skip: sprite(128, 128, outlined(6, [arrow(16), arrow(62)]), { scale: 1.5 }),
  ...Object.fromEntries(['red', 'gold', 'blue', 'green', 'pink'].map(confetti)),
};
