// The racers' rope, the hook at its end, and the marker over the local player.
import {
  box, circle, darken, fill, leaf, lighten, outlineOf, palette, place, polygon, solid, sprite, stroke,
  times, tube,
} from '../lib/index.mjs';

// One repeat of a laid rope. The strands run past both sides, so that repeats join up, and the
// clear margins above and below keep its edges smooth at any angle.
function twist() {
  const strand = (x) => [
    stroke(`M${x - 4} 14C${x + 2} 12 ${x + 2} 4 ${x + 8} 2`, darken(palette.wood), 2),
    stroke(`M${x + 2} 11C${x + 6} 10 ${x + 6} 6 ${x + 9} 5`, lighten(palette.sand), 2.4),
  ];
  const rim = (y) => fill(box(-4, y, 56, 3), outlineOf(palette.wood));
  const body = fill(box(-4, 1, 56, 14), palette.sand);
  const parts = [body, times(6, (i) => strand(i * 12 - 12)), rim(0), rim(13)];
  return sprite(48, 24, place({ y: 4 }, parts), { scale: 2 });
}

// A grapnel, upright, with its origin where it bites.
function hook() {
  const prong = (side) =>
    tube(`M0 6C${side * 12} 8 ${side * 24} 2 ${side * 22} -14`, palette.steel, 7, { outline: 3.5 });
  const sprig = (side) => solid(leaf([0, 14], [side * 27, 30], 13), palette.green, { outline: 3 });
  const parts = [
    [-1, 1].map(sprig),
    [-1, 1].map(prong),
    tube('M0 6L0 -18', palette.steel, 7, { outline: 3.5 }),
    solid(circle(0, 8, 10), palette.gold, { outline: 3.5, shine: true }),
  ];
  return sprite(80, 72, parts, { origin: [40, 30], scale: 3 });
}

function indicator() {
  const arrow = polygon([[-26, -18], [26, -18], [0, 22]], 9);
  return sprite(72, 64, place({ x: 36, y: 30 }, solid(arrow, palette.yellow, { shine: true })), { scale: 3 });
}

export default { twist: twist(), hook: hook(), indicator: indicator() };
