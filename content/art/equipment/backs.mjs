// What is carried on the back, around the body's centre. It has to show past the big head.
import {
  box,
  circle,
  ellipse,
  fill,
  join,
  leaf,
  mirrored,
  palette,
  polar,
  polygon,
  stockIcon,
  stroke,
  times,
} from '../lib/index.mjs';
import { INK } from '../racer/anatomy.mjs';
import { at, bead, cloth, cord, gearShape, metal, seam, symmetric, trinket } from './materials.mjs';

const { white, gold, steel, wood, coal } = palette;
/** Slings something that is drawn upright, from 110 to -170, across the back. */
const slung = (...drawing) => at(62, -14, drawing, 1, 56);
const shaft = (colour, top = -130) => cord(`M0 120L0 ${top}`, colour, 12);

const HEMS = {
  round: 'Q70 122 0 116',
  ragged: 'L116 88L98 120L72 94L48 122L24 98L0 120',
  scalloped: 'Q116 78 96 116Q66 86 46 118Q22 92 0 118',
};

export const cape = (colour, lining, hem = 'round', ...inside) =>
  cloth(
    symmetric(`M0 -84Q60 -90 84 -62Q132 0 148 102${HEMS[hem]}`),
    colour,
    fill(symmetric('M0 -60L60 -50Q110 20 118 130L0 130'), lining),
    inside,
  );

export const wings = (colour, under) =>
  mirrored([
    times(5, (i) =>
      cloth(
        leaf([56, -24], polar(56, -24, 118 + i * 22, 132 - i * 19), 62, 12),
        i % 2 ? under : colour,
      ),
    ),
    cloth(leaf([44, -18], [170, -66], 66, 10), colour),
  ]);

export const tanks = (colour, cap, flame) =>
  cloth(box(-80, -46, 160, 88, 14), palette.slate, bead(0, -4, 18, cap)) +
  mirrored([
    flame &&
      cloth(leaf([104, 56], [104, 124], 34), flame, fill(ellipse(104, 70, 9, 26), palette.yellow)),
    trinket(box(92, -86, 24, 26, 5), steel),
    metal(
      box(74, -68, 60, 130, 28),
      colour,
      fill(box(60, -30, 90, 18), cap),
      fill(box(60, 44, 90, 30), cap),
    ),
  ]);

export const pack = (colour, roll) =>
  join(
    mirrored(cloth(box(84, -6, 50, 62, 14), colour, seam('M84 16L134 16'))),
    cloth(box(-108, -60, 216, 126, 30), colour, seam('M-108 -6Q0 30 108 -6'), bead(0, 14, 8, gold)),
    cloth(box(-138, -84, 276, 48, 22), roll, mirrored(fill(box(92, -90, 12, 60), palette.bark))),
  );

export const sack = (colour, tie, emblem) =>
  at(
    116,
    0,
    [
      cloth(
        polygon(
          [
            [-30, -96],
            [0, -84],
            [32, -98],
            [14, -58],
            [-14, -58],
          ],
          6,
        ),
        colour,
      ),
      cloth('M-14 -62L14 -62C84 -20 88 76 0 76C-88 76 -84 -20 -14 -62Z', colour),
      cord('M-18 -60L18 -60', tie, 8),
      at(24, 14, emblem, 1.2),
    ],
    1,
    14,
  );

export const shield = (shape, colour, rim, emblem) => {
  const outline =
    shape === 'round' ? circle(0, 0, 72) : symmetric('M0 -80Q30 -62 64 -66Q72 44 0 86');
  return at(
    116,
    -2,
    [metal(outline, colour, stroke(outline, rim, 22)), at(12, 0, emblem, 1.5)],
    1,
    8,
  );
};

export const sword = (sheath, grip, guard = ellipse(0, -84, 26, 8), width = 20) =>
  slung(
    metal(box(-width / 2, -84, width, 230, width / 2), sheath),
    cloth(
      box(-9, -156, 18, 72, 6),
      grip,
      times(4, (i) => seam(`M-9 ${i * 16 - 146}L9 ${i * 16 - 138}`, 3)),
    ),
    trinket(guard, gold),
    bead(0, -158, 9, gold),
  );

export const rapier = (grip) => sword(steel, grip, 'M-30 -104Q0 -56 30 -104Z', 8);
export const cutlass = (sheath) =>
  sword(sheath, palette.bark, 'M-26 -90L22 -90Q34 -130 6 -156L14 -164Q52 -130 32 -76L-26 -76Z', 30);

export const quiver = (colour, fletching) =>
  slung(
    times(3, (i) =>
      at(
        0,
        0,
        [
          cord('M0 -70L0 -130', wood, 5),
          trinket(leaf([0, -116], [0, -174], 22), i === 1 ? white : fletching),
        ],
        1,
        (i - 1) * 11,
      ),
    ),
    cloth(
      box(-28, -92, 56, 200, 16),
      colour,
      stroke('M-30 -70L30 -70M-30 70L30 70', palette.teal, 12),
    ),
  );

export const staff = (colour, head) => slung(shaft(colour), at(0, -142, head, 1.7, -56));

export const axe = (blade, isDouble = false) => {
  const edge = metal('M0 -140Q30 -140 52 -166Q82 -116 52 -70Q30 -98 0 -98Z', blade);
  return slung(shaft(wood, -150), isDouble ? mirrored(edge) : edge);
};

export const broom = (bristles) =>
  slung(
    shaft(wood),
    cloth(
      polygon(
        [
          [-18, -92],
          [18, -92],
          [42, -176],
          [-42, -176],
        ],
        10,
      ),
      bristles,
      times(5, (i) => seam(`M${(i - 2) * 6} -110L${(i - 2) * 15} -180`, 2.5)),
    ),
    cord('M-20 -100L20 -100', palette.red, 8),
  );

export const racket = (frame) => {
  const head = ellipse(0, -116, 44, 56);
  const string = (i) =>
    stroke(
      `M${i * 14 - 28} -158L${i * 14 - 28} -74M-36 ${i * 16 - 148}L36 ${i * 16 - 148}`,
      white,
      3,
    );
  return slung(shaft(coal, -60), fill(head, INK, 0.25), times(5, string), cord(head, frame, 9));
};

export const windUpKey = (colour) =>
  at(
    0,
    -6,
    [
      cord('M0 0L0 -130', colour, 18),
      mirrored([cord(circle(30, -152, 24), colour, 16)]),
      bead(0, -140, 13, colour),
    ],
    1,
    90,
  );

export const tyre = (hub) =>
  at(116, -2, [
    cloth(gearShape(78, 18), coal),
    cloth(circle(0, 0, 66), coal),
    metal(
      circle(0, 0, 42),
      steel,
      times(6, (i) => seam(`M0 0L${polar(0, 0, 44, i * 60).join(' ')}`)),
    ),
    bead(0, 0, 14, hub),
  ]);

export const cane = (colour) =>
  slung(shaft(colour, -110), cord('M0 -108L0 -140C0 -176 48 -176 48 -138', gold, 13));

export const banner = (colour, emblem) =>
  at(150, 0, [
    cord('M-100 70L8 -40L14 -200', wood, 8),
    cloth(box(20, -192, 62, 140, 4), colour),
    at(51, -134, emblem, 1.05),
  ]);

export const coils = (colour, spark) =>
  join(
    cloth(box(-110, -10, 220, 66, 14), palette.slate),
    mirrored(
      at(
        104,
        10,
        [
          cord('M0 0L0 -84', steel, 10),
          times(3, (i) => trinket(box(-22 + i * 3, -28 - i * 19, 44 - i * 6, 11, 5), colour)),
          bead(0, -92, 17, spark),
        ],
        1,
        42,
      ),
    ),
  );

/** A stock picture, peeking out beside the body. */
export const prop = (name, rotate = 0, size = 180) =>
  at(124, -16, stockIcon(name, 0, 0, size, { outline: 6, line: INK }), 1, rotate);
