// What grows and stands on the campaign's map. Each thing has its foot on the origin.
import {
  box, circle, darken, ellipse, fill, glow, leaf, lighten, mirrored, palette, place, polar, polygon,
  puff, solid, stockIcon, stroke, times, tube,
} from '../lib/index.mjs';

const thing = (shape, colour, options) => solid(shape, colour, { outline: 3.5, ...options });
const grounded = (radius, ...children) => [fill(ellipse(4, 0, radius, radius * 0.3), palette.ink, 0.2), children];

export const stock = (name, size) => grounded(size * 0.4, stockIcon(name, 0, -size * 0.42, size));

export const palm = (colour) =>
  grounded(
    40,
    tube('M0 -4Q-14 -60 10 -122', palette.wood, 14, { outline: 3.5 }),
    [-112, 112, -68, 68, -22, 26].map((angle, i) =>
      thing(leaf([10, -122], polar(10, -122, 78, angle), 19, angle < 0 ? 13 : -13), i < 2 ? darken(colour) : colour, { depth: 6 }),
    ),
    [2, 18].map((x) => thing(circle(x, -114, 7), palette.bark, { outline: 2.5 })),
  );

export const tree = (colour) =>
  grounded(
    50,
    thing(polygon([[-14, 0], [-8, -60], [8, -60], [14, 0]], 4), palette.bark),
    thing(puff(0, -88, 52, 42), colour, { depth: 13 }),
    fill(puff(-14, -104, 20, 12, { lobes: 6 }), lighten(colour, 0.3)),
  );

export const bush = (colour, berry) =>
  grounded(
    42,
    thing(puff(0, -22, 38, 22, { lobes: 8 }), colour, { depth: 9 }),
    [[-18, -26], [4, -34], [18, -18]].map(([x, y]) => fill(circle(x, y, 5), berry)),
  );

export const rock = (colour, inside) =>
  grounded(
    46,
    thing(polygon([[-40, 2], [-32, -34], [-4, -52], [26, -38], [38, 2]], 9), colour, { depth: 10, inside }),
    thing(polygon([[22, 6], [28, -16], [46, -18], [56, 6]], 6), colour),
  );

export const willow = (colour) =>
  grounded(
    56,
    thing('M-30 2Q-8 -20 -12 -90L14 -90Q8 -20 32 2Q0 -8 -30 2Z', '#5c4430'),
    [-52, -32, 30, 52].map((x, i) => tube(`M${x} -100Q${x * 1.15} -70 ${x} ${-30 - (i % 2) * 18}`, lighten(colour, 0.2), 9, { outline: 3 })),
    thing(puff(0, -114, 64, 34, { lobes: 10, depth: 0.24 }), colour, { depth: 12 }),
  );

export const reeds = () =>
  grounded(
    24,
    [[-20, -50], [2, -70], [20, -56]].map(([x, y]) => [
      tube(`M${x / 3} 0L${x} ${y}`, '#8fb23e', 4, { outline: 2 }),
      thing(box(x - 5, y - 16, 10, 26, 5), palette.bark, { outline: 2.5 }),
    ]),
  );

export const toadstool = (colour) =>
  grounded(
    30,
    thing(box(-9, -36, 18, 38, 8), palette.cream),
    thing('M-36 -30C-34 -76 34 -76 36 -30Q0 -20 -36 -30Z', colour, {
      inside: [[-16, -44, 6], [6, -54, 7], [20, -38, 5]].map((spot) => fill(circle(...spot), palette.cream)),
    }),
  );

export function deadTree(colour) {
  const limbs = [['M0 -4Q-10 -60 4 -120', 17], ['M-4 -50Q-40 -56 -46 -96', 9], ['M-2 -76Q34 -78 42 -118', 9], ['M-36 -66L-62 -68', 5], ['M30 -88L56 -86', 5]];
  return grounded(
    34,
    limbs.map(([path, width]) => stroke(path, '#1e1420', width + 7)),
    limbs.map(([path, width]) => stroke(path, colour, width)),
  );
}

export const spires = (colour) =>
  grounded(
    46,
    [[-28, 52], [28, 68], [0, 100]].map(([x, height]) =>
      thing(polygon([[x - 19, 2], [x - 15, -height * 0.7], [x + x / 6, -height], [x + 16, -height * 0.66], [x + 19, 2]], 3), colour, { depth: 11 }),
    ),
  );

export const vent = () => [
  glow(0, -24, 80, palette.orange, 0.55),
  thing('M-52 4Q-30 -10 -22 -38L22 -38Q30 -10 52 4Q0 20 -52 4Z', '#54393f'),
  thing(ellipse(0, -38, 22, 8), palette.yellow, { shade: palette.orange }),
  stroke('M-8 -32L-12 -12M10 -32L15 -20', palette.orange, 7),
];

export const grave = () =>
  grounded(
    36,
    thing('M-26 2L-26 -44C-26 -78 26 -78 26 -44L26 2Z', '#a3a6c4', { inside: stroke('M0 -54L0 -22M-11 -43L11 -43', '#5c5a80', 6) }),
    thing(box(-34, -6, 68, 13, 4), '#8486a8'),
  );

export const pumpkin = () => [glow(0, -24, 76, palette.orange, 0.5), stock('jack-o-lantern', 66)];

export const column = (height) =>
  grounded(
    38,
    thing(box(-19, -height, 38, height, 3), '#f6e2b0', { inside: stroke(`M-7 0L-7 ${-height}M7 0L7 ${-height}`, '#d2ae6c', 3) }),
    thing(box(-28, -14, 56, 17, 4), '#e6c786'),
    height > 80 && thing(box(-28, -height - 12, 56, 18, 4), palette.gold),
  );

export const waterfall = () => [
  thing(polygon([[-250, 10], [-215, -90], [-130, -120], [-90, -170], [100, -176], [140, -110], [220, -84], [256, 10]], 22), '#a3a9b8', {
    depth: 22, outline: 5, inside: stroke('M-170 -70L-150 -30L-164 0M130 -80L116 -44L140 -10M-90 -130L-100 -80', '#737a90', 5),
  }),
  [[-170, -112, 56], [-80, -172, 44], [92, -176, 46], [184, -100, 52]].map(([x, y, size]) => thing(puff(x, y, size, size * 0.42), '#4cb83c')),
  thing(box(-52, -182, 104, 200, 16), '#5fd0ff', { inside: stroke('M-28 -170L-28 -70M0 -130L0 -10M28 -160L28 -90M28 -60L28 -20', palette.white, 7, 0.7) }),
  solid(puff(0, 14, 84, 22, { lobes: 12 }), palette.white, { outline: 3, line: '#5aa9d6', shade: '#c9ecff' }),
];

export const stiltHut = () => [
  mirrored([tube('M-70 10L-62 -70', '#5c4430', 13), tube('M-62 -60L20 0', '#5c4430', 7, { outline: 3 })]),
  thing(box(-78, -150, 156, 90, 6), '#96703f', { outline: 5, inside: times(5, (i) => stroke(`M${-52 + i * 26} -150L${-52 + i * 26} -60`, '#6e4e2a', 3)) }),
  thing(box(-100, -68, 200, 15, 6), '#7d5a34'),
  glow(-32, -104, 70, palette.yellow, 0.6),
  thing(circle(-32, -104, 17), palette.yellow),
  thing(box(12, -124, 40, 56, 10), '#3e2c22'),
  thing('M-116 -134Q-40 -170 0 -226Q40 -170 116 -134Q0 -116 -116 -134Z', '#b8a648', { outline: 5 }),
  place({ x: -190 }, place({ scale: 1.3 }, willow('#3f7a45'))),
  place({ x: 196 }, place({ scale: 1.15 }, willow('#4c8a45'))),
];

export const volcano = () => [
  glow(0, -150, 330, palette.orange, 0.6),
  [[70, -222, 60], [170, -250, 74], [300, -262, 60]].map(([x, y, size]) => fill(puff(x, y, size, size * 0.5), '#4a3340', 0.75)),
  thing('M-380 16Q-150 -40 -76 -186L76 -186Q150 -40 380 16Q0 44 -380 16Z', '#5e3f48', { outline: 5, depth: 26 }),
  thing('M-78 -186L78 -186L96 -140Q80 -104 62 -138Q44 -150 38 -80Q34 -30 52 30L-52 30Q-26 -40 -32 -120Q-46 -150 -60 -110Q-84 -76 -98 -134Z', '#ff7a1f', { light: palette.yellow }),
  thing(ellipse(0, -186, 78, 17), palette.yellow, { shade: palette.orange }),
];

export function manor() {
  const wall = '#453a6b';
  const window = (x, y) => [glow(x, y, 36, palette.yellow, 0.5), thing(box(x - 10, y - 16, 20, 32, 9), palette.yellow, { outline: 3 })];
  const tower = (x, height, half) => [
    thing(box(x - half, -height, half * 2, height, 3), wall),
    thing(polygon([[x - half - 14, -height], [x + 6, -height - 74], [x + half + 14, -height]], 4), '#8a3a78'),
    window(x, -height + 34),
  ];
  return [
    glow(250, -150, 190, '#fff6c8', 0.5),
    fill(circle(250, -150, 76), '#fff6d6'),
    [[228, -170, 15], [276, -128, 11]].map((crater) => fill(circle(...crater), '#e9dcb2')),
    thing(box(-150, -76, 300, 76, 3), wall),
    [tower(-150, 104, 34), tower(150, 88, 34), tower(0, 136, 54), window(-86, -42), window(86, -42)],
    thing('M-30 2L-30 -36C-30 -72 30 -72 30 -36L30 2Z', '#7bf0b0'),
    [[-270, -150, 54], [330, -96, 40]].map((at) => stockIcon('bat', ...at)),
  ];
}

export const pyramid = () => [
  glow(0, -170, 260, palette.white, 0.7),
  times(4, (i) => thing(polygon([[-270 + i * 52, 12 - i * 40], [-254 + i * 52, -30 - i * 40], [254 - i * 52, -30 - i * 40], [270 - i * 52, 12 - i * 40]], 5), '#e8b75c', { outline: 4.5, depth: 10 })),
  thing(box(-62, -204, 124, 56, 4), '#f2cf7c'),
  thing(box(-78, -220, 156, 22, 6), palette.teal),
  thing(box(-20, -188, 40, 40, 6), '#5a3420'),
  thing(polygon([[-58, 14], [-34, -150], [34, -150], [58, 14]]), '#fbe7ae', { inside: times(9, (i) => stroke(`M-60 ${-134 + i * 17}L60 ${-134 + i * 17}`, '#cf9f4e', 3.5)) }),
];
