// The drawing library of all generated art. Coordinates are SVG's: y points down.
export * from './colour.mjs';
export * from './icons.mjs';
export * from './paint.mjs';
export * from './random.mjs';
export * from './shapes.mjs';
export * from './svg.mjs';
