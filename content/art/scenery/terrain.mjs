// What every episode has in its own colours: stone, the cap that grows on it, and the water.
import {
  box,
  darken,
  ellipse,
  fill,
  lighten,
  mix,
  outlineOf,
  place,
  polygon,
  seeded,
  sprite,
  stroke,
  times,
} from '../lib/index.mjs';
import { band, BOTTOM, contour, haze, land, NEAR, scatter, undulation, WATER } from './canvas.mjs';

const TILE = 600;

/** A square that repeats both ways. */
export function tile(background, children) {
  const copies = times(9, (i) =>
    place({ x: ((i % 3) - 1) * TILE, y: (Math.floor(i / 3) - 1) * TILE }, children),
  );
  return sprite(TILE, TILE, [fill(box(-9, -9, TILE + 18, TILE + 18), background), copies], {
    scale: NEAR,
  });
}

// The part of a convex outline that is nearer to `own` than to `other`, by at least half a gap.
function nearerTo(own, other, outline, gap) {
  const step = [other[0] - own[0], other[1] - own[1]];
  const length = Math.hypot(...step);
  const beyond = ([x, y]) =>
    ((x - own[0]) * step[0] + (y - own[1]) * step[1]) / length - (length - gap) / 2;
  return outline.flatMap((from, i) => {
    const to = outline[(i + 1) % outline.length];
    const [a, b] = [beyond(from), beyond(to)];
    const crossing = from.map((v, k) => v + ((to[k] - v) * a) / (a - b));
    return [a <= 0 && from, a * b < 0 && crossing].filter(Boolean);
  });
}

/** The outlines of uneven cells that fill a tile, with gaps between them. */
export function cells(seed, columns, rows, gap) {
  const random = seeded(seed);
  const sites = times(columns * rows, (i) => {
    const row = Math.floor(i / columns);
    const column = (i % columns) + (row % 2) / 2;
    return [
      ((column + random.range(0, 0.7)) * TILE) / columns,
      ((row + random.range(0, 0.7)) * TILE) / rows,
    ];
  });
  const all = times(25, (i) =>
    sites.map(([x, y]) => [x + ((i % 5) - 2) * TILE, y + (Math.floor(i / 5) - 2) * TILE]),
  ).flat();
  return sites.map(([x, y]) => {
    const square = [
      [-1, -1],
      [1, -1],
      [1, 1],
      [-1, 1],
    ].map(([u, v]) => [x + u * TILE, y + v * TILE]);
    const others = all.filter((other) => other[0] !== x || other[1] !== y);
    return others.reduce((outline, other) => nearerTo([x, y], other, outline, gap), square);
  });
}

/** The outlines of courses of masonry that fill a tile. */
export function courses(columns, rows, gap) {
  const [width, height] = [TILE / columns, TILE / rows];
  return times(columns * rows, (i) => {
    const row = Math.floor(i / columns);
    const [x, y] = [((i % columns) + (row % 2) / 2) * width, row * height];
    return [
      [x, y],
      [x + width - gap, y],
      [x + width - gap, y + height - gap],
      [x, y + height - gap],
    ];
  });
}

/** Slabs in tones of a colour, each with a lit upper edge and a few pits. */
export function stonework(
  outlines,
  colour,
  { joint = darken(colour, 0.26), rounding = 24, mark } = {},
) {
  const random = seeded(colour);
  const slab = (outline, index) => {
    const tone = mix(colour, random.pick([lighten(colour), darken(colour)]), random.range(0, 0.4));
    const [x, y] = [0, 1].map((k) => outline.reduce((sum, p) => sum + p[k], 0) / outline.length);
    const face = outline.map(([u, v]) => [x + (u - x) * 0.96 + 2, y + (v - y) * 0.93 + 4]);
    const pit = () =>
      fill(
        ellipse(
          x + random.range(-40, 40),
          y + random.range(-22, 22),
          random.range(4, 11),
          random.range(3, 6),
        ),
        darken(tone, 0.14),
      );
    return [
      fill(polygon(outline, rounding), lighten(tone, 0.22)),
      fill(polygon(face, rounding), tone),
      mark?.(x, y, index, tone) || times(random.int(0, 4), pit),
    ];
  };
  return tile(joint, outlines.map(slab));
}

/** Turf, moss or ash, which lies on y = 0 and hangs down in lobes. `tuft(x, random)` grows on it. */
export function cap(colour, { tuft, drip = 16, line = outlineOf(colour) } = {}) {
  const WIDTH = 400;
  const swell = undulation(colour, WIDTH, 32, [
    [2, 6],
    [3, 5],
  ]);
  const hem = (x) => swell(x) + drip * Math.abs(Math.sin((x * Math.PI * 7) / WIDTH));
  const layer = (heightAt, paint, opacity) => fill(land(heightAt, WIDTH, -6, 4), paint, opacity);
  return band(
    WIDTH,
    [-35, 85],
    [
      layer((x) => hem(x) + 14, line, 0.25),
      layer((x) => hem(x) + 5, mix(line, colour, 0.2)),
      layer(hem, darken(colour, 0.2)),
      layer((x) => hem(x) * 0.66, colour),
      stroke(`M-9 -8L${WIDTH + 9} -8`, line, 10),
      layer((x) => swell(x) * 0.26, lighten(colour, 0.4)),
      tuft && scatter(colour, WIDTH, 4, tuft),
    ],
    1,
    // Laid along each rock's top.
    { asMesh: true },
  );
}

/** Three outlined blades of grass, for a cap. */
export function grassTuft(x, colour) {
  const shape = polygon(
    [
      [-15, 2],
      [-19, -22],
      [-6, -11],
      [0, -30],
      [7, -11],
      [19, -20],
      [14, 2],
    ].map(([u, v]) => [x + u, v]),
  );
  return [
    stroke(shape.replace('Z', ''), outlineOf(colour), 7),
    fill(shape, lighten(colour, 0.4)),
    fill(box(x - 22, -2, 44, 9), lighten(colour, 0.4)),
  ];
}

/** The three sheets of the water. `afloat(x, y, random)` draws what drifts on the middle one. */
export function waters({ far, surface, deep, foam, swell = 11, afloat }) {
  const WIDTH = 1600;
  const sheet = (seed, level, [top, bottom], [from, to], crest, extra) => {
    const heightAt = undulation(seed, WIDTH, level, [
      [6, swell],
      [10, swell * 0.4],
      [3, swell * 0.4],
    ]);
    const lip = undulation(seed + 1, WIDTH, crest, [
      [13, crest * 0.35],
      [22, crest * 0.25],
    ]);
    const glints = scatter(seed, WIDTH, 11, (x, random) => {
      const y = level + random.range(38, 72);
      return stroke(`M${x} ${y}L${x + random.range(20, 80)} ${y}`, mix(from, foam, 0.5), 7);
    });
    return band(
      WIDTH,
      [top, bottom],
      [
        fill(land(heightAt, WIDTH), mix(from, foam, seed === 2 ? 1 : 0.45)),
        fill(
          land((x) => heightAt(x) + lip(x), WIDTH),
          haze(from, level, to, level + 100),
        ),
        glints,
        extra && scatter(seed, WIDTH, 5, (x, random, i) => extra(x, heightAt(x), random, i)),
        seed === 2 && stroke(contour(heightAt, WIDTH), mix(deep, surface, 0.3), 4, 0.6),
      ],
    );
  };
  return {
    water_far: sheet(1, WATER - 55, [WATER - 85, WATER + 45], [far, mix(far, surface, 0.7)], 8),
    water: sheet(
      2,
      WATER,
      [WATER - 60, WATER + 140],
      [surface, mix(surface, deep, 0.55)],
      15,
      afloat,
    ),
    water_near: sheet(3, WATER + 100, [WATER + 70, BOTTOM], [mix(surface, deep, 0.55), deep], 8),
  };
}
