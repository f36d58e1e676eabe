// The Temple: golden ruins in the jungle at sundown, lit by torches.
import {
  box,
  circle,
  darken,
  ellipse,
  fill,
  glow,
  lighten,
  palette,
  polygon,
  puff,
  solid,
  stroke,
  times,
} from '../lib/index.mjs';
import {
  band,
  BOTTOM,
  FAR,
  frames,
  haze,
  PANORAMA,
  panorama,
  patch,
  scatter,
  TOP,
} from '../scenery/canvas.mjs';
import { bareTree, blossom, crown, palm, rosette, swag, vine } from '../scenery/flora.mjs';
import { butterfly, flame, flyer } from '../scenery/life.mjs';
import { doorway, gate, home, sign } from '../scenery/props.mjs';
import { ridge, shore } from '../scenery/ranges.mjs';
import { cap, courses, stonework, waters } from '../scenery/terrain.mjs';

const SANDSTONE = '#d9a95e';
const GLOW = '#fff2c2';

const sun = patch(
  [2520, -440, 3080, 120],
  [glow(2800, -160, 280, '#ffe6a0', 0.9), fill(circle(2800, -160, 130), '#fff4cc')],
  FAR,
);

/** A stepped pyramid standing on (x, foot), lit from the left, with a stair and a shrine on top. */
function pyramid(x, foot, width, steps, [paint, light, shade]) {
  const rise = (width / 2 / steps) * 0.8;
  const top = foot - steps * rise;
  const shrine = width / (steps + 1);
  return [
    times(steps, (i) => {
      const half = width / 2 - i * (width / 2 / (steps + 1));
      const y = foot - (i + 1) * rise;
      return [
        fill(box(x - half, y, half * 2, rise + 2), paint),
        fill(box(x - half, y, half * 0.55, rise + 2), light),
        fill(box(x + half * 0.62, y, half * 0.38, rise + 2), shade),
        fill(box(x - half, y + rise - 6, half * 2, 8), shade),
      ];
    }),
    fill(box(x - shrine * 0.28, top, shrine * 0.56, foot - top), light),
    times(steps * 2, (i) =>
      fill(box(x - shrine * 0.28, top + (i + 0.5) * (rise / 2), shrine * 0.56, 4), shade),
    ),
    fill(box(x - shrine / 2, top - rise * 1.6, shrine, rise * 1.6 + 2), paint),
    fill(box(x - shrine / 2 - 10, top - rise * 1.8, shrine + 20, rise * 0.35), shade),
    fill(box(x - shrine * 0.16, top - rise * 1.1, shrine * 0.32, rise * 1.1, 8), '#7a4428'),
  ];
}

function pyramids() {
  const tone = (colour) => haze(colour, -300, GLOW, 520);
  const { drawing } = ridge(
    'dunes',
    300,
    [
      [2, 40],
      [5, 16],
    ],
    tone('#d8a060'),
  );
  const stone = ['#c98a4e', '#e0aa68', '#a86a3e'].map(tone);
  return panorama(
    [-420, 520],
    pyramid(700, 320, 900, 7, stone),
    pyramid(2100, 330, 620, 5, stone),
    pyramid(2900, 310, 420, 4, stone),
    drawing,
  );
}

// Long clouds, lit by the setting sun.
const clouds = panorama(
  [-700, -250],
  [
    [300, -560, 300],
    [1150, -470, 220],
    [1900, -600, 260],
    [2650, -430, 200],
  ].map(([x, y, length]) => [
    fill(box(x - length / 2 + 20, y + 10, length - 40, 24, 12), '#f0a868'),
    fill(box(x - length / 2, y - 20, length, 40, 20), '#ffd79a'),
    fill(box(x - length * 0.3, y - 44, length * 0.55, 34, 17), '#ffe7b8'),
  ]),
);

const column = (x, foot, height, paint, broken) => {
  const top = foot - height;
  const flutes = times(3, (i) =>
    stroke(
      `M${x - 18 + i * 18} ${foot - 30}L${x - 18 + i * 18} ${top + 40}`,
      darken(paint, 0.15),
      6,
    ),
  );
  return [
    fill(box(x - 50, foot - 30, 100, 30), darken(paint, 0.1)),
    fill(box(x - 36, top + 30, 72, height - 60), paint),
    flutes,
    broken
      ? fill(
          polygon([
            [x - 36, top + 30],
            [x - 10, top + 5],
            [x + 12, top + 28],
            [x + 36, top + 12],
            [x + 36, top + 30],
          ]),
          paint,
        )
      : fill(box(x - 56, top, 112, 32), darken(paint, 0.1)),
  ];
};

/** A great carved head of mossy stone, half sunk in the ground at (x, foot). */
function stoneHead(x, foot, size) {
  const [stone, dark, lit, moss] = ['#8e8c78', '#5e5c4e', '#b2b09a', '#5a8a3a'];
  const [left, right, brow] = [x - size * 0.56, x + size * 0.56, foot - size * 1.2];
  const dome = foot - size * 1.6;
  const face =
    `M${x - size * 0.5} ${foot}L${left} ${brow}` +
    `Q${x - size * 0.5} ${dome} ${x} ${foot - size * 1.62}` +
    `Q${x + size * 0.5} ${dome} ${right} ${brow}L${x + size * 0.5} ${foot}Z`;
  return [
    fill(face, stone),
    fill(box(x - size * 0.56, foot - size * 1.62, size * 0.3, size * 1.62, size * 0.2), lit),
    fill(box(x - size * 0.5, foot - size * 1.14, size, size * 0.12, 6), dark),
    [-1, 1].map((side) =>
      fill(ellipse(x + side * size * 0.22, foot - size * 0.94, size * 0.13, size * 0.07), dark),
    ),
    fill(
      polygon(
        [
          [x - size * 0.06, foot - size * 1.05],
          [x + size * 0.06, foot - size * 1.05],
          [x + size * 0.14, foot - size * 0.62],
          [x - size * 0.14, foot - size * 0.62],
        ],
        6,
      ),
      dark,
    ),
    fill(box(x - size * 0.26, foot - size * 0.44, size * 0.52, size * 0.08, 6), dark),
    fill(puff(x - size * 0.1, foot - size * 1.6, size * 0.42, size * 0.1, { lobes: 7 }), moss),
    vine(x + size * 0.3, foot - size * 1.55, size * 0.9, moss, 22),
  ];
}

function ruins() {
  const [stone, ground] = ['#b88a4e', '#8a7a3a'];
  const { heightAt, drawing } = ridge(
    'ruins',
    480,
    [
      [3, 20],
      [7, 10],
    ],
    ground,
  );
  const arch = (x, y) => [
    column(x - 130, y, 360, stone, false),
    column(x + 130, y, 360, stone, false),
    fill(box(x - 190, y - 420, 380, 60), stone),
  ];
  return panorama(
    [-420, 620],
    arch(500, heightAt(500) + 20),
    arch(2300, heightAt(2300) + 20),
    scatter('columns', PANORAMA, 7, (x, random, i) =>
      column(x, heightAt(x) + 20, random.range(200, 420), stone, i % 2 === 0),
    ),
    stoneHead(1400, heightAt(1400) + 10, 200),
    stoneHead(2950, heightAt(2950) + 10, 160),
    drawing,
    scatter('bushes', PANORAMA, 14, (x, random) =>
      crown(x, heightAt(x) + 10, random.range(50, 80), '#5a8a3a', '#7aae4a'),
    ),
  );
}

const jungle = panorama(
  [TOP, 650],
  scatter('palms', PANORAMA, 6, (x, random) =>
    palm(x, 620, random.range(380, 520), random.range(-90, 90), '#3f7a3a'),
  ),
  scatter('fronds', PANORAMA, 8, (x, random) =>
    rosette(x, 640, random.range(140, 200), '#2f6a3a', '#4a8a3a'),
  ),
);

// The jungle closes overhead: leaves, the aerial roots of fig trees and a few orchids.
function canopy() {
  const mass = (x, y, size, paint) =>
    fill(puff(x, y, size, size * 0.6, { lobes: 11, depth: 0.18 }), paint);
  return panorama(
    [TOP + 60, -220],
    scatter('roots', PANORAMA, 8, (x, random) =>
      bareTree(x, -680, random.range(100, 170), 14, '#7a5a34', {
        heading: 180 + random.range(-12, 12),
        forks: 2,
        seed: x + 3,
      }),
    ),
    scatter('far', PANORAMA, 12, (x, random) =>
      mass(x, random.range(-720, -660), random.range(130, 190), '#5a9a3a'),
    ),
    scatter('near', PANORAMA, 14, (x, random) =>
      mass(x, random.range(-760, -710), random.range(120, 170), '#3f7a3a'),
    ),
    scatter('orchids', PANORAMA, 7, (x, random) =>
      blossom(x, random.range(-690, -650), 20, random.pick(['#ff7ab0', '#ffb52e']), palette.yellow),
    ),
  );
}

function torches(time) {
  const post = (x) => [
    solid(box(x - 14, 180, 28, 320, 6), darken(palette.wood, 0.3), { outline: 6 }),
    solid(
      polygon(
        [
          [x - 40, 150],
          [x + 40, 150],
          [x + 24, 190],
          [x - 24, 190],
        ],
        6,
      ),
      '#c99a4e',
      { outline: 6 },
    ),
    flame(x, 160, 80, time),
  ];
  return patch([-100, 20, 100, 520], post(0));
}

const growth = band(
  2400,
  [TOP + 80, -400],
  [
    scatter('vines', 2400, 7, (x, random) => vine(x, -716, random.range(100, 230), '#3f8a3a')),
    scatter('garlands', 2400, 3, (x, random) => [
      swag(x, -712, 260, random.range(50, 80), '#c9502e', 10),
      times(5, (i) =>
        fill(
          circle(
            x + 30 + i * 50,
            -712 + Math.sin(((i + 0.6) / 5.2) * Math.PI) * random.range(60, 100),
            10,
          ),
          palette.gold,
        ),
      ),
    ]),
  ],
);

// A carved lintel of great blocks.
function ceiling() {
  const WIDTH = 1600;
  const block = (i) => {
    const x = i * 200;
    return [
      fill(box(x, TOP - 20, 200, 124), darken(SANDSTONE, 0.3)),
      fill(box(x + 6, TOP - 20, 188, 112, 8), SANDSTONE),
      stroke(box(x + 40, -770, 120, 40, 6), darken(SANDSTONE, 0.35), 6),
      fill(circle(x + 100, -750, 10), darken(SANDSTONE, 0.35)),
    ];
  };
  return band(
    WIDTH,
    [TOP, -620],
    [times(WIDTH / 200, block), stroke(`M-20 -693L${WIDTH + 20} -693`, darken(SANDSTONE, 0.6), 10)],
  );
}

const fringe = shore(
  'temple shore',
  '#2a3a20',
  BOTTOM - 80,
  scatter('stumps', 2400, 4, (x, random) => {
    const top = BOTTOM - random.range(150, 230);
    const edge = [-40, -14, 10, 40].map((u, i) => [x + u, top + (i % 2 ? -24 : 6)]);
    const shaft = polygon([[x - 40, BOTTOM + 20], ...edge, [x + 40, BOTTOM + 20]], 4);
    return [fill(shaft, '#2a3a20'), fill(box(x - 56, BOTTOM - 60, 112, 40, 6), '#2a3a20')];
  }),
  rosette(900, BOTTOM - 40, 200, '#2a3a20', '#2a3a20'),
);

const lotus = (x, y, random, i) =>
  i % 2 === 0 && [
    fill(ellipse(x, y + 48, 48, 13), '#1f7a52'),
    fill(ellipse(x, y + 44, 46, 11), '#4ab060'),
    i % 4 === 0 && rosette(x + 6, y + 44, 34, '#ff9cc2', palette.white),
  ];

const camp = patch(
  [-480, -560, 420, 20],
  [
    palm(-200, 10, 360, -40, '#3f7a3a'),
    column(40, 10, 260, '#c99a5e', true),
    fill(box(150, -50, 140, 60, 8), '#b88a4e'),
    rosette(330, 10, 130, '#3f8a3a', '#7aae4a'),
  ],
);

function shrine() {
  const stones = courses(4, 4, 6).map((outline) =>
    fill(
      polygon(
        outline.map(([x, y]) => [x - 320, y - 390]),
        4,
      ),
      lighten(SANDSTONE, 0.1),
    ),
  );
  return home(
    solid(box(-320, -390, 520, 400, 10), SANDSTONE, { outline: 8, inside: stones }),
    doorway('#b88a4e'),
    solid(box(-360, -460, 600, 80, 8), darken(SANDSTONE, 0.1), { outline: 8 }),
    solid(
      polygon(
        [
          [-340, -460],
          [-60, -640],
          [220, -460],
        ],
        12,
      ),
      darken(SANDSTONE, 0.2),
      { outline: 8 },
    ),
    solid(circle(-60, -530, 34), palette.gold, { outline: 6 }),
  );
}

export default {
  sun,
  clouds,
  pyramids: pyramids(),
  ruins: ruins(),
  ...frames('torches', 8, torches),
  jungle,
  canopy: canopy(),
  growth,
  ceiling: ceiling(),
  fringe,
  ...waters({
    far: '#7fe0d0',
    surface: '#2ccfc4',
    deep: '#137a8a',
    foam: '#f2fff8',
    afloat: lotus,
  }),
  rock: stonework(courses(3, 5, 7), SANDSTONE, { rounding: 10 }),
  cap: cap('#8cc63f'),
  camp,
  sign: sign('#c99a5e', [fill(circle(-100, -250, 12), palette.gold)]),
  gate: gate('#d9a95e', (x, y) => flame(x, y, 70, 0.2)),
  ...shrine(),
  ...butterfly('#ffb52e'),
  ...flyer('parrot', '#e8502e'),
  mote: patch([-20, -20, 20, 20], [glow(0, 0, 18, GLOW, 0.8)]),
};
