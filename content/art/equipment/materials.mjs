// How equipment is painted, and the emblems that decorate it.
import {
  box,
  circle,
  fill,
  join,
  lettering,
  mirrored,
  palette,
  place,
  polar,
  polygon,
  solid,
  star,
  stockIcon,
  stroke,
  times,
  tube,
} from '../lib/index.mjs';
import { INK } from '../racer/anatomy.mjs';

export const cloth = (shape, colour, ...inside) =>
  solid(shape, colour, { outline: 6, line: INK, inside: join(inside) });
export const metal = (shape, colour, ...inside) =>
  solid(shape, colour, { outline: 6, line: INK, inside: join(inside), shine: true });
export const trinket = (shape, colour) => solid(shape, colour, { outline: 4, line: INK });
export const cord = (path, colour, width) => tube(path, colour, width, { line: INK });
export const seam = (path, width = 4) => stroke(path, INK, width);
export const bead = (x, y, radius, colour) => trinket(circle(x, y, radius), colour);

/** The closed shape whose right half runs from a point on the middle line back to that line. */
export function symmetric(half) {
  const [start, ...curves] = half.match(/[MLQC][^MLQC]+/g).map((step) => ({
    command: step[0],
    points: step.slice(1).trim().split(/\s+/).map(Number),
  }));
  const flipped = (points) =>
    times(points.length / 2, (i) => `${-points[i * 2]} ${points[i * 2 + 1]}`);
  const back = curves.map(({ command, points }, i) => {
    const from = (curves[i - 1] ?? start).points.slice(-2);
    return (
      command +
      flipped([...from, ...points.slice(0, -2)])
        .reverse()
        .join(' ')
    );
  });
  return `${half}${back.reverse().join('')}Z`;
}

export function gearShape(radius, teeth = 8) {
  const corner = (i) => polar(0, 0, i % 4 < 2 ? radius : radius * 0.74, (i * 90) / teeth);
  return polygon(times(teeth * 4, corner), 1);
}

/** Emblems are about 40 across, around their middle. */
export const emblems = {
  star: (colour = palette.gold) => trinket(star(0, 0, 23, 11, 5, 2), colour),
  badge: (colour = palette.gold) =>
    trinket(star(0, 0, 24, 15, 6, 2), colour) + bead(0, 0, 6, palette.white),
  sun: (colour = palette.gold) =>
    trinket(star(0, 0, 25, 17, 10, 1), colour) + bead(0, 0, 9, palette.teal),
  gem: (colour) =>
    trinket(
      polygon(
        [
          [0, -21],
          [17, 0],
          [0, 21],
          [-17, 0],
        ],
        3,
      ),
      colour,
    ) + fill(circle(-4, -6, 4), palette.white, 0.8),
  coin: (colour = palette.gold, sign = '') =>
    bead(0, 0, 20, colour) + lettering(sign, 0, 10, 30, { paint: INK, outline: 0 }),
  plate: (colour = palette.gold) =>
    trinket(box(-20, -16, 40, 32, 7), colour) + fill(box(-9, -6, 18, 12, 3), INK),
  cross: (colour = palette.red) => fill(box(-6, -18, 12, 36, 2) + box(-18, -6, 36, 12, 2), colour),
  gear: (colour = palette.gold) => trinket(gearShape(23), colour) + fill(circle(0, 0, 7), INK),
  bolt: (colour = palette.yellow) =>
    trinket(
      polygon(
        [
          [2, -23],
          [14, -23],
          [6, -6],
          [17, -6],
          [-9, 25],
          [-3, 4],
          [-14, 4],
        ],
        1,
      ),
      colour,
    ),
  moon: (colour = palette.yellow) =>
    trinket('M8 -21C-28 -22 -28 24 8 21Q16 19 20 12C-8 16 -12 -12 8 -21Z', colour),
  fang: (colour = palette.cream) => trinket('M-10 -14L10 -14Q12 12 -4 26Q-2 8 -10 -14Z', colour),
  bow: (colour) =>
    mirrored(
      trinket(
        polygon(
          [
            [0, 0],
            [36, -19],
            [36, 19],
          ],
          7,
        ),
        colour,
      ),
    ) + bead(0, 0, 8, colour),
  digit: (text, paint = palette.white) =>
    lettering(text, 0, 15, 48, { paint, line: INK, outline: 3 }),
  stock: (name) => stockIcon(name, 0, 0, 46, { outline: 3.5, line: INK }),
};

export const at = (x, y, drawing, scale = 1, rotate = 0) => place({ x, y, scale, rotate }, drawing);

/** Patterns cover any garment, and are clipped to it. */
export const patterns = {
  hoops: (colour, step = 28) =>
    times(16, (i) => fill(box(-260, i * step - 200, 520, step * 0.45), colour)),
  stripes: (colour, width = 3, step = 20) =>
    times(21, (i) => fill(box((i - 10) * step, -300, width, 500), colour)),
  plaid: (colour) =>
    times(
      12,
      (i) =>
        fill(box(i * 36 - 206, -300, 17, 500), colour, 0.45) +
        fill(box(-260, i * 36 - 240, 520, 17), colour, 0.45),
    ),
  scatter: (draw, step = 44) =>
    times(81, (i) =>
      at(
        ((i % 9) - 4 + (Math.floor(i / 9) % 2) / 2) * step,
        (Math.floor(i / 9) - 5) * step * 0.9,
        draw(i),
      ),
    ),
  zigzag: (colour, y) =>
    stroke(`M${times(21, (i) => `${i * 16 - 160} ${y + (i % 2) * 14 - 7}`).join('L')}`, colour, 7),
  scales: (colour) => patterns.scatter(() => stroke('M-13 0Q0 26 13 0', colour, 3.5), 26),
};
