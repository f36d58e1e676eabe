// Shapes, as SVG path data with absolute coordinate pairs only, so that `boundsOf` can read them.
import { seeded } from './random.mjs';
import { round, times } from './svg.mjs';

// How far along the tangents a cubic's handles lie when it best fits a quarter circle.
const QUARTER_HANDLE = 0.5523;

const pair = ([x, y]) => `${round(x)} ${round(y)}`;
const between = ([ax, ay], [bx, by], t) => [ax + (bx - ax) * t, ay + (by - ay) * t];

/** The point at a distance from (x, y), at an angle in degrees clockwise from straight up. */
export function polar(x, y, distance, degrees) {
  const angle = (degrees * Math.PI) / 180;
  return [x + Math.sin(angle) * distance, y - Math.cos(angle) * distance];
}

/** The box around the points and handles of a path made of M, L, Q, C and Z. */
export function boundsOf(shape) {
  const numbers = shape.match(/-?\d*\.?\d+/g).map(Number);
  const [xs, ys] = [0, 1].map((axis) => numbers.filter((_, i) => i % 2 === axis));
  const [x, y] = [Math.min(...xs), Math.min(...ys)];
  return { x, y, width: Math.max(...xs) - x, height: Math.max(...ys) - y };
}

function quarter(from, corner, to) {
  const handles = [from, to].map((end) => pair(between(end, corner, QUARTER_HANDLE)));
  return `C${handles.join(' ')} ${pair(to)}`;
}

export function ellipse(x, y, radiusX, radiusY) {
  const at = (u, v) => [x + u * radiusX, y + v * radiusY];
  return [
    `M${pair(at(0, -1))}`,
    quarter(at(0, -1), at(1, -1), at(1, 0)),
    quarter(at(1, 0), at(1, 1), at(0, 1)),
    quarter(at(0, 1), at(-1, 1), at(-1, 0)),
    quarter(at(-1, 0), at(-1, -1), at(0, -1)),
    'Z',
  ].join('');
}

export const circle = (x, y, radius) => ellipse(x, y, radius, radius);

/** A polygon through [x, y] points, with its corners rounded. */
export function polygon(points, radius = 0) {
  const corners = points.map((corner, i) => {
    const [from, to] = [points.at(i - 1), points[(i + 1) % points.length]].map((other) => {
      const length = Math.hypot(other[0] - corner[0], other[1] - corner[1]);
      return between(corner, other, length > 0 ? Math.min(0.5, radius / length) : 0);
    });
    return `${i === 0 ? 'M' : 'L'}${pair(from)}${radius > 0 ? quarter(from, corner, to) : ''}`;
  });
  return `${corners.join('')}Z`;
}

export function box(x, y, width, height, radius = 0) {
  const [right, bottom] = [x + width, y + height];
  const corners = [
    [x, y],
    [right, y],
    [right, bottom],
    [x, bottom],
  ];
  return polygon(corners, Math.min(radius, width / 2, height / 2));
}

export function star(x, y, outer, inner = outer / 2, points = 5, radius = 0) {
  const corner = (i) => polar(x, y, i % 2 ? inner : outer, (i * 180) / points);
  return polygon(times(points * 2, corner), radius);
}

/** A smooth curve through [x, y] points. */
export function curve(points, { closed = false } = {}) {
  const count = points.length;
  const at = (i) => points[closed ? (i + count) % count : Math.min(Math.max(i, 0), count - 1)];
  const handle = (i, sign) => at(i).map((v, k) => v + (sign * (at(i + 1)[k] - at(i - 1)[k])) / 6);
  const segment = (i) => `C${[handle(i, 1), handle(i + 1, -1), at(i + 1)].map(pair).join(' ')}`;
  return `M${pair(at(0))}${times(closed ? count : count - 1, segment).join('')}${closed ? 'Z' : ''}`;
}

/** An uneven ellipse: a stone, a bush, a puddle. */
export function blob(x, y, radiusX, radiusY, { seed = 1, points = 8, wobble = 0.15 } = {}) {
  const random = seeded(seed);
  const outline = times(points, (i) => {
    const [u, v] = polar(0, 0, 1 + random.range(-wobble, wobble), (i * 360) / points);
    return [x + u * radiusX, y + v * radiusY];
  });
  return curve(outline, { closed: true });
}

/** An ellipse with a scalloped edge: a cloud, a tree's crown, a tuft of fur. */
export function puff(x, y, radiusX, radiusY, { lobes = 9, depth = 0.3 } = {}) {
  const at = (i, reach) => {
    const [u, v] = polar(0, 0, reach, (i * 360) / lobes);
    return pair([x + u * radiusX, y + v * radiusY]);
  };
  const lobe = (i) => `C${at(i + 0.1, 1 + depth)} ${at(i + 0.9, 1 + depth)} ${at(i + 1, 1)}`;
  return `M${at(0, 1)}${times(lobes, lobe).join('')}Z`;
}

/** A pointed leaf from one [x, y] point to another; `bend` pushes its middle sideways. */
export function leaf(from, to, width, bend = 0) {
  const length = Math.hypot(to[0] - from[0], to[1] - from[1]);
  const normal = [(from[1] - to[1]) / length, (to[0] - from[0]) / length];
  const side = (t, offset) => pair(between(from, to, t).map((v, k) => v + normal[k] * offset));
  const [near, far] = [width * 0.8, width * 0.55];
  const out = `C${side(0.2, bend + near)} ${side(0.7, bend + far)} ${pair(to)}`;
  return `M${pair(from)}${out}C${side(0.7, bend - far)} ${side(0.2, bend - near)} ${pair(from)}Z`;
}
