// The sheets on which scenery is drawn. A level's y = 0 is the drawing's, and 100 make a unit.
import { define, element, place, round, seeded, sprite, times } from '../lib/index.mjs';

export const TOP = -800;
export const CEILING = -700;
export const WATER = 600;
export const BOTTOM = 800;
/** The width of the layers of the distance. Their middle is what shows at the start. */
export const PANORAMA = 3200;

// Texels for each unit of a drawing: what is far may be a little soft.
export const FAR = 0.5;
export const NEAR = 0.8;

/**
 * A part of a drawing as a sprite whose pivot is the drawing's origin. Its clear margins are cut
 * away within its frame, unless it is to be drawn `asMesh`, whose points may fall anywhere on it.
 */
export const patch = ([left, top, right, bottom], children, scale = NEAR, { asMesh } = {}) =>
  sprite(right - left, bottom - top, children, {
    origin: [-left, -top],
    scale,
    trim: asMesh ? undefined : 'frame',
  });

/** A strip that repeats: what leaves it at one side comes back at the other. */
export const band = (width, [top, bottom], children, scale = NEAR, options = {}) =>
  patch(
    [0, top, width, bottom],
    [-width, 0, width].map((x) => place({ x }, children)),
    scale,
    options,
  );

export const panorama = (heights, ...children) => band(PANORAMA, heights, children, FAR);

/** The frames of a loop, each drawn for its share of the way from 0 to 1. */
export const frames = (name, count, draw) =>
  Object.fromEntries(
    times(count, (i) => [`${name}/${String(i).padStart(2, '0')}`, draw(i / count)]),
  );

/** A sine that comes round as its argument goes from 0 to 1. */
export const cycle = (turns) => Math.sin(turns * 2 * Math.PI);

/** A paint that blends between two heights of the drawing, whatever shape it fills. */
export const haze = (from, y1, to, y2, [fromOpacity, toOpacity] = [1, 1]) =>
  define(
    'linearGradient',
    { gradientUnits: 'userSpaceOnUse', x1: 0, x2: 0, y1, y2 },
    element('stop', { offset: 0, stopColor: from, stopOpacity: fromOpacity }),
    element('stop', { offset: 1, stopColor: to, stopOpacity: toOpacity }),
  );

/** A height for each x that repeats after `width`: the sum of [waves, amplitude] ripples. */
export function undulation(seed, width, level, ripples) {
  const random = seeded(seed);
  const shifts = ripples.map(() => random.next());
  return (x) =>
    ripples.reduce(
      (y, [waves, size], i) => y + size * cycle((x * waves) / width + shifts[i]),
      level,
    );
}

/** The open line of such a height across a strip, and a little beyond it. */
export function contour(heightAt, width, step = 10) {
  const point = (i) => `${(i - 2) * step} ${round(heightAt((i - 2) * step))}`;
  return `M${times(width / step + 5, point).join('L')}`;
}

/** All that lies between that line and the height `edge`. */
export const land = (heightAt, width, edge = BOTTOM + 40, step = 10) =>
  `${contour(heightAt, width, step)}L${width + 2 * step} ${edge}L${-2 * step} ${edge}Z`;

/** Draws `count` things along a strip, evenly but for some jitter: `draw(x, random, index)`. */
export function scatter(seed, width, count, draw, jitter = 0.35) {
  const random = seeded(seed);
  return times(count, (i) =>
    draw(((i + 0.5 + random.range(-jitter, jitter)) * width) / count, random, i),
  );
}
