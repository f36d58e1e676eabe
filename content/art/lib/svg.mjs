// SVG markup. Wherever children are taken, arrays may nest and false values are skipped.
import { createHash } from 'node:crypto';

export const round = (value) => Number(value.toFixed(2));

export const join = (...children) => children.flat(Infinity).filter(Boolean).join('');

export const times = (count, draw) => Array.from({ length: count }, (_, index) => draw(index));

/** An element. Attribute names are camelCase (`strokeWidth`); undefined ones are left out. */
export function element(tag, attributes, ...children) {
  const keepsCase = /^(viewBox|stdDeviation|.*Units|.*Transform|baseFrequency|numOctaves)$/;
  const nameOf = (key) =>
    keepsCase.test(key) ? key : key.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
  const list = Object.entries(attributes)
    .filter(([, value]) => value !== undefined)
    .map(([key, value]) => ` ${nameOf(key)}="${typeof value === 'number' ? round(value) : value}"`);
  return `<${tag}${list.join('')}>${join(children)}</${tag}>`;
}

const definitions = new Map();

/** Defines a gradient, clip or filter and gives its `url(#id)`; `sprite` includes those in use. */
export function define(tag, attributes, ...children) {
  const markup = element(tag, attributes, children);
  const id = `d${createHash('sha1').update(markup).digest('hex').slice(0, 10)}`;
  definitions.set(id, element(tag, { id, ...attributes }, children));
  return `url(#${id})`;
}

function definitionsUsedBy(markup, found = new Map()) {
  for (const [, id] of markup.matchAll(/url\(#(d[0-9a-f]{10})\)/g)) {
    if (found.has(id)) continue;
    found.set(id, definitions.get(id));
    definitionsUsedBy(definitions.get(id), found);
  }
  return found;
}

/**
 * A whole document. Options: `pivot` [x, y] as fractions from the bottom left; or `origin` [x, y],
 * the place in the picture, from its top left, that is both the pivot and the drawing's (0, 0);
 * `slice` [left, bottom, right, top]; `scale` in texels a unit; `trim` to cut clear margins away.
 */
export function sprite(
  width,
  height,
  children,
  { pivot, origin, slice, scale, trim, copies } = {},
) {
  const body = join(children);
  const [x, y] = origin ?? [0, 0];
  const root = {
    xmlns: 'http://www.w3.org/2000/svg',
    width,
    height,
    viewBox: `${-x} ${-y} ${width} ${height}`,
    dataPivot: (origin ? [x / width, 1 - y / height] : pivot)?.join(' '),
    dataSlice: slice?.join(' '),
    dataScale: scale,
    dataTrim: trim,
    dataCopies: copies?.join(' '),
  };
  return element('svg', root, element('defs', {}, [...definitionsUsedBy(body).values()]), body);
}

/** Children scaled (by a number or [x, y]), turned clockwise in degrees, then moved. */
export function place({ x = 0, y = 0, rotate = 0, scale = 1, opacity }, ...children) {
  const transform = `translate(${round(x)} ${round(y)}) rotate(${round(rotate)}) scale(${scale})`;
  return element('g', { transform, opacity }, children);
}

/** The children, and their reflection in the vertical line at `x`. */
export const mirrored = (children, x = 0) =>
  join(children, place({ x: 2 * x, scale: [-1, 1] }, children));
