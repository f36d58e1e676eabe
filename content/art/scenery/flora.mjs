// Plants and landforms without outlines, so that nobody takes them for something solid.
import {
  box,
  circle,
  curve,
  ellipse,
  fill,
  leaf,
  polar,
  polygon,
  puff,
  seeded,
  stroke,
  times,
} from '../lib/index.mjs';
import { BOTTOM, cycle } from './canvas.mjs';

const along = (from, via, to, t) =>
  from.map((v, k) => (1 - t) ** 2 * v + 2 * t * (1 - t) * via[k] + t * t * to[k]);

/** The shape of a bough that bends towards `via`, and narrows from one width to the other. */
export function limb(from, via, to, fromWidth, toWidth) {
  const STEPS = 10;
  const side = (sign) =>
    times(STEPS + 1, (i) => {
      const t = i / STEPS;
      const [[x, y], [nextX, nextY]] = [t, t + 0.01].map((at) => along(from, via, to, at));
      const half = (sign * (fromWidth + (toWidth - fromWidth) * t)) / 2;
      const length = Math.hypot(nextX - x, nextY - y);
      return [x - ((nextY - y) / length) * half, y + ((nextX - x) / length) * half];
    });
  return polygon([...side(1), ...side(-1).reverse()]);
}

/** A feathery leaf that sets out at an angle, in degrees from straight up, and droops. */
export function frond(x, y, length, angle, paint) {
  const via = polar(x, y, length * 0.62, angle);
  const tip = polar(...via, length * 0.55, angle + Math.sign(angle) * 52);
  const leaflets = times(9, (i) => {
    const [at, next] = [0.14, 0.2].map((t) => along([x, y], via, tip, t + i * 0.1));
    const heading = (Math.atan2(next[0] - at[0], at[1] - next[1]) * 180) / Math.PI;
    const size = length * (0.29 - 0.016 * i);
    return [-42, 42].map((turn) => leaf(at, polar(...at, size, heading + turn), size * 0.24));
  });
  return [limb([x, y], via, tip, length * 0.05, 2), ...leaflets.flat()].map((s) => fill(s, paint));
}

export const fern = (x, y, size, paint) =>
  [-58, -30, -7, 16, 46].map((angle) => frond(x, y, size, angle, paint));

export function palm(x, y, height, lean, paint) {
  const top = [x + lean, y - height];
  return [
    fill(limb([x, y], [x, y - height * 0.6], top, height * 0.07, height * 0.035), paint),
    [-105, -68, -28, 18, 60, 100].map((angle) => frond(...top, height * 0.42, angle, paint)),
  ];
}

/** A fan of broad leaves, each with a lighter rib. `heading` 180 hangs it upside down. */
export function rosette(x, y, size, paint, rib, heading = 0) {
  return [-68, 64, -36, 33, -2].map((angle) => {
    const reach = size * (1 - Math.abs(angle) / 260);
    const tip = polar(x, y, reach, heading + angle);
    return [
      fill(leaf([x, y], tip, reach * 0.3, -angle * size * 0.0012), paint),
      rib && fill(leaf([x, y], tip, reach * 0.035, -angle * size * 0.0012), rib),
    ];
  });
}

/** A mass of foliage, lit from the upper left. */
export const crown = (x, y, size, paint, light) => [
  fill(puff(x, y, size, size * 0.68, { lobes: 11, depth: 0.2 }), light),
  fill(
    puff(x + size * 0.07, y + size * 0.15, size * 0.96, size * 0.62, { lobes: 10, depth: 0.2 }),
    paint,
  ),
];

/** A creeper that hangs from (x, y), with leaves on alternate sides. */
export function vine(x, y, length, paint, size = 34) {
  const at = (down) => [x + 9 * cycle(down / 240 + x), y + down];
  const count = Math.ceil(length / size);
  const sprout = (i) => {
    const from = at((i + 1) * size);
    const angle = i === count - 1 ? 180 : i % 2 ? 128 : -128;
    return fill(leaf(from, polar(...from, size * 1.15, angle), size * 0.48), paint);
  };
  return [
    stroke(curve(times(count + 1, (i) => at(i * size))), paint, size * 0.17),
    times(count, sprout),
  ];
}

/** A creeper or a chain that sags between two points of one height. */
export const swag = (x, y, width, sag, paint, thickness = 8) =>
  stroke(`M${x} ${y}Q${x + width / 2} ${y + sag * 2} ${x + width} ${y}`, paint, thickness);

/** Ragged strands that hang from (x, y): moss, roots or rags. */
export function beard(x, y, width, length, paint) {
  const random = seeded(x);
  const COUNT = 7;
  return times(COUNT, (i) => {
    const left = x + (i / (COUNT - 1) - 0.5) * width;
    const middle = 1 - Math.abs(i - (COUNT - 1) / 2) / COUNT;
    const drop = length * random.range(0.45, 1) * middle;
    const bend = [left + random.range(-16, 16), y + drop / 2];
    const end = [left + random.range(-8, 8), y + drop];
    return fill(limb([left, y], bend, end, width * 0.15, 2), paint);
  });
}

export function reeds(x, y, height, paint, head = paint) {
  const random = seeded(x);
  const blade = (lean) => {
    const tip = [x + lean * height * 0.2, y - height * random.range(0.5, 0.85)];
    return fill(
      limb([x + lean * 9, y], [x + lean * 12, y - height / 2], tip, height * 0.07, 1),
      paint,
    );
  };
  const cattail = (lean) => {
    const [topX, topY] = [x + lean * height, y - height * (1 - Math.abs(lean))];
    return [
      stroke(`M${x} ${y}Q${topX} ${y - height / 2} ${topX} ${topY}`, paint, height * 0.022),
      stroke(
        `M${topX} ${topY + height * 0.09}L${topX} ${topY + height * 0.25}`,
        head,
        height * 0.075,
      ),
    ];
  };
  return [[-2, -1, 0.2, 1.1, 2.2].map(blade), [-0.06, 0.16].map(cattail)];
}

/** A bare tree, or with a `heading` a bough. It forks `forks` times. */
export function bareTree(x, y, length, width, paint, { heading = 0, forks = 4, seed = x } = {}) {
  const random = seeded(seed);
  const grow = (from, angle, size, girth, left) => {
    const to = polar(...from, size, angle);
    const via = polar(...from, size * 0.55, angle + random.range(-30, 30));
    const endGirth = left > 0 ? girth * 0.6 : 2;
    const twig = (turn) =>
      grow(
        to,
        angle + turn * random.range(18, 50),
        size * random.range(0.55, 0.8),
        endGirth,
        left - 1,
      );
    return [
      fill(limb(from, via, to, girth, endGirth), paint),
      left > 0 && [fill(circle(...to, endGirth / 2), paint), [-1, 1].map(twig)],
    ];
  };
  return grow([x, y], heading, length, width, forks);
}

/** A trunk that rises out of the picture from spreading roots. */
export function giantTrunk(x, foot, width, lean, paint, light) {
  const shaft = (shift, share) =>
    limb(
      [x + shift, foot],
      [x + shift - lean, 0],
      [x + shift + lean, -840],
      width * share,
      width * share * 0.8,
    );
  const root = (side) =>
    limb(
      [x + side * width * 1.3, foot + 40],
      [x + side * width * 0.2, foot - 60],
      [x - lean * 0.3, foot - 380],
      width * 0.35,
      width * 0.6,
    );
  const bough = (side, y) =>
    limb(
      [x, y],
      [x + side * width * 1.7, y - 90],
      [x + side * width * 2.3, -820],
      width * 0.45,
      width * 0.25,
    );
  const shapes = [root(-1), root(1), bough(-1, -300), bough(1, -420), shaft(0, 1)];
  return [shapes.map((shape) => fill(shape, paint)), fill(shaft(-width * 0.26, 0.2), light)];
}

/** A steep, round-topped mountain with a lit flank. */
export function pinnacle(x, top, width, paint, light) {
  const random = seeded(x);
  const height = BOTTOM - top;
  const at = ([u, v]) => [x + (u + random.range(-0.04, 0.04)) * width, top + v * height];
  const left = [
    [-1.1, 1],
    [-0.62, 0.52],
    [-0.46, 0.3],
    [-0.36, 0.1],
    [-0.14, 0.005],
  ].map(at);
  const right = [
    [0.16, 0.02],
    [0.33, 0.15],
    [0.5, 0.25],
    [0.62, 0.52],
    [1.1, 1],
  ].map(at);
  const spine = [
    [-0.06, 0.07],
    [-0.2, 0.17],
    [-0.13, 0.27],
    [-0.3, 0.42],
    [-0.3, 1],
  ].map(at);
  return [
    fill(`${curve([...left, ...right])}Z`, paint),
    fill(`${curve([...left, ...spine])}Z`, light),
  ];
}

export function cloud(x, y, size, paint, shade) {
  const heaps = [
    [-0.62, 0.24],
    [-0.25, 0.4],
    [0.22, 0.33],
    [0.6, 0.22],
  ];
  const body = (lift, colour) => [
    heaps.map(([u, r]) =>
      fill(ellipse(x + u * size, y - r * size - lift, r * size * 1.15, r * size), colour),
    ),
    fill(box(x - size, y - size * 0.24 - lift, size * 2, size * 0.24, size), colour),
  ];
  return [body(0, shade), body(size * 0.07, paint)];
}

export const blossom = (x, y, size, paint, heart) => [
  times(5, (i) => fill(circle(...polar(x, y, size * 0.6, i * 72), size * 0.48), paint)),
  fill(circle(x, y, size * 0.36), heart),
];
