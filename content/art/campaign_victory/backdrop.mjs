// A jungle clearing in the evening sun, decked with bunting.
import {
  box, fill, glow, leaf, linear, mirrored, palette, polar, polygon, puff, seeded, solid, sprite,
  stroke, times,
} from '../lib/index.mjs';

const [WIDTH, HEIGHT] = [2560, 1080];
const MIDDLE = WIDTH / 2;
const random = seeded('victory');

/** A line of treetops that dips towards the middle. */
function treeline(y, colour, size) {
  const count = Math.ceil(WIDTH / size) + 1;
  const crown = (i) => {
    const rise = ((i * size - MIDDLE) / MIDDLE) ** 2 * 200 + random.range(-26, 26);
    const trunk = box(i * size - size * 0.7, y - rise, size * 1.4, HEIGHT);
    return [fill(puff(i * size, y - rise, size * 0.72, size * 0.56), colour), fill(trunk, colour)];
  };
  return [fill(box(0, y, WIDTH, HEIGHT), colour), times(count, crown)];
}

function bunting(from, to, sag) {
  const colours = [palette.red, palette.yellow, palette.blue, palette.green, palette.pink];
  const at = (t) => [from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t + sag * 4 * t * (1 - t)];
  const flags = 12;
  const flag = (i) => {
    const [a, b] = [at((i + 0.1) / flags), at((i + 0.9) / flags)];
    const tip = [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 74];
    return solid(polygon([a, b, tip], 4), colours[i % colours.length], { outline: 3.5, depth: 6 });
  };
  const cord = `M${times(25, (i) => at(i / 24).join(' ')).join('L')}`;
  return [times(flags, flag), stroke(cord, palette.bark, 6)];
}

function fern(x, size) {
  const frond = (angle, i) =>
    solid(leaf([x, HEIGHT + 20], polar(x, HEIGHT + 20, size, angle), size * 0.2, 10), i % 2 ? '#38a33e' : palette.jungle, { outline: 4 });
  return [-66, 66, -36, 36, 0].map(frond);
}

export default sprite(
  WIDTH,
  HEIGHT,
  [
    fill(box(0, 0, WIDTH, HEIGHT), linear(['#7a4fd0', '#f0699a', '#ffb347', '#ffe58a'])),
    glow(MIDDLE, 500, 760, '#fff6c0', 0.85),
    treeline(790, '#f2a35e', 150),
    treeline(900, '#8fae4a', 190),
    treeline(1030, '#2f8f52', 230),
    mirrored([bunting([-20, 150], [1020, -20], 110), fern(120, 330), fern(480, 230), fern(820, 150)], MIDDLE),
  ],
  { scale: 0.75 },
);
