// The Swamp: a misty bayou of mossy willows, reeds and fireflies.
import {
  box,
  circle,
  darken,
  ellipse,
  fill,
  glow,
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
  haze,
  PANORAMA,
  panorama,
  patch,
  scatter,
  TOP,
} from '../scenery/canvas.mjs';
import { bareTree, beard, crown, fern, reeds, rosette, swag, vine } from '../scenery/flora.mjs';
import { flyer, spark } from '../scenery/life.mjs';
import { doorway, gate, home, sign } from '../scenery/props.mjs';
import { bough, fog, ridge, shore } from '../scenery/ranges.mjs';
import { cap, cells, grassTuft, stonework, waters } from '../scenery/terrain.mjs';

const MOSS = '#7fae3a';
const MIST = '#dbe8b4';
const TOADSTOOLS = [palette.red, palette.purple, '#f0a030'];

const sun = patch(
  [2560, -560, 3040, -80],
  [glow(2800, -320, 240, '#f4f7c0', 0.8), fill(circle(2800, -320, 90), '#fbfde0', 0.7)],
  FAR,
);

/** A weeping tree: a crooked trunk, a few crowns and long curtains of moss. */
function willow(x, foot, height, paint, light, moss) {
  const top = foot - height;
  return [
    bareTree(x, foot, height * 0.55, height * 0.09, paint, { forks: 3 }),
    [-0.5, 0, 0.45].map((u, i) =>
      crown(x + u * height * 0.6, top + i * 18, height * 0.32, paint, light),
    ),
    [-0.55, -0.2, 0.2, 0.55].map((u) =>
      beard(x + u * height * 0.6, top + 40, 60, height * 0.7, moss),
    ),
  ];
}

/** A hut on stilts across the water, with a lamp lit inside. */
function hut(x, foot, wall, roof) {
  return [
    [-70, -10, 50].map((dx) => fill(box(x + dx - 6, foot - 150, 12, 160), wall)),
    fill(box(x - 90, foot - 260, 170, 120, 6), wall),
    fill(
      polygon([
        [x - 120, foot - 250],
        [x - 5, foot - 340],
        [x + 110, foot - 250],
      ]),
      roof,
    ),
    glow(x + 10, foot - 200, 60, '#fff3a0', 0.6),
    fill(box(x - 6, foot - 226, 34, 40, 6), '#fff3a0'),
  ];
}

function treeline() {
  const tone = (colour) => haze(colour, -200, MIST, 320);
  const { heightAt, drawing } = ridge(
    'treeline',
    230,
    [
      [4, 40],
      [9, 18],
    ],
    tone('#9dbf95'),
  );
  return panorama(
    [-420, 520],
    [900, 2500].map((x) => hut(x, heightAt(x) + 30, tone('#86a884'), tone('#7a9c7a'))),
    scatter('far willows', PANORAMA, 11, (x, random) =>
      willow(
        x,
        heightAt(x) + 30,
        random.range(260, 380),
        tone('#9dbf95'),
        tone('#b2cf9e'),
        tone('#a7c79a'),
      ),
    ),
    drawing,
  );
}

function willows() {
  const [trunk, leaves, lit, moss] = ['#4f6f4a', '#557f4e', '#74a05a', '#86a866'];
  const { heightAt, drawing } = ridge(
    'bank',
    470,
    [
      [3, 30],
      [7, 16],
    ],
    '#4f7a4c',
  );
  return panorama(
    [-560, 620],
    hut(1150, heightAt(1150) + 30, '#5e6a46', '#4a5638'),
    scatter('willows', PANORAMA, 7, (x, random) =>
      willow(x, heightAt(x) + 20, random.range(480, 620), trunk, leaves, moss),
    ),
    drawing,
    scatter('humps', PANORAMA, 18, (x, random) =>
      crown(x, heightAt(x) + 10, random.range(60, 95), leaves, lit),
    ),
    scatter('toadstools', PANORAMA, 6, (x, random) => [
      glow(x, heightAt(x) - 20, 70, '#e4ff8a', 0.4),
      mushroom(x, heightAt(x) + 8, random.range(34, 52), random.pick(TOADSTOOLS)),
      mushroom(x + 40, heightAt(x) + 12, random.range(22, 32), random.pick(TOADSTOOLS)),
    ]),
  );
}

function marsh() {
  const [dark, light] = ['#2f5a3c', '#4a7a45'];
  const { heightAt, drawing } = ridge(
    'marsh',
    560,
    [
      [5, 20],
      [11, 10],
    ],
    dark,
  );
  const stump = (x, y, random) => {
    const height = random.range(90, 150);
    return [
      fill(
        polygon(
          [
            [x - 34, y + 10],
            [x - 22, y - height],
            [x + 24, y - height + 12],
            [x + 36, y + 10],
          ],
          8,
        ),
        '#3e3a2c',
      ),
      fill(ellipse(x, y - height + 6, 24, 9), '#5c533c'),
    ];
  };
  return panorama(
    [-200, 700],
    scatter('reeds', PANORAMA, 16, (x, random) =>
      reeds(x, heightAt(x) + 20, random.range(160, 240), light, '#6b4a2a'),
    ),
    scatter('stumps', PANORAMA, 4, (x, random) => stump(x, heightAt(x), random)),
    drawing,
    scatter('ferns', PANORAMA, 10, (x, random) =>
      fern(x, heightAt(x) + 20, random.range(110, 160), light),
    ),
  );
}

const canopy = panorama(
  [TOP + 60, -250],
  scatter('boughs', PANORAMA, 6, (x, random) =>
    bareTree(x - 200, -700, random.range(260, 380), 34, '#3c5a3f', {
      heading: 110,
      forks: 3,
      seed: x,
    }),
  ),
  scatter('curtains', PANORAMA, 16, (x, random) =>
    beard(x, -700, 90, random.range(200, 380), '#6f9a58'),
  ),
  scatter('leaves', PANORAMA, 14, (x, random) =>
    crown(x, -700, random.range(110, 160), '#3f6a45', '#557f4e'),
  ),
);

const growth = band(
  2400,
  [TOP + 80, -380],
  [
    scatter('moss', 2400, 8, (x, random) => beard(x, -712, 50, random.range(120, 260), '#5f8f3c')),
    scatter('creepers', 2400, 5, (x, random) => vine(x, -716, random.range(100, 200), '#3f7a3a')),
    scatter('loops', 2400, 3, (x, random) =>
      swag(x, -712, random.range(200, 320), random.range(60, 100), '#2f6a3a', 9),
    ),
  ],
);

// A fallen, rotten trunk overhead, furred with moss.
const ceiling = bough('swamp log', '#6a5a3e', (underside) => [
  scatter('knots', 1600, 6, (x, random) =>
    stroke(ellipse(x, random.range(-765, -740), random.range(22, 36), 9), '#3e3424', 6),
  ),
  scatter('tufts', 1600, 16, (x, random) =>
    fill(
      puff(x, underside(x) + 2, random.range(46, 80), random.range(16, 24), { lobes: 7 }),
      random.pick([MOSS, '#6a9a34']),
    ),
  ),
  scatter('strands', 1600, 11, (x, random) =>
    beard(x, underside(x) + 8, random.range(36, 60), random.range(60, 140), '#8fbc4a'),
  ),
]);

const fringe = shore(
  'swamp shore',
  '#173a2c',
  BOTTOM - 90,
  scatter('rushes', 2400, 6, (x, random) =>
    reeds(x, BOTTOM - 60, random.range(170, 240), '#173a2c'),
  ),
);

/** A frog that sits on a pad with its feet at (x, y). */
const frog = (x, y) => [
  solid(ellipse(x, y - 16, 26, 18), '#5fb83a', { outline: 4 }),
  [-1, 1].map((side) => [
    solid(circle(x + side * 12, y - 34, 9), '#5fb83a', { outline: 4 }),
    fill(circle(x + side * 12, y - 34, 4), palette.ink),
  ]),
  fill(ellipse(x, y - 8, 14, 6), '#d8f08a'),
];

const lily = (x, y, random, i) =>
  i % 2 === 0 && [
    fill(ellipse(x, y + 48, 50, 13), '#2d5a30'),
    fill(ellipse(x, y + 44, 48, 11), '#6fa83a'),
    i === 2 && frog(x, y + 44),
  ];

const mushroom = (x, y, size, colour) => [
  solid(box(x - size * 0.18, y - size * 0.8, size * 0.36, size * 0.8, 6), palette.cream, {
    outline: 5,
  }),
  solid(
    `M${x - size * 0.6} ${y - size * 0.7}q${size * 0.6} ${-size * 0.8} ${size * 1.2} 0Z`,
    colour,
    {
      outline: 5,
      inside: [fill(circle(x - size * 0.2, y - size * 0.95, size * 0.1), palette.white)],
    },
  ),
];

const camp = patch(
  [-480, -560, 420, 20],
  [
    willow(-200, 10, 420, '#4f6f4a', '#6f9a58', '#86a866'),
    reeds(60, 10, 200, '#4a7a45', '#6b4a2a'),
    rosette(250, 10, 120, '#3f7a45', '#78a85a'),
    mushroom(-20, 10, 70, palette.red),
    mushroom(150, 10, 50, palette.purple),
  ],
);

function stiltHut() {
  const planks = times(9, (i) =>
    stroke(`M${i * 58 - 300} -380L${i * 58 - 300} -40`, darken('#9a7a4a', 0.3), 5),
  );
  const stilt = (x) =>
    solid(box(x - 12, -60, 24, 80, 4), darken(palette.wood, 0.3), { outline: 6 });
  return home(
    [-300, -160, 0, 170].map(stilt),
    solid(box(-320, -380, 520, 340, 16), '#9a7a4a', { outline: 8, inside: planks }),
    solid(circle(110, -230, 40), '#e8f59a', { outline: 12, line: palette.bark }),
    doorway('#b89a62'),
    solid(
      polygon(
        [
          [-400, -360],
          [-60, -620],
          [280, -360],
        ],
        16,
      ),
      '#8f8a4a',
      { outline: 8 },
    ),
    beard(-300, -380, 70, 120, '#6f9a58'),
    beard(170, -380, 60, 100, '#6f9a58'),
  );
}

export default {
  sun,
  treeline: treeline(),
  willows: willows(),
  mist: fog('swamp mist', [100, 560], MIST, 0.45),
  marsh: marsh(),
  canopy,
  growth,
  ceiling,
  fringe,
  ...waters({ far: '#8fbf9a', surface: '#4f9a7c', deep: '#1f5a4a', foam: '#e4f2c6', afloat: lily }),
  rock: stonework(cells('swamp', 4, 5, 8), '#8a9272'),
  cap: cap(MOSS, { tuft: (x) => grassTuft(x, MOSS) }),
  camp,
  sign: sign('#a08a5a', [
    beard(-100, -252, 40, 70, '#6f9a58'),
    mushroom(90, -118, 40, palette.red),
  ]),
  gate: gate('#8f9a5a', (x, y) => [
    crown(x, y + 10, 80, '#3f7a45', '#6f9a58'),
    beard(x, y + 10, 50, 100, '#86a866'),
  ]),
  ...stiltHut(),
  firefly: spark('#e9ff7a', 5),
  ...flyer('dragonfly', '#2f8fa0'),
  wisp: patch([-60, -30, 60, 30], fill(ellipse(0, 0, 55, 18), '#f2f7dc', 0.5)),
};
