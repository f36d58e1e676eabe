// Small things that fly, float and burn.
import {
  circle,
  curve,
  ellipse,
  fill,
  glow,
  mirrored,
  palette,
  place,
  seeded,
  times,
} from '../lib/index.mjs';
import { cycle, frames, patch } from './canvas.mjs';

const small = (...children) => patch([-40, -40, 40, 40], children);

export const spark = (colour, size = 6) =>
  small(
    glow(0, 0, size * 5, colour, 0.6),
    fill(circle(0, 0, size), colour),
    fill(circle(0, 0, size / 2), palette.cream),
  );

export const flyer = (name, colour) =>
  frames(name, 10, (time) => {
    const lift = 15 * cycle(time);
    const wing = `M0 0Q14 ${-12 - lift / 2} 34 ${-lift}Q14 ${-lift / 3} 0 8Z`;
    return small(mirrored(fill(wing, colour)), fill(ellipse(0, 3, 5, 6), colour));
  });

export const butterfly = (colour) =>
  frames('butterfly', 6, (time) => {
    const wings = [
      fill(ellipse(11, -6, 11, 10), colour),
      fill(ellipse(8, 8, 7, 8), colour),
      fill(circle(13, -7, 4), palette.white),
    ];
    const spread = 0.65 + 0.35 * cycle(time);
    return small(
      place(
        { rotate: 25 },
        place({ scale: [spread, 1] }, mirrored(wings)),
        fill(ellipse(0, 0, 2.5, 11), palette.bark),
      ),
    );
  });

export const FIRE = ['#e8321e', '#ff8a1c', '#ffd23a', '#fff8cf'];

/** One tongue of flame that stands on (x, y), at a time in its loop from 0 to 1. */
export function tongue(x, y, width, height, time) {
  const PROFILE = [0.6, 1, 0.92, 0.62, 0.3];
  const tall = height * (1 + 0.09 * cycle(time * 2 + x / 90));
  const at = (rise, side) => [
    x + (side * width) / 2 + width * 0.2 * rise * cycle(rise * 0.9 - time + x / 70),
    y - rise * tall,
  ];
  const flank = (sign) => PROFILE.map((girth, i) => at(i * 0.185, sign * girth));
  const [left, right] = [
    [...flank(-1), at(1, 0)],
    [at(1, 0), ...flank(1).reverse()],
  ];
  return `${curve(left)}${curve(right).replace('M', 'L')}Q${x} ${y + width * 0.2} ${left[0].join(' ')}Z`;
}

/** A small flame in three tones with its light: a torch's, a lantern's or a camp fire's. */
export const flame = (x, y, size, time, tones = FIRE.slice(1)) => [
  glow(x, y - size * 0.4, size * 1.3, tones[1], 0.45 + 0.08 * cycle(time * 2)),
  tones.map((tone, i) =>
    fill(tongue(x, y, size * (0.6 - i * 0.17), size * (1 - i * 0.26), time), tone),
  ),
];

/** Calls `draw(age, random)` for things that each live once in a loop, in turn. */
export const stream = (seed, count, time, draw) =>
  times(count, (i) => draw((time + i / count) % 1, seeded(`${seed} ${i * 977}`)));
