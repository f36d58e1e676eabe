// The stretchable surfaces that screens are made of, and their ornaments.
import {
  box, circle, clipped, darken, element, fill, glow, leaf, lighten, linear, mirrored, outlineOf,
  palette, place, polar, polygon, radial, softShadow, solid, sprite, stroke, times, tube,
} from '../lib/index.mjs';

const WOOD = '#b9702f';
const PAPER = '#fdeac0';
const all = (rim) => ({ slice: [rim, rim, rim, rim] });

/** A hollow in a surface, with the shadow of its upper edge. */
function sunken(shape, colour, line = darken(colour, 0.3), depth = 7) {
  const inside = clipped(shape, place({ y: depth }, fill(shape, colour)));
  return [stroke(shape, line, 7), fill(shape, darken(colour, 0.2)), inside];
}

const rivet = (x, y, colour = palette.gold) =>
  solid(circle(x, y, 9), colour, { outline: 3, depth: 3, shine: true });
const corners = (size, inset) =>
  [inset, size - inset].flatMap((x) => [inset, size - inset].map((y) => [x, y]));

function frame() {
  const size = 420;
  const outer = box(16, 12, size - 32, size - 36, 54);
  const inner = box(50, 46, size - 100, size - 110, 30);
  const grain = (path) => stroke(path, darken(WOOD, 0.35), 3, 0.55);
  const markings = mirrored(
    [
      grain('M104 27Q150 23 196 29'), grain('M130 372Q170 377 205 372'), grain('M96 383L150 384'),
      grain('M31 110Q27 160 33 205'), grain('M36 240Q30 280 34 316'),
    ],
    size / 2,
  );
  const cap = ([x, y]) => [
    solid(box(x - 31, y - 35, 62, 62, 22), palette.stone, { depth: 7 }),
    rivet(x - 1, y - 7),
  ];
  return sprite(
    size,
    size,
    [
      softShadow(outer, { y: 10, blur: 5, opacity: 0.45 }),
      solid(outer, WOOD, { outline: 7, depth: 11, inside: markings }),
      sunken(inner, PAPER, outlineOf(WOOD), 9),
      corners(size, 44).map(cap),
    ],
    all(92),
  );
}

function plank() {
  const shape = polygon([[12, 12], [308, 8], [312, 124], [8, 128]], 26);
  const grain = ['M14 46Q90 40 170 47', 'M200 44L306 48', 'M14 90L110 87', 'M140 91Q230 96 306 88'];
  const inside = grain.map((path) => stroke(path, darken(WOOD, 0.3), 3.5, 0.6));
  const body = solid(shape, WOOD, { outline: 6, depth: 12, inside });
  const nails = [rivet(34, 66, palette.steel), rivet(286, 66, palette.steel)];
  return sprite(320, 146, [softShadow(shape, { blur: 3 }), body, nails], { slice: [56, 52, 56, 40] });
}

function slab(colour, { size = 160, radius = 30, outline = 5, depth = 10, line, inside } = {}) {
  const shape = box(9, 7, size - 18, size - 22, radius);
  const body = solid(shape, colour, { outline, depth, line, inside });
  return sprite(size, size, [softShadow(shape, { y: 6, blur: 3, opacity: 0.3 }), body], all(radius + 20));
}

const cracks = ['M12 36L30 42L38 32', 'M148 118L132 112L126 124'].map((path) =>
  stroke(path, darken(palette.slate, 0.4), 3),
);

function ribbon(colour) {
  const tail = polygon([[8, 40], [110, 40], [110, 132], [8, 132], [38, 86]], 7);
  const fold = polygon([[72, 106], [110, 106], [110, 132]], 2);
  const band = box(70, 8, 240, 102, 16);
  const trim = [22, 92].map((y) => stroke(`M70 ${y}L310 ${y}`, lighten(colour, 0.55), 4, 0.7));
  const end = [solid(tail, darken(colour, 0.2), { depth: 8 }), solid(fold, darken(colour, 0.7), { depth: 0, outline: 4 })];
  return sprite(
    380,
    146,
    [mirrored(end, 190), softShadow(band, { blur: 3 }), solid(band, colour, { outline: 6, depth: 9, inside: trim })],
    { slice: [124, 0, 124, 0] },
  );
}

/** A spray of leaves, to tuck behind a corner or a title. */
function leaves() {
  const blade = ([angle, length, colour]) => {
    const tip = polar(0, 0, length, angle);
    const rib = `M0 0L${tip.map((v) => v * 0.8).join(' ')}`;
    return solid(leaf([0, 0], tip, length * 0.3, 5), colour, { depth: 7, inside: stroke(rib, darken(colour, 0.35), 4) });
  };
  const blades = [
    [-118, 112, palette.jungle], [14, 108, palette.jungle], [-52, 158, '#38a33e'],
    [-86, 140, palette.green], [-20, 134, palette.green], [-54, 96, palette.lime],
  ];
  return sprite(210, 220, blades.map(blade), { origin: [160, 150] });
}

function rays() {
  const ray = (i) => `M0 0L${polar(0, 0, 256, i * 30 - 8).join(' ')}L${polar(0, 0, 256, i * 30 + 8).join(' ')}Z`;
  const fade = radial([[0, palette.white, 0.9], [1, palette.white, 0]]);
  return sprite(512, 512, fill(times(12, ray).join(''), fade), { origin: [256, 256] });
}

/** A round stone face in a wooden rim, for a count in light lettering to stand on. */
function clockPlate() {
  const [cx, cy] = [120, 114];
  const rim = circle(cx, cy, 104);
  const face = circle(cx, cy, 78);
  const tick = (i) => {
    const long = i % 3 === 0;
    const from = polar(cx, cy, 70, i * 30);
    const to = polar(cx, cy, long ? 56 : 62, i * 30);
    const mark = `M${from.join(' ')}L${to.join(' ')}`;
    return stroke(mark, lighten(palette.slate, 0.3), long ? 7 : 4, 0.7);
  };
  return sprite(240, 240, [
    softShadow(rim, { y: 10, blur: 6, opacity: 0.45 }),
    solid(rim, WOOD, { outline: 7, depth: 12 }),
    sunken(face, palette.slate, outlineOf(WOOD), 9),
    times(12, tick),
    times(4, (i) => rivet(...polar(cx, cy, 91, i * 90 + 45))),
  ]);
}

/** A card-shaped hollow in a board, edged with a dashed line, that waits for a card. */
function slotHollow() {
  const shape = box(6, 6, 218, 286, 30);
  const dashes = element('path', {
    d: box(24, 26, 182, 248, 18), fill: 'none', stroke: palette.cream, strokeWidth: 6,
    strokeDasharray: '20 14', strokeLinecap: 'round', opacity: 0.75,
  });
  return sprite(230, 300, [sunken(shape, '#b98a52', '#6b3f22', 12), dashes]);
}

const tab = (colour, top) =>
  sprite(140, 100, solid(box(6, top, 128, 150, 28), colour, { depth: 10 }), { slice: [42, 8, 42, 56] });

const barFill = (colour) => {
  const shape = box(1, 1, 78, 34, 17);
  const paint = linear([lighten(colour, 0.3), colour, darken(colour, 0.15)]);
  return sprite(80, 36, [fill(shape, paint), fill(box(10, 5, 60, 8, 4), palette.white, 0.45)], { slice: [18, 0, 18, 0] });
};

const pill = box(5, 5, 110, 60, 30);
const badge = box(5, 5, 48, 48, 24);

const bubbleRim = '#5a3420';
const bubblePaper = '#fffaf0';

export default {
  plate_frame: frame(),
  plate_wood: plank(),
  plate_stone: slab(palette.slate, { outline: 6, inside: cracks }),
  plate_card: slab('#fffaf0', { line: '#8a5a2f', outline: 4, depth: 8, radius: 24 }),
  plate_row: slab('#f6d596', { line: '#b9803f', outline: 3, depth: 7, radius: 22 }),
  plate_white: slab('#ffffff', { line: palette.ink }),
  plate_inset: sprite(120, 120, sunken(box(5, 5, 110, 110, 24), '#ebcd94', '#c79a58'), all(38)),
  plate_field: sprite(120, 120, sunken(box(5, 5, 110, 110, 24), '#fffdf6', '#8a5a2f', 5), all(38)),
  plate_pill: sprite(120, 70, [stroke(pill, palette.ink, 8), fill(pill, '#4a2f26'), clipped(pill, place({ y: 6 }, fill(pill, '#5d3c2c')))], all(34)),
  plate_shade: sprite(80, 80, fill(box(0, 0, 80, 80, 26), '#1b1420', 0.6), all(28)),
  plate_plain: sprite(80, 80, fill(box(0, 0, 80, 80, 26), palette.white), all(28)),
  plate_outline: sprite(80, 80, stroke(box(4, 4, 72, 72, 23), palette.white, 7), all(28)),
  disc: sprite(256, 256, fill(circle(128, 128, 127), palette.white)),
  ring: sprite(160, 160, [stroke(circle(80, 80, 70), palette.ink, 18), stroke(circle(80, 80, 70), palette.white, 9)]),
  glow: sprite(256, 256, glow(128, 128, 128, palette.white, 1)),
  band: sprite(16, 128, fill(box(-4, 0, 24, 128), linear([[0, '#000000', 0], [0.6, '#000000', 0.7], [1, '#000000', 0.8]]))),
  rays: rays(),
  clock_plate: clockPlate(),
  slot_hollow: slotHollow(),
  leaves: leaves(),
  vine: sprite(40, 240, tube('M20 -10C8 50 32 70 20 120C8 170 32 190 20 250', '#5d9c35', 13, { outline: 4 })),
  ribbon_red: ribbon(palette.red),
  ribbon_green: ribbon('#3fae3c'),
  ribbon_blue: ribbon(palette.blue),
  ribbon_gold: ribbon('#ffa91a'),
  ribbon_purple: ribbon(palette.purple),
  ribbon_wood: ribbon(palette.wood),
  ribbon_grey: ribbon(palette.stone),
  tab_on: tab('#ffb21a', 6),
  tab_off: tab('#9a6234', 18),
  fill_green: barFill(palette.green),
  fill_gold: barFill(palette.gold),
  fill_blue: barFill(palette.blue),
  fill_red: barFill(palette.red),
  fill_purple: barFill(palette.purple),
  fill_wood: barFill(palette.wood),
  fill_grey: barFill('#ffffff'),
  knob: sprite(84, 88, [softShadow(circle(42, 40, 33), { blur: 2 }), solid(circle(42, 40, 33), palette.cream, { shine: true, depth: 8 })]),
  badge: sprite(58, 58, solid(badge, palette.red, { outline: 4, depth: 5 }), { slice: [28, 0, 28, 0] }),
  bubble: sprite(96, 96, [fill(box(0, 0, 96, 96, 34), bubbleRim), fill(box(6, 6, 84, 84, 28), bubblePaper)], all(40)),
  // Its upper end covers the bubble's rim.
  bubble_arrow: sprite(64, 36, [fill('M4 5L28 33Q32 37 36 33L60 5Z', bubbleRim), fill('M7 0L32 28L57 0Z', bubblePaper)]),
};
