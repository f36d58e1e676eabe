// What the levels of all episodes share: the banana, the finish's banner and the rocks' shading.
import {
  box,
  circle,
  darken,
  fill,
  glint,
  glow,
  linear,
  palette,
  place,
  polygon,
  solid,
  sprite,
  star,
  stroke,
  times,
} from '../lib/index.mjs';
import { cycle, frames, patch } from './canvas.mjs';
import { GATE } from './props.mjs';

// In the first part of the loop a gleam runs down the skin, and a spark flashes.
function banana(time) {
  const body = 'M22 -42C58 -12 44 48 -18 50C-36 51 -48 43 -53 32C-14 32 16 8 8 -36Z';
  const gleam = Math.min(time / 0.4, 1);
  const markings = [
    stroke('M19 -32C36 6 8 41 -38 40', darken(palette.gold, 0.08), 4),
    place({ y: gleam * 150 - 70, rotate: 20 }, fill(box(-80, -12, 160, 22), palette.white, 0.85)),
    fill(circle(-54, 34, 9), palette.bark),
  ];
  const spark = 26 * Math.sin(gleam * Math.PI);
  return patch(
    [-75, -75, 75, 75],
    [
      glow(0, 0, 75, '#fff6a8', 0.6),
      place({ x: 2, y: -2, scale: 0.9 }, [
        solid(
          polygon(
            [
              [5, -54],
              [22, -57],
              [25, -35],
              [9, -32],
            ],
            4,
          ),
          '#8aa630',
          { depth: 3, outline: 6 },
        ),
        solid(body, '#ffe02e', { depth: 9, outline: 6, shade: '#f7a81b', inside: markings }),
        glint(16, 2, 11, { rotate: -62, opacity: 0.85 }),
      ]),
      spark > 1 && fill(star(36, -18, spark, spark * 0.22, 4), palette.white),
    ],
    1,
  );
}

function banner(time) {
  const [COLUMNS, ROWS] = [9, 3];
  const size = (2 * (GATE.halfWidth - 18)) / COLUMNS;
  const at = (column, row) => {
    const slack = Math.sin((column / COLUMNS) * Math.PI);
    const flutter = (5 + row * 2.5) * cycle(column / 6 - time);
    return [(column - COLUMNS / 2) * size, GATE.top + row * size + slack * (22 + flutter)];
  };
  const square = (i) => {
    const [column, row] = [i % COLUMNS, Math.floor(i / COLUMNS)];
    const corners = [
      [0, 0],
      [1, 0],
      [1, 1],
      [0, 1],
    ].map(([u, v]) => at(column + u, row + v));
    return fill(polygon(corners), i % 2 ? palette.white : palette.coal);
  };
  const hem = (row) => times(COLUMNS + 1, (column) => at(column, row));
  const cloth = polygon([...hem(0), ...hem(ROWS).reverse()]);
  return patch(
    [-190, GATE.top - 15, 190, GATE.top + 165],
    [stroke(cloth, palette.ink, 14), times(COLUMNS * ROWS, square)],
  );
}

// Two steps of tone, from a rock's rim at the top to its inside.
const STEPS = [
  [0, 1],
  [0.44, 1],
  [0.48, 0.45],
  [0.94, 0.45],
  [0.99, 0],
];
const falloff = sprite(
  8,
  48,
  fill(box(0, 0, 8, 48), linear(STEPS.map(([at, opacity]) => [at, palette.white, opacity]))),
  // Drawn between each rock's fill and cap, which come from these atlases.
  { copies: ['hazards', 'horror', 'river', 'swamp', 'temple', 'volcano'] },
);

export default { ...frames('banana', 24, banana), ...frames('banner', 12, banner), falloff };
