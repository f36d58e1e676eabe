// Jackets, belts and necklaces, around the body's centre. The chin hides all above -56.
import {
  box,
  circle,
  curve,
  darken,
  ellipse,
  fill,
  join,
  leaf,
  mirrored,
  palette,
  place,
  polygon,
  puff,
  stroke,
  times,
} from '../lib/index.mjs';
import { BELLY, CREAM, FUR, TORSO } from '../racer/anatomy.mjs';
import { at, bead, cloth, cord, metal, seam, symmetric, trinket } from './materials.mjs';

const { white, gold } = palette;
// The racer stands a little turned, so the middle of its chest is to the right of its centre.
const CHEST_X = 7;
const onChest = (...drawing) => place({ x: CHEST_X }, drawing);
const SLEEVES = 'M36 -72Q80 -72 100 -32L66 -8Z';
const SKIRTED = symmetric('M0 -88C44 -88 70 -48 79 2L98 82Q50 100 0 98');
const OPENING = symmetric('M0 -90L36 -90Q20 0 34 90L0 90');
const V_NECK = symmetric('M0 -90L46 -90L0 26');
const buttons = (colour, x = 0, top = -20) => times(4, (i) => bead(x, top + i * 24, 4.5, colour));

export const jackets = {
  shirt: (colour, emblem, ...inside) =>
    join(mirrored(cloth(SLEEVES, colour)), cloth(TORSO, colour, inside), at(CHEST_X, 8, emblem)),
  singlet: (colour, edge, emblem) =>
    join(
      cloth(
        TORSO,
        colour,
        mirrored(stroke('M92 10Q50 -10 48 -80', edge, 9)),
        onChest(stroke('M-34 -70Q0 -10 34 -70', edge, 9)),
      ),
      at(CHEST_X, 10, emblem),
    ),
  vest: (colour, shirt, ...inside) =>
    cloth(
      TORSO,
      colour,
      inside,
      onChest(
        shirt ? fill(OPENING, shirt) : [fill(OPENING, FUR), fill(ellipse(0, 20, 26, 48), CREAM)],
        seam(OPENING, 5),
      ),
    ),
  suit: (colour, lapel, shirt, ...inside) =>
    join(
      mirrored(cloth(SLEEVES, colour)),
      cloth(
        TORSO,
        colour,
        inside,
        onChest(
          fill(V_NECK, shirt),
          seam('M0 26L0 90'),
          mirrored(
            trinket(
              polygon(
                [
                  [0, 26],
                  [34, -64],
                  [54, -40],
                  [36, -26],
                  [42, -14],
                ],
                2,
              ),
              lapel,
            ),
          ),
          bead(10, 56, 4, gold),
        ),
      ),
    ),
  uniform: (colour, button, shoulder, emblem) =>
    join(
      mirrored(cloth(SLEEVES, colour)),
      cloth(TORSO, colour, onChest(seam('M0 -60L0 90'), mirrored(buttons(button, 18)))),
      shoulder && mirrored(at(76, -60, trinket(box(-26, -9, 52, 18, 8), shoulder), 1, 28)),
      at(-34, -10, emblem, 0.6),
    ),
  wrap: (colour, edge, ...inside) =>
    join(
      mirrored(cloth(SLEEVES, colour)),
      cloth(
        SKIRTED,
        colour,
        inside,
        onChest(cord('M-40 -74L4 -4', edge, 12), cord('M42 -74L-14 22L-14 110', edge, 12)),
      ),
    ),
  robe: (colour, edge, ...inside) =>
    join(
      mirrored(cloth(SLEEVES, colour)),
      cloth(
        SKIRTED,
        colour,
        inside,
        onChest(cord('M0 -80L0 110', edge, 18)),
        cord('M-104 76Q0 104 104 76', edge, 16),
      ),
    ),
  apron: (colour, apron, emblem) =>
    join(
      mirrored(cloth(puff(70, -46, 22, 20, { lobes: 6 }), colour)),
      cloth(SKIRTED, colour),
      onChest(
        trinket(symmetric('M0 -40L30 -40L30 14Q58 30 56 66Q30 88 0 86'), apron),
        at(0, -4, emblem, 0.7),
      ),
    ),
  dungarees: (colour, shirt, ...inside) =>
    join(
      mirrored(cloth(SLEEVES, shirt)),
      cloth(
        TORSO,
        shirt,
        inside,
        onChest(
          mirrored(cord('M30 -70L26 0', colour, 11)),
          trinket(symmetric('M0 -8L36 -8L40 28L100 32L100 99L0 99'), colour),
          mirrored(bead(25, 3, 4, gold)),
        ),
      ),
    ),
  armour: (colour, edge, emblem, ...inside) =>
    join(
      metal(TORSO, colour, inside, stroke('M-90 50Q0 76 90 50', edge, 9)),
      mirrored(metal('M42 -66Q92 -84 108 -30Q76 -24 42 -66Z', edge)),
      at(CHEST_X, 4, emblem),
    ),
  poncho: (colour, fringe, ...inside) =>
    join(
      mirrored(
        times(6, (i) =>
          cord(`M${i * 18 + 8} ${76 - i * 13}L${i * 18 + 11} ${92 - i * 13}`, fringe, 5),
        ),
      ),
      cloth(symmetric('M0 -88Q50 -88 78 -48L112 6L0 86'), colour, inside),
    ),
  pelt: (colour, chest) =>
    cloth(puff(0, 0, 76, 76, { lobes: 13, depth: 0.16 }), colour, fill(BELLY, chest)),
  shroud: () =>
    place(
      { opacity: 0.9 },
      cloth(
        symmetric('M0 -88C60 -88 92 -30 104 104Q84 122 68 100Q48 128 30 102Q14 126 0 108'),
        '#eef6ff',
      ),
    ),
};

const STRAP = symmetric('M0 40Q50 40 83 24L80 48Q50 64 0 64');
const WIDE_STRAP = symmetric('M0 32Q50 32 84 16L80 52Q50 70 0 70');
const buckled = (emblem, scale = 0.9) => at(CHEST_X, 52, emblem, scale);
/** Places a drawing along the belt at each x. */
const along = (xs, draw) => xs.map((x, i) => at(x, 52 - (x / 21) ** 2, draw(i), 1, -x / 4));

export const belts = {
  strap: (colour, emblem, ...inside) => join(cloth(STRAP, colour, inside), buckled(emblem)),
  studded: (colour, stud, emblem) =>
    join(
      cloth(STRAP, colour),
      along([-66, -46, -26, 40, 62], () => fill(circle(0, 0, 5), stud)),
      buckled(emblem),
    ),
  champion: (colour, plate, emblem) =>
    join(
      cloth(WIDE_STRAP, colour),
      along([-54, 62], () => bead(0, 0, 10, plate)),
      metal(ellipse(CHEST_X, 50, 33, 28), plate),
      buckled(emblem, 0.8),
    ),
  sash: (colour, ...inside) =>
    join(
      cloth(STRAP, colour, inside),
      cloth(leaf([26, 52], [8, 112], 22), colour),
      cloth(leaf([26, 52], [60, 106], 22), colour),
      bead(26, 51, 11, colour),
    ),
  rope: (colour, emblem) =>
    join(
      cord('M-80 36Q0 70 80 36', colour, 10),
      cord('M24 52Q16 74 24 96', colour, 7),
      at(24, 98, emblem, 0.6),
      bead(24, 52, 8, colour),
    ),
  pouches: (colour, pouch, emblem) =>
    join(
      cloth(STRAP, colour),
      along(
        [-52, 58],
        () =>
          trinket(box(-15, -13, 30, 34, 6), pouch) +
          seam('M-15 -1L15 -1', 3) +
          fill(circle(0, 4, 3), gold),
      ),
      buckled(emblem, 0.75),
    ),
  loaded: (colour, load, emblem) =>
    join(
      cloth(STRAP, colour),
      along([-50, 58], () => at(0, 12, load)),
      buckled(emblem, 0.75),
    ),
  cartridges: (colour, shell, emblem) =>
    join(
      cloth(STRAP, colour),
      along([-68, -51, -34, 44, 62], () => trinket(box(-4, -15, 8, 30, 4), shell)),
      buckled(emblem, 0.8),
    ),
  tassets: (colour, strip, emblem) =>
    join(
      along(
        [-66, 66, -40, 40, -13, 13],
        () => trinket(box(-12, 0, 24, 46, 8), strip) + fill(circle(0, 34, 4), gold),
      ),
      cloth(STRAP, colour),
      buckled(emblem, 0.8),
    ),
  loincloth: (colour, flap, emblem, ...inside) =>
    join(
      onChest(
        cloth(
          polygon(
            [
              [-30, 54],
              [30, 54],
              [26, 98],
              [0, 112],
              [-26, 98],
            ],
            4,
          ),
          flap,
          inside,
        ),
      ),
      cloth(STRAP, colour),
      buckled(emblem, 0.75),
    ),
  frill: (colour, emblem) =>
    join(
      along([-66, 66, -40, 40, -13, 13], () => bead(0, 14, 15, white)),
      cloth(STRAP, colour),
      buckled(emblem, 0.8),
    ),
};

const LOOP = 'M-34 -84Q-52 -44 0 -22Q52 -44 34 -84';
const onLoop = (count, draw) =>
  times(count, (i) => {
    const side = (i / (count - 1)) * 2 - 1;
    return at(side * 48, -28 - side * side * 32, draw(i), 1, -side * 48);
  });

export const necklaces = {
  pendant: (colour, emblem) => onChest(cord(LOOP, colour, 4), at(0, -14, emblem, 0.9)),
  medal: (ribbon, emblem) =>
    onChest(cord('M-36 -80L0 -24L36 -80', ribbon, 11), at(0, -12, emblem, 0.85)),
  beads: (colours, emblem) =>
    onChest(
      onLoop(7, (i) => bead(0, 0, 8, colours[i % colours.length])),
      at(0, -12, emblem, 0.85),
    ),
  charms: (colour, charm) =>
    onChest(
      cord(LOOP, colour, 4),
      onLoop(5, () => at(0, 10, charm, 0.65)),
    ),
  kerchief: (colour, ...inside) =>
    onChest(cloth(symmetric('M0 -58Q30 -58 52 -70Q52 -36 0 0'), colour, inside)),
  scarf: (colour, ...inside) =>
    onChest(
      cloth(
        polygon(
          [
            [14, -48],
            [42, -52],
            [52, 12],
            [22, 16],
          ],
          5,
        ),
        colour,
        inside,
      ),
      cloth(symmetric('M0 -58Q36 -58 58 -72Q72 -36 0 -32'), colour, inside),
    ),
  tie: (colour, ...inside) =>
    onChest(
      cloth(
        polygon(
          [
            [-6, -42],
            [6, -42],
            [15, 6],
            [0, 22],
            [-15, 6],
          ],
          3,
        ),
        colour,
        inside,
      ),
      trinket(
        polygon(
          [
            [-13, -56],
            [13, -56],
            [7, -38],
            [-7, -38],
          ],
          3,
        ),
        colour,
      ),
    ),
  bowTie: (emblem) => at(CHEST_X, -38, emblem),
  ruff: (colour, emblem) =>
    onChest(
      cloth(puff(0, -52, 58, 20, { lobes: 11, depth: 0.4 }), colour),
      at(0, -30, emblem, 0.65),
    ),
  collar: (colour, inlay, emblem) =>
    onChest(
      cloth(
        symmetric('M0 -58Q30 -58 44 -74L66 -56Q50 -14 0 -14'),
        colour,
        stroke('M-56 -62Q0 0 56 -62', inlay, 8),
      ),
      at(0, -22, emblem, 0.7),
    ),
  // Full under the chin, puffed at the cheeks and ending in tufts, so that it reads as hair.
  beard: (colour) =>
    onChest(
      cloth(
        curve(
          [
            [-56, -66],
            [0, -58],
            [56, -66],
            [70, -44],
            [62, -20],
            [46, -10],
            [40, 4],
            [24, 6],
            [16, 22],
            [0, 36],
            [-16, 22],
            [-24, 6],
            [-40, 4],
            [-46, -10],
            [-62, -20],
            [-70, -44],
          ],
          { closed: true },
        ),
        colour,
        stroke(
          'M-36 -46Q-42 -30 -32 -18M-12 -44Q-16 -22 -8 -4M12 -44Q16 -22 8 -4M36 -46Q42 -30 32 -18',
          darken(colour, 0.3),
          4,
        ),
      ),
    ),
};
