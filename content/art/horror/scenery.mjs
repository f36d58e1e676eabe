// Horror: a haunted wood by night, under a full moon, with graves, fog and will-o'-the-wisps.
import {
  box,
  circle,
  darken,
  ellipse,
  fill,
  glow,
  palette,
  polygon,
  solid,
  stroke,
  times,
} from '../lib/index.mjs';
import {
  band,
  BOTTOM,
  cycle,
  FAR,
  frames,
  haze,
  PANORAMA,
  panorama,
  patch,
  scatter,
  TOP,
} from '../scenery/canvas.mjs';
import { bareTree, beard, cloud, swag } from '../scenery/flora.mjs';
import { flame, flyer, spark } from '../scenery/life.mjs';
import { doorway, gate, home, sign } from '../scenery/props.mjs';
import { fog, ridge, rockRoof, shore } from '../scenery/ranges.mjs';
import { cap, cells, stonework, waters } from '../scenery/terrain.mjs';

const NIGHT = '#8a6fc0';
const GHOSTLY = '#7dffc8';

const moon = patch(
  [2560, -640, 3040, -160],
  [
    glow(2800, -400, 240, '#e8e0ff', 0.7),
    fill(circle(2800, -400, 110), '#fbf6e2'),
    [
      [-30, -20, 22],
      [35, 25, 14],
      [-10, 45, 10],
    ].map(([dx, dy, r]) => fill(circle(2800 + dx, -400 + dy, r), '#e2d9c4')),
  ],
  FAR,
);

const clouds = panorama(
  [-600, -120],
  [
    [300, -300, 160],
    [1200, -420, 120],
    [2100, -260, 180],
  ].map(([x, y, size]) => cloud(x, y, size, '#4a3a80', '#3a2e6a')),
);

const grave = (x, y, size, paint) => [
  fill(`M${x - size / 2} ${y}v${-size}a${size / 2} ${size / 2} 0 0 1 ${size} 0v${size}Z`, paint),
];

const cross = (x, y, size, paint) => [
  fill(box(x - size * 0.08, y - size, size * 0.16, size), paint),
  fill(box(x - size * 0.3, y - size * 0.78, size * 0.6, size * 0.14), paint),
];

/** A grinning pumpkin standing on (x, y), lit from within. */
function pumpkin(x, y, size) {
  const face = '#ffe27a';
  // The grin's upper edge, from its right corner back to the left.
  const teeth = [
    [-0.25, 0.08],
    [-0.2, -0.08],
    [-0.3, 0.1],
    [-0.2, -0.1],
  ];
  return [
    glow(x, y - size * 0.7, size * 2.4, palette.orange, 0.45),
    solid(ellipse(x, y - size * 0.75, size * 1.15, size * 0.8), '#f07a1e', { outline: 4 }),
    fill(box(x - size * 0.1, y - size * 1.75, size * 0.2, size * 0.3, 3), '#3f6a2a'),
    [-1, 1].map((side) =>
      fill(
        polygon([
          [x + side * size * 0.5, y - size * 0.95],
          [x + side * size * 0.2, y - size * 0.95],
          [x + side * size * 0.35, y - size * 1.2],
        ]),
        face,
      ),
    ),
    fill(
      `M${x - size * 0.6} ${y - size * 0.6}q${size * 0.6} ${size * 0.5} ${size * 1.2} 0` +
        teeth.map(([dx, dy]) => `l${dx * size} ${dy * size}`).join('') +
        'Z',
      face,
    ),
  ];
}

/** A small ghost, its tail waving through the loop. */
const ghost = (time) => {
  const wave = (i) => 8 * cycle(time + i / 4);
  const hem = times(5, (i) => `q-8 ${18 + wave(i)} -16 0`).join('');
  const body = `M-40 20v-30a40 40 0 0 1 80 0v30${hem}Z`;
  return patch(
    [-60, -70, 60, 60],
    [
      glow(0, -5, 58, GHOSTLY, 0.35),
      solid(body, '#f4f0ff', { outline: 4, line: '#4a3a86' }),
      [-14, 14].map((dx) => fill(ellipse(dx, -14, 6, 9), '#2a1e4a')),
      fill(ellipse(0, 6, 7, 5), '#2a1e4a'),
    ],
  );
};

function hill() {
  const tone = (colour) => haze(colour, -200, NIGHT, 400);
  const { heightAt, drawing } = ridge(
    'hill',
    260,
    [
      [2, 90],
      [6, 24],
    ],
    tone('#4a3c82'),
  );
  // A castle on the crest, its windows lit.
  const castle = (x, y) => {
    // Nearer than the hill's haze would make it, so that it stands dark against the moonlit sky.
    const [wall, roof] = ['#3a2e72', '#2c2260'].map((colour) => haze(colour, -300, NIGHT, 900));
    const tower = (dx, width, height) => [
      fill(box(x + dx - width / 2, y - height, width, height + 10), wall),
      fill(
        polygon([
          [x + dx - width / 2 - 16, y - height],
          [x + dx, y - height - width * 1.3],
          [x + dx + width / 2 + 16, y - height],
        ]),
        roof,
      ),
      fill(box(x + dx - 9, y - height + 40, 18, 30, 9), '#ffd86a'),
    ];
    const battlements = times(7, (i) => fill(box(x - 150 + i * 46, y - 250, 26, 30), wall));
    return [
      glow(x, y - 200, 260, '#b49aff', 0.25),
      fill(box(x - 150, y - 225, 300, 235), wall),
      battlements,
      tower(-170, 70, 330),
      tower(170, 80, 380),
      tower(30, 60, 470),
      [
        [-90, -160],
        [0, -170],
        [90, -160],
        [-45, -80],
        [45, -80],
      ].map(([dx, dy]) => fill(box(x + dx - 12, y + dy - 20, 24, 36, 12), '#ffd86a', 0.9)),
      fill(`M${x - 34} ${y + 10}v-60a34 34 0 0 1 68 0v60Z`, '#241c48'),
    ];
  };
  return panorama([-500, 520], castle(1700, heightAt(1700) + 20), drawing);
}

function graveyard() {
  const [ground, stone] = ['#2e2656', '#4a4280'];
  const { heightAt, drawing } = ridge(
    'graves',
    470,
    [
      [3, 26],
      [7, 12],
    ],
    ground,
  );
  return panorama(
    [-380, 620],
    scatter('dead trees', PANORAMA, 6, (x, random) =>
      bareTree(x, heightAt(x) + 20, random.range(260, 380), 44, '#2a2250', { forks: 4 }),
    ),
    drawing,
    scatter(
      'fence',
      PANORAMA,
      40,
      (x) =>
        fill(
          polygon([
            [x - 6, heightAt(x) + 10],
            [x - 6, heightAt(x) - 70],
            [x, heightAt(x) - 84],
            [x + 6, heightAt(x) - 70],
            [x + 6, heightAt(x) + 10],
          ]),
          ground,
        ),
      0.1,
    ),
    scatter('stones', PANORAMA, 16, (x, random, i) =>
      (i % 3 ? grave : cross)(x, heightAt(x) + 14, random.range(50, 80), stone),
    ),
    scatter('lanterns', PANORAMA, 5, (x, random) =>
      pumpkin(x, heightAt(x) + 12, random.range(30, 40)),
    ),
  );
}

function woods() {
  const paint = '#1c1638';
  const { heightAt, drawing } = ridge(
    'woods',
    560,
    [
      [4, 20],
      [10, 10],
    ],
    paint,
  );
  return panorama(
    [-800, 700],
    scatter('trunks', PANORAMA, 5, (x, random) =>
      bareTree(x, heightAt(x) + 20, random.range(400, 560), 70, paint, { forks: 5 }),
    ),
    scatter('boughs', PANORAMA, 5, (x, random) =>
      bareTree(x, -800, random.range(220, 320), 40, paint, { heading: 160, forks: 3, seed: x + 7 }),
    ),
    drawing,
  );
}

const growth = band(
  2400,
  [TOP + 80, -400],
  [
    scatter('roots', 2400, 6, (x, random) => beard(x, -712, 40, random.range(100, 220), '#3a2e5a')),
    scatter('webs', 2400, 3, (x, random) => {
      const size = random.range(80, 120);
      return [
        times(5, (i) =>
          stroke(`M${x} -712L${x - size + (i * size) / 2} ${-712 + size}`, '#d8d0f0', 3, 0.6),
        ),
        [0.4, 0.7, 1].map((k) =>
          swag(x - size * k, -712 + size * k, size * k * 2, 12, '#d8d0f0', 3),
        ),
      ];
    }),
  ],
);

const ceiling = rockRoof('horror roof', '#3f3468', (x, y, random) =>
  bareTree(x, y - 4, random.range(60, 110), 16, '#2a2250', {
    heading: 180 + random.range(-25, 25),
    forks: 2,
    seed: x,
  }),
);

const fringe = shore(
  'dead shore',
  '#120e26',
  BOTTOM - 90,
  scatter('markers', 2400, 5, (x, random, i) =>
    (i % 2 ? grave : cross)(x, BOTTOM - 60, random.range(80, 120), '#120e26'),
  ),
);

const skull = (x, y, random, i) =>
  i % 3 === 0 && [
    fill(ellipse(x, y + 40, 26, 10), '#2a5a4a'),
    fill(circle(x, y + 30, 14), '#e8e2d0', 0.8),
  ];

const camp = patch(
  [-480, -560, 420, 20],
  [
    bareTree(-220, 10, 260, 40, '#2a2250', { forks: 4 }),
    grave(20, 10, 110, '#5a5290'),
    cross(150, 10, 130, '#5a5290'),
    fill(ellipse(260, -10, 40, 34), palette.orange),
    fill(
      polygon([
        [245, -30],
        [258, -18],
        [271, -30],
        [258, -6],
      ]),
      '#3a1a10',
    ),
  ],
);

function manor() {
  const boards = times(8, (i) =>
    stroke(`M${i * 64 - 300} -400L${i * 64 - 300} 10`, darken('#5a4a7a', 0.3), 5),
  );
  return home(
    solid(
      polygon(
        [
          [-320, 20],
          [-330, -400],
          [210, -420],
          [200, 20],
        ],
        12,
      ),
      '#5a4a7a',
      { outline: 8, inside: boards },
    ),
    solid(box(60, -300, 90, 110, 10), '#ffd86a', { outline: 10, line: palette.coal }),
    doorway('#7a6a9a', '#100a20'),
    solid(
      polygon(
        [
          [-400, -380],
          [-80, -680],
          [260, -410],
        ],
        16,
      ),
      '#2e2656',
      { outline: 8 },
    ),
    beard(-300, -400, 60, 90, '#3a2e5a'),
  );
}

const lantern = (x, y) => [
  solid(box(x - 24, y - 20, 48, 56, 10), '#3a2e5a', { outline: 5 }),
  flame(x, y + 26, 40, 0.5, ['#4fe0a8', GHOSTLY, '#efffe8']),
];

export default {
  moon,
  clouds,
  hill: hill(),
  graveyard: graveyard(),
  fog: fog('horror fog', [150, 600], '#c8bcf0', 0.35),
  woods: woods(),
  growth,
  ceiling,
  fringe,
  ...waters({
    far: '#4ab89a',
    surface: '#2f8a78',
    deep: '#163a48',
    foam: '#bfffe4',
    afloat: skull,
  }),
  rock: stonework(cells('horror', 4, 6, 8), '#6e6894'),
  cap: cap('#5a6a5a'),
  camp,
  sign: sign('#7a6a7a', [beard(-100, -252, 50, 60, '#d8d0f0')]),
  gate: gate('#5a5290', lantern),
  ...manor(),
  wisp: spark(GHOSTLY, 6),
  ...flyer('bat', '#15102a'),
  ...frames('ghost', 8, ghost),
};
