// Landforms that several episodes draw in their own colours: ridges, fog, crags and icicle-like
// drips from the ceiling.
import { curve, darken, ellipse, fill, outlineOf, polygon, stroke } from '../lib/index.mjs';
import {
  band,
  BOTTOM,
  CEILING,
  contour,
  FAR,
  land,
  PANORAMA,
  scatter,
  TOP,
  undulation,
} from './canvas.mjs';

/** A line of hills across the panorama, and the height of its top at each x. */
export function ridge(seed, level, ripples, paint) {
  const heightAt = undulation(seed, PANORAMA, level, ripples);
  return { heightAt, drawing: fill(land(heightAt, PANORAMA), paint) };
}

/** Low banks of mist that drift apart and together. */
export const fog = (seed, [top, bottom], paint, opacity = 0.5) =>
  band(
    PANORAMA,
    [top, bottom],
    scatter(seed, PANORAMA, 14, (x, random) =>
      fill(
        ellipse(
          x,
          random.range(top + 80, bottom - 60),
          random.range(220, 420),
          random.range(40, 70),
        ),
        paint,
        opacity * random.range(0.6, 1),
      ),
    ),
    0.35,
  );

/** A jagged spike that points down from (x, y), or up with a negative length. */
export function fang(x, y, width, length, paint) {
  return fill(
    polygon(
      [
        [x - width / 2, y],
        [x - width * 0.12, y + length * 0.62],
        [x + width * 0.04, y + length],
        [x + width / 2, y],
      ],
      6,
    ),
    paint,
  );
}

/**
 * An unbroken roof of rock whose underside waves and drips: `drip(x, y, random)` hangs from it.
 */
export function rockRoof(seed, colour, drip, { width = 1600 } = {}) {
  const underside = undulation(seed, width, CEILING - 6, [
    [3, 7],
    [9, 4],
  ]);
  return band(
    width,
    [TOP, -560],
    [
      fill(land(underside, width, TOP - 20), darken(colour, 0.35)),
      fill(
        land((x) => underside(x) - 18, width, TOP - 20),
        colour,
      ),
      stroke(contour(underside, width), outlineOf(colour), 12),
      scatter(`${seed} drips`, width, 9, (x, random) => drip(x, underside(x), random)),
    ],
  );
}

/**
 * A great fallen trunk overhead, grained along its length: `dress(underside)` hangs what grows on
 * it, given the height of its underside at each x.
 */
export function bough(seed, bark, dress, { width = 1600 } = {}) {
  const underside = undulation(seed, width, CEILING - 4, [
    [3, 5],
    [8, 3],
  ]);
  const grain = darken(bark, 0.3);
  return band(
    width,
    [TOP, -560],
    [
      fill(land(underside, width, TOP - 20), grain),
      fill(
        land((x) => underside(x) - 22, width, TOP - 20),
        bark,
      ),
      scatter(`${seed} grain`, width, 12, (x, random) => {
        const y = random.range(-765, -730);
        return stroke(
          curve([
            [x, y],
            [x + 60, y + 5],
            [x + 140, y - 2],
          ]),
          grain,
          5,
        );
      }),
      stroke(contour(underside, width), outlineOf(bark), 12),
      dress(underside),
    ],
  );
}

/** Dark ground along the bottom edge of the view, in front of the water, and what stands on it. */
export function shore(seed, paint, level, ...standing) {
  const WIDTH = 2400;
  const heightAt = undulation(seed, WIDTH, level, [
    [4, 30],
    [9, 14],
  ]);
  return band(WIDTH, [560, BOTTOM], [fill(land(heightAt, WIDTH), paint), standing], FAR);
}
