// Ways to paint a shape in the game's style: a thick dark outline, three tones and a highlight.
import { darken, lighten, outlineOf, palette } from './colour.mjs';
import { boundsOf, ellipse } from './shapes.mjs';
import { define, element, join, place } from './svg.mjs';

const ROUND_ENDS = { strokeLinecap: 'round', strokeLinejoin: 'round' };

export const fill = (shape, paint, opacity) => element('path', { d: shape, fill: paint, opacity });

export const stroke = (shape, paint, strokeWidth, opacity) =>
  element('path', { d: shape, fill: 'none', stroke: paint, strokeWidth, opacity, ...ROUND_ENDS });

export const clipped = (shape, ...children) =>
  element('g', { clipPath: define('clipPath', {}, element('path', { d: shape })) }, children);

// A stop is a colour, spread evenly among the others, or [offset, colour, opacity].
function stopsOf(stops) {
  return stops.map((stop, i) => {
    const [offset, stopColor, stopOpacity] = Array.isArray(stop)
      ? stop
      : [i / (stops.length - 1), stop];
    return element('stop', { offset, stopColor, stopOpacity });
  });
}

/** A paint that runs across the shape's box, by default from top to bottom. */
export const linear = (stops, [x1, y1, x2, y2] = [0, 0, 0, 1]) =>
  define('linearGradient', { x1, y1, x2, y2 }, stopsOf(stops));

/** A paint that runs outwards from a point of the shape's box. */
export const radial = (stops, [cx, cy, r] = [0.5, 0.5, 0.5]) =>
  define('radialGradient', { cx, cy, r }, stopsOf(stops));

export function blurred(radius, ...children) {
  const region = { x: '-50%', y: '-50%', width: '200%', height: '200%' };
  const blur = element('feGaussianBlur', { stdDeviation: radius });
  return element('g', { filter: define('filter', region, blur) }, children);
}

export const softShadow = (shape, { x = 0, y = 6, blur = 5, opacity = 0.35 } = {}) =>
  place({ x, y, opacity }, blurred(blur, fill(shape, palette.ink)));

export const glow = (x, y, radius, colour, opacity = 0.8) =>
  fill(
    ellipse(x, y, radius, radius),
    radial([
      [0, colour, opacity],
      [1, colour, 0],
    ]),
  );

/** The white glint of something smooth. */
export const glint = (x, y, size, { rotate = -30, opacity = 0.7 } = {}) =>
  place({ x, y, rotate }, fill(ellipse(0, 0, size, size / 2), palette.white, opacity));

/**
 * A shape as a solid thing lit from the upper left. Options: `outline` (its width, all outside the
 * shape) and `line` (its colour); `depth` of the shaded edge; `shade` and `light` tones; `shine`
 * for a glint; `inside` for markings, which are clipped to the shape and shaded with it.
 */
export function solid(shape, colour, options = {}) {
  const { x, y, width, height } = boundsOf(shape);
  const size = Math.min(width, height);
  const { outline = 5, line = outlineOf(colour), depth = Math.min(size * 0.14, 16) } = options;
  const { shade = darken(colour), light = lighten(colour), shine = false, inside } = options;
  // What the shape, once shifted, no longer covers: a crescent along the opposite edge.
  const crescent = (dx, dy, paint, opacity) => {
    const everything = `M${x - 99} ${y - 99}h${width + 198}v${height + 198}h${-width - 198}Z`;
    const rest = element('path', { d: everything + shape, fillRule: 'evenodd', fill: paint });
    return place({ x: dx, y: dy, opacity }, rest);
  };
  return join(
    outline > 0 && stroke(shape, line, outline * 2),
    fill(shape, colour),
    clipped(
      shape,
      depth > 0 && crescent(depth * 0.2, depth * 0.45, light),
      depth > 0 && crescent(-depth * 0.4, -depth, shade),
      inside,
      inside && depth > 0 && crescent(-depth * 0.4, -depth, darken(shade, 0.6), 0.16),
      shine && glint(x + size * 0.3, y + size * 0.24, size * 0.13),
    ),
  );
}

/** An open path as an outlined, round cord: a vine, a handle, a limb. */
export function tube(path, colour, width, { outline = 5, line = outlineOf(colour) } = {}) {
  return join(
    outline > 0 && stroke(path, line, width + outline * 2),
    stroke(path, darken(colour), width),
    place({ x: -width * 0.07, y: -width * 0.12 }, stroke(path, colour, width * 0.7)),
  );
}

/** Outlined lettering in the game's typeface, with `y` on its baseline. */
export function lettering(text, x, y, fontSize, options = {}) {
  const { paint = palette.white, line = palette.ink, anchor = 'middle' } = options;
  const { outline = fontSize * 0.09 } = options;
  const escaped = String(text).replaceAll('&', '&amp;').replaceAll('<', '&lt;');
  const edge = { stroke: line, strokeWidth: outline * 2, paintOrder: 'stroke', ...ROUND_ENDS };
  return element('text', { x, y, fontSize, textAnchor: anchor, fill: paint, ...edge }, escaped);
}

/** Any drawing with one line around its whole silhouette. */
export function outlined(width, children, line = palette.ink) {
  // A blur of deviation s has fallen to 7 % at 1.5 s from a straight edge; cutting it there grows
  // the silhouette with round corners, where a dilation would give square ones.
  const filter = define(
    'filter',
    { x: '-30%', y: '-30%', width: '160%', height: '160%' },
    element('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: width / 1.5 }),
    element('feComponentTransfer', { result: 'grown' }, [
      element('feFuncA', { type: 'linear', slope: 22, intercept: -1 }),
    ]),
    element('feFlood', { floodColor: line }),
    element('feComposite', { in2: 'grown', operator: 'in' }),
  );
  return join(element('g', { filter }, children), children);
}
