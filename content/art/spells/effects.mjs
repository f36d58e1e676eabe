// What the spells show in a race. Particles are white, for the game to tint.
import {
  circle, ellipse, fill, glint, linear, mirrored, palette, place, polygon, puff, radial, solid,
  sprite, star, stroke, times,
} from '../lib/index.mjs';

const centred = (width, height, ...children) =>
  sprite(width, height, children, { origin: [width / 2, height / 2] });
const ICE = '#8fdcff';
const BAT = '#5b3a8c';

const bubble = [
  fill(circle(0, 0, 92), radial([[0.55, '#fff3b0', 0.08], [0.85, '#ffd24a', 0.4], [1, '#ffb21a', 0.8]])),
  stroke(circle(0, 0, 92), '#b9600f', 9),
  stroke(circle(0, 0, 92), '#fff3b0', 4.5),
  stroke('M-68 -30Q-56 -62 -24 -72', palette.white, 9, 0.85),
  glint(52, 54, 11, { rotate: -45, opacity: 0.55 }),
];

// A heap behind a broad body whose belly hangs heavy: the game darkens it before a strike.
const stormCloud = [
  [
    [-38, -30, 70, 44, 7, '#d4d8f0'],
    [46, -22, 54, 36, 6, '#e2e5f6'],
  ].map(([x, y, width, height, lobes, colour]) =>
    solid(puff(x, y, width, height, { lobes, depth: 0.4 }), colour, {
      outline: 6, line: palette.ink, depth: 10,
    })),
  solid(puff(0, 14, 108, 44, { lobes: 9, depth: 0.42 }), '#f4f6ff', {
    outline: 6, line: palette.ink, depth: 14, inside: fill(ellipse(0, 56, 118, 26), '#b4bada'),
  }),
];

const comet = [
  fill('M20 -34Q-60 -26 -118 0Q-60 26 20 34Z', linear([[0, ICE, 0], [1, '#ffffff', 0.9]], [0, 0, 1, 0])),
  solid(polygon([[66, 0], [30, -36], [-16, -30], [-34, 0], [-16, 30], [30, 36]], 4), ICE, {
    inside: [fill(polygon([[66, 0], [30, -36], [16, 0]]), palette.white, 0.8), stroke('M-34 0L16 0L30 36', palette.white, 3, 0.7)],
  }),
];

const flake = times(6, (i) => place({ rotate: i * 60 }, stroke('M0 0L0 -26M-8 -22L0 -14L8 -22', palette.white, 5)));

const wing = solid('M10 -4Q34 -52 84 -42Q70 -28 74 -6Q56 -18 48 4Q32 -8 12 12Z', '#7a4fb8', {
  depth: 4,
  outline: 4,
  inside: stroke('M14 -4Q40 -40 80 -41M42 -32L48 2M56 -38L72 -8', BAT, 3),
});

const batBody = [
  mirrored(solid(polygon([[6, -18], [24, -44], [25, -8]], 3), BAT, { outline: 4, depth: 3 })),
  solid(ellipse(0, 0, 27, 26), BAT, { outline: 4, depth: 6 }),
  place({ x: -4 }, mirrored([
    solid('M3 -2L18 -12Q20 4 3 1Z', palette.yellow, { outline: 2, depth: 0 }),
    fill(circle(10, -3, 2.6), palette.red),
    fill(polygon([[3, 10], [10, 10], [6.5, 20]]), palette.white),
  ])),
];

export default {
  bubble: centred(200, 200, bubble),
  cloud: centred(300, 170, stormCloud),
  ice_comet: centred(250, 90, comet),
  shard: centred(48, 64, solid(polygon([[0, -27], [17, 4], [2, 27], [-16, 8]], 2), '#ffffff', { outline: 3, line: '#3391f0', shade: ICE })),
  snowflake: centred(64, 64, flake),
  sparkle: centred(64, 64, fill(star(0, 0, 31, 8, 4), palette.white)),
  streak: centred(136, 30, solid('M62 0Q60 -10 44 -9L-63 0L44 9Q60 10 62 0Z', palette.white, { outline: 3, line: palette.ink, depth: 0 })),
  wave: centred(512, 512, fill(circle(0, 0, 254), radial([[0.7, palette.white, 0], [0.95, palette.white, 0.75], [0.97, palette.white, 1], [1, palette.white, 0]]))),
  bat_wings: centred(184, 116, mirrored(wing)),
  bat_body: centred(72, 104, batBody),
};
