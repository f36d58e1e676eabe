// The River: a sunny gorge in the jungle, with a waterfall.
import {
  box,
  circle,
  darken,
  ellipse,
  fill,
  glow,
  leaf,
  lighten,
  outlineOf,
  palette,
  polar,
  polygon,
  puff,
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
  land,
  PANORAMA,
  panorama,
  patch,
  scatter,
  TOP,
  undulation,
} from '../scenery/canvas.mjs';
import {
  blossom,
  cloud,
  crown,
  fern,
  giantTrunk,
  palm,
  pinnacle,
  reeds,
  rosette,
  swag,
  vine,
} from '../scenery/flora.mjs';
import { butterfly, flyer, stream } from '../scenery/life.mjs';
import { doorway, gate, home, sign } from '../scenery/props.mjs';
import { bough } from '../scenery/ranges.mjs';
import { cap, cells, grassTuft, stonework, waters } from '../scenery/terrain.mjs';

const GRASS = '#6fd030';
const FALL = { x: 2080, top: -95, bottom: 420, width: 150 };

const sun = patch(
  [2560, -620, 3040, -140],
  [
    glow(2800, -380, 240, '#fffbd0', 0.9),
    fill(circle(2800, -380, 108), '#fffde6', 0.55),
    fill(circle(2800, -380, 82), '#fffef2'),
  ],
  FAR,
);

const clouds = panorama(
  [-560, -160],
  [
    [250, -330, 190],
    [820, -200, 130],
    [1420, -290, 170],
    [2000, -420, 130],
    [2650, -250, 210],
  ].map(([x, y, size]) => cloud(x, y, size, '#ffffff', '#d5f1fb')),
);

function peaks() {
  const range = (list, colour, light) =>
    list.map(([x, top, width]) =>
      pinnacle(
        x,
        top,
        width,
        haze(colour, -200, '#d9f5e6', 300),
        haze(light, -200, '#d9f5e6', 260),
      ),
    );
  return panorama(
    [-380, 480],
    range(
      [
        [120, -160, 330],
        [760, -250, 360],
        [1500, -90, 340],
        [1850, -200, 300],
        [2900, -130, 360],
      ],
      '#9dd8ec',
      '#b7e6f2',
    ),
    range(
      [
        [420, -60, 380],
        [1080, -130, 340],
        [2480, -350, 420],
        [1650, 90, 420],
      ],
      '#82cbdf',
      '#a3dfe8',
    ),
  );
}

function cliffs() {
  const MIST = '#bdeedb';
  const [rock, lit, leaves, sunlit] = ['#6ab8c0', '#8bd0cc', '#55bfa0', '#8cdcae'].map((colour) =>
    haze(colour, 40, MIST, 520),
  );
  const mesa = (left, right, top) => {
    const outline = [
      [left - 130, BOTTOM],
      [left - 40, top + 260],
      [left - 30, top + 120],
      [left, top],
      [right, top],
      [right + 35, top + 150],
      [right + 50, top + 280],
      [right + 150, BOTTOM],
    ];
    const count = Math.round((right - left) / 85);
    return [
      fill(polygon(outline, 40), rock),
      scatter(left, right - left, count, (x, random) =>
        fill(
          leaf(
            [left + x, top + random.range(0, 90)],
            [left + x - 10, top + random.range(260, 460)],
            random.range(10, 30),
          ),
          lit,
        ),
      ),
      palm(left + 70, top, 190, -40, leaves),
      palm(right - 50, top, 150, 30, leaves),
      scatter(top, right - left, count, (x, random) =>
        crown(left + x, top + random.range(-14, 14), random.range(60, 88), leaves, sunlit),
      ),
    ];
  };
  const hills = undulation('hills', PANORAMA, 330, [
    [3, 45],
    [7, 22],
  ]);
  return panorama(
    [-400, 580],
    mesa(300, 680, 40),
    mesa(1800, 2400, FALL.top - 10),
    mesa(2380, 2640, 90),
    fill(land(hills, PANORAMA), leaves),
    scatter('woods', PANORAMA, 34, (x, random) =>
      crown(x, hills(x), random.range(60, 100), leaves, sunlit),
    ),
  );
}

function waterfall(time) {
  const { x, top, bottom, width } = FALL;
  const half = width / 2;
  const sheet = `M${x - half + 14} ${top - 40}Q${x} ${top - 56} ${x + half - 14} ${top - 40}Q${x + half} ${top} ${x + half + 10} ${bottom}L${x - half - 10} ${bottom}Q${x - half} ${top} ${x - half + 14} ${top - 40}Z`;
  const streaks = stream('fall', 26, time, (age, random) => {
    const [u, y] = [
      x + random.range(-half + 16, half - 16),
      top - 30 + random.range(0, 260) + age * 190,
    ];
    return stroke(
      `M${u} ${y}L${u} ${y + 70}`,
      random.pick(['#ffffff', '#ffffff', '#8fdcf2']),
      random.range(6, 13),
      Math.sin(age * Math.PI),
    );
  });
  const spray = times(7, (i) =>
    fill(
      circle(x + (i - 3) * 40, bottom - 20 + Math.abs(i - 3) * 9, 46 + 9 * cycle(time + i * 0.37)),
      '#f2fffd',
    ),
  );
  return patch(
    [x - 190, top - 60, x + 190, bottom + 70],
    [fill(sheet, haze('#a9ebfa', top, '#e6fdff', bottom)), streaks, spray],
    FAR,
  );
}

function jungle() {
  const [leaves, sunlit, bark, barkLit] = ['#35a880', '#62c98a', '#3fa58c', '#5dbc98'];
  const bank = undulation('bank', PANORAMA, 500, [
    [2, 30],
    [5, 18],
  ]);
  return panorama(
    [TOP, 600],
    [
      [60, 150, 40],
      [2980, 90, -50],
    ].map(([x, width, lean]) => giantTrunk(x, 560, width, lean, bark, barkLit)),
    [
      [620, 470, 90],
      [780, 330, -50],
      [1500, 360, 70],
      [2580, 500, -100],
    ].map(([x, height, lean]) => palm(x, 520, height, lean, bark)),
    scatter('ferns', PANORAMA, 9, (x, random) => fern(x, bank(x), random.range(170, 240), sunlit)),
    fill(land(bank, PANORAMA), leaves),
    scatter('bushes', PANORAMA, 24, (x, random) =>
      crown(x, bank(x), random.range(75, 120), leaves, sunlit),
    ),
    scatter('plants', PANORAMA, 10, (x, random) =>
      rosette(x, 570, random.range(130, 190), '#239470', leaves),
    ),
  );
}

function canopy() {
  const [dark, light] = ['#2b9b78', '#45b583'];
  const mass = (x, y, size, paint) =>
    fill(puff(x, y, size, size * 0.62, { lobes: 13, depth: 0.16 }), paint);
  return panorama(
    [TOP + 60, -300],
    scatter('swags', PANORAMA, 5, (x, random) =>
      swag(x, -660, random.range(300, 520), random.range(130, 220), light),
    ),
    scatter('vines', PANORAMA, 9, (x, random) => vine(x, -660, random.range(130, 290), light, 28)),
    scatter('far', PANORAMA, 13, (x, random) =>
      mass(x, random.range(-720, -650), random.range(140, 200), light),
    ),
    scatter('near', PANORAMA, 15, (x, random) =>
      mass(x, random.range(-760, -700), random.range(130, 180), dark),
    ),
  );
}

const growth = band(
  2400,
  [TOP + 80, -420],
  [
    scatter('loops', 2400, 3, (x, random) =>
      swag(x, -710, random.range(220, 340), random.range(70, 110), '#1d8050', 9),
    ),
    scatter('creepers', 2400, 7, (x, random, i) => {
      const length = random.range(90, 220);
      return [
        vine(x, -720, length, '#1f8c52'),
        i % 2 === 0 && blossom(x, -720 + length * 0.7, 17, '#ff9cc2', palette.yellow),
      ];
    }),
  ],
);

function ceiling() {
  const leafy = (x, y, angle, size, colour) => {
    const shape = leaf([x, y], polar(x, y, size, angle), size * 0.42);
    return [
      stroke(shape, outlineOf(colour), 10),
      fill(shape, colour),
      fill(leaf([x, y], polar(x, y, size * 0.85, angle), 4), lighten(colour, 0.35)),
    ];
  };
  return bough('bough', '#96582f', () =>
    scatter('sprays', 1600, 6, (x, random) =>
      [112, 248, 145, 215, 180].map((angle, i) =>
        leafy(
          x,
          -790,
          angle + random.range(-10, 10),
          random.range(100, 128),
          i < 2 ? '#2f9e3f' : '#55bd36',
        ),
      ),
    ),
  );
}

const fringe = band(
  2400,
  [630, BOTTOM],
  [
    rosette(300, 830, 200, '#0f5f55', '#1d8068'),
    reeds(460, 810, 170, '#0f5f55'),
    fern(1500, 830, 190, '#0f5f55'),
    rosette(1660, 830, 150, '#0f5f55', '#1d8068'),
  ],
  FAR,
);

const lily = (x, y, random, i) =>
  i % 2 === 0 && [
    fill(ellipse(x, y + 48, 48, 13), '#1f8c52'),
    fill(ellipse(x, y + 44, 46, 11), GRASS),
    i % 4 === 0 && rosette(x + 6, y + 44, 34, '#ffb3d1', palette.white),
  ];

const camp = patch(
  [-480, -560, 420, 20],
  [
    palm(-190, 10, 380, -50, '#1f8c52'),
    crown(-290, -40, 120, '#2b9e4b', '#6fcf4a'),
    crown(-90, -25, 95, '#2b9e4b', '#6fcf4a'),
    rosette(60, 10, 170, '#3fb53f', '#9be05a'),
    fern(310, 10, 100, '#2b9e4b'),
    [
      [-330, -70],
      [-250, -40],
      [-110, -50],
    ].map(([x, y]) => blossom(x, y, 18, '#ff8fb8', palette.yellow)),
  ],
);

function hut() {
  const straw = '#f2c04f';
  const poles = times(11, (i) =>
    stroke(`M${i * 44 - 290} -340L${i * 44 - 290} 20`, darken(palette.wood, 0.3), 5),
  );
  const thatch = (y, half, rise) => {
    const hem = times(13, (i) => [-60 + half - (i * half) / 6, y + (i % 2 ? -22 : 6)]);
    return solid(
      polygon([[-60 - half * 0.3, y - rise], [-60 + half * 0.3, y - rise], ...hem], 10),
      straw,
      { outline: 8 },
    );
  };
  return home(
    solid(box(-310, -340, 520, 370, 20), palette.wood, { outline: 8, inside: poles }),
    solid(circle(110, -170, 42), '#ffe98a', { outline: 12, line: palette.bark }),
    doorway(palette.sand),
    thatch(-290, 380, 190),
    thatch(-410, 270, 170),
    thatch(-530, 150, 150),
    rosette(-350, 10, 160, '#3fb53f', '#9be05a'),
    rosette(270, 10, 140, '#3fb53f', '#9be05a'),
  );
}

export default {
  sun,
  clouds,
  peaks: peaks(),
  cliffs: cliffs(),
  ...frames('waterfall', 10, waterfall),
  jungle: jungle(),
  canopy: canopy(),
  growth,
  ceiling: ceiling(),
  fringe,
  ...waters({ far: '#7fe0ea', surface: '#2cc0ea', deep: '#1478c8', foam: '#f2ffff', afloat: lily }),
  rock: stonework(cells('river', 4, 6, 7), '#c4946a'),
  cap: cap(GRASS, { tuft: (x) => grassTuft(x, GRASS) }),
  camp,
  sign: sign(palette.wood, [
    vine(-108, -262, 70, '#3fb53f', 26),
    blossom(-104, -256, 18, '#ff8fb8', palette.yellow),
  ]),
  gate: gate('#c9c94a', (x, y) => [
    rosette(x, y + 6, 130, '#2b9e4b', '#9be05a'),
    blossom(x, y, 26, '#ff6f9f', palette.yellow),
  ]),
  ...hut(),
  ...flyer('bird', '#3f8fa8'),
  ...butterfly('#ff9cc2'),
  leaf: patch([-25, -25, 25, 25], fill(leaf([-20, 0], [20, 0], 16, 4), '#7fd45a')),
};
