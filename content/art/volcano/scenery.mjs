// The Volcano: black rock under a red sky, rivers of lava and drifting embers.
import {
  box,
  circle,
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
  land,
  PANORAMA,
  panorama,
  patch,
  scatter,
  TOP,
  undulation,
} from '../scenery/canvas.mjs';
import { bareTree, cloud, pinnacle } from '../scenery/flora.mjs';
import { flame, spark, stream } from '../scenery/life.mjs';
import { doorway, gate, home, sign } from '../scenery/props.mjs';
import { fang, fog, ridge, rockRoof, shore } from '../scenery/ranges.mjs';
import { cap, cells, stonework, waters } from '../scenery/terrain.mjs';

const LAVA = '#ff7a1a';
const GLOW = '#ffd23a';
const ASH = '#7d6a70';
const CONE = { x: 3000, top: -330 };
// The glow's radius, beyond which the smoke never spreads.
const PLUME_REACH = 260;

// A crack of lava across a rock face, from (x, y) down.
const crack = (x, y, length, width = 7) =>
  stroke(
    `M${x} ${y}` +
      [0.2, 0.35, -0.25, 0.3, 0.15, 0.35]
        .map((share, i) => `${i % 2 ? ' ' : 'l'}${share * length}`)
        .join(''),
    LAVA,
    width,
  );

// The smoke that rises from the cone and the glow over its mouth, which alone move: drawn behind
// the cone, on the cone's own grid of texels, so that the two make the picture that one would.
function plume(time) {
  const { x, top } = CONE;
  const puffs = times(5, (i) => {
    const rise = (time + i / 5) % 1;
    return fill(
      circle(x + 40 * Math.sin(rise * 5 + i), top - 60 - rise * 420, 60 + rise * 110),
      '#5a3a48',
      0.55 * (1 - rise),
    );
  });
  return patch(
    [x - PLUME_REACH, top - 640, x + PLUME_REACH, top + PLUME_REACH],
    [puffs, glow(x, top, PLUME_REACH, '#ff8a3a', 0.55 + 0.15 * cycle(time))],
    FAR,
  );
}

function cone() {
  const { x, top } = CONE;
  const flank = haze('#6a2a3a', top, '#b8503e', 500);
  return patch(
    [x - 900, top - 640, x + 900, 520],
    [
      fill(
        polygon(
          [
            [x - 900, 520],
            [x - 160, top + 20],
            [x - 90, top],
            [x + 90, top],
            [x + 170, top + 30],
            [x + 900, 520],
          ],
          30,
        ),
        flank,
      ),
      fill(
        polygon([
          [x - 90, top],
          [x + 90, top],
          [x + 60, top + 30],
          [x - 70, top + 26],
        ]),
        GLOW,
      ),
      [
        [-40, 60],
        [30, 90],
        [-10, 140],
      ].map(([dx, length]) => crack(x + dx, top + 20, length * 3, 12)),
    ],
    FAR,
  );
}

function crags() {
  const tone = (colour) => haze(colour, -200, '#d8705a', 460);
  const range = (list, colour, light) =>
    list.map(([x, top, width]) => pinnacle(x, top, width, tone(colour), tone(light)));
  return panorama(
    [-380, 540],
    range(
      [
        [200, -120, 280],
        [900, -40, 320],
        [2400, -160, 300],
        [3000, -60, 260],
      ],
      '#8a3a42',
      '#a04a48',
    ),
    range(
      [
        [520, 40, 340],
        [1300, 80, 300],
        [2000, 20, 360],
        [2700, 100, 300],
      ],
      '#6a2e3a',
      '#7e3a42',
    ),
  );
}

// Ash clouds, lit from below by the lava.
const smoke = panorama(
  [-700, -150],
  [
    [300, -380, 200],
    [1100, -300, 150],
    [1900, -450, 180],
    [2700, -340, 220],
  ].map(([x, y, size]) => cloud(x, y, size, '#6a4452', '#e0704e')),
  [
    [700, -520, 110],
    [1500, -560, 90],
    [2300, -230, 100],
  ].map(([x, y, size]) => cloud(x, y, size, '#7a5060', '#c8604a')),
);

function spires() {
  const [rock, lit] = ['#3e2a34', '#553a44'];
  const column = (x, foot, height, width) => [
    fill(
      polygon(
        [
          [x - width / 2, foot],
          [x - width * 0.4, foot - height],
          [x - width * 0.1, foot - height - 30],
          [x + width * 0.35, foot - height + 10],
          [x + width / 2, foot],
        ],
        10,
      ),
      rock,
    ),
    fill(
      polygon(
        [
          [x - width * 0.38, foot],
          [x - width * 0.3, foot - height + 10],
          [x - width * 0.1, foot - height - 20],
          [x - width * 0.05, foot],
        ],
        6,
      ),
      lit,
    ),
    crack(x + width * 0.1, foot - height * 0.7, height * 0.4),
  ];
  const { heightAt, drawing } = ridge(
    'basalt',
    470,
    [
      [3, 40],
      [8, 20],
    ],
    rock,
  );
  return panorama(
    [-380, 620],
    scatter('spires', PANORAMA, 9, (x, random) =>
      column(x, heightAt(x) + 20, random.range(300, 620), random.range(90, 150)),
    ),
    drawing,
    scatter('dead', PANORAMA, 4, (x, random) =>
      bareTree(x, heightAt(x) + 10, random.range(110, 160), 22, '#2a1c24', { forks: 3 }),
    ),
    scatter('vents', PANORAMA, 7, (x) => glow(x, heightAt(x) + 30, 80, LAVA, 0.6)),
  );
}

function lavafall(time) {
  const [x, top, bottom, half] = [2400, -130, 480, 34];
  const wave = (side, y) => x + side * (half + (y - top) * 0.06) + 14 * cycle(y / 260 - time);
  const edge = (side) =>
    times(9, (i) => [wave(side, top + (i * (bottom - top)) / 8), top + (i * (bottom - top)) / 8]);
  const sheet = polygon([...edge(-1), ...edge(1).reverse()], 20);
  const streaks = stream('lava', 18, time, (age, random) => {
    const [u, y] = [
      x + random.range(-half + 10, half - 10),
      top + random.range(0, 200) + age * 240,
    ];
    return stroke(
      `M${u} ${y}L${u} ${y + 60}`,
      random.pick([GLOW, '#fff2a0']),
      random.range(6, 12),
      Math.sin(age * Math.PI),
    );
  });
  return patch(
    [x - 220, top - 40, x + 220, bottom + 60],
    [glow(x, bottom - 40, 200, LAVA, 0.6), fill(sheet, haze(GLOW, top, LAVA, bottom)), streaks],
    FAR,
  );
}

function boulders() {
  const [rock, lit, dark] = ['#2e1e26', '#4a3038', '#1e1218'];
  const heightAt = undulation('cinders', PANORAMA, 500, [
    [4, 24],
    [9, 12],
  ]);
  const boulder = (x, foot, width, height, random) => {
    const corners = [
      [x - width / 2, foot + 20],
      [x - width * 0.46, foot - height * 0.55],
      [x - width * 0.2, foot - height],
      [x + width * 0.18, foot - height * random.range(0.85, 1.05)],
      [x + width * 0.48, foot - height * 0.45],
      [x + width / 2, foot + 20],
    ];
    return [
      fill(polygon(corners, 24), rock),
      fill(
        polygon(
          [
            [x - width * 0.4, foot],
            [x - width * 0.38, foot - height * 0.55],
            [x - width * 0.18, foot - height * 0.9],
            [x - width * 0.05, foot - height * 0.5],
            [x - width * 0.1, foot],
          ],
          14,
        ),
        lit,
      ),
      crack(x + width * 0.08, foot - height * 0.8, height * 0.7, 6),
    ];
  };
  return panorama(
    [-100, 700],
    scatter('boulders', PANORAMA, 8, (x, random) =>
      boulder(x, heightAt(x), random.range(180, 300), random.range(130, 240), random),
    ),
    fill(land(heightAt, PANORAMA), dark),
    scatter('pools', PANORAMA, 5, (x, random) => [
      glow(x, heightAt(x) - 10, 150, LAVA, 0.45),
      fill(ellipse(x, heightAt(x) + 14, random.range(90, 140), 20), GLOW),
    ]),
    scatter('stumps', PANORAMA, 3, (x, random) =>
      bareTree(x, heightAt(x) + 10, random.range(120, 170), 26, dark, { forks: 3 }),
    ),
  );
}

const growth = band(
  2400,
  [TOP + 80, -440],
  [
    scatter('drips', 2400, 9, (x, random) =>
      fang(x, -715, random.range(30, 60), random.range(80, 200), '#3a2630'),
    ),
    scatter('chains', 2400, 3, (x, random) =>
      stroke(
        `M${x} -715Q${x + 140} ${-715 + random.range(90, 150)} ${x + 280} -715`,
        '#5a4048',
        10,
      ),
    ),
  ],
);

const ceiling = rockRoof('volcano roof', '#4a323c', (x, y, random) => [
  fang(x, y - 10, random.range(50, 90), random.range(60, 120), '#4a323c'),
  crack(x - 30, -780, random.range(40, 70), 6),
]);

const fringe = shore(
  'ash shore',
  '#24161c',
  BOTTOM - 80,
  scatter('shards', 2400, 7, (x, random) =>
    fang(x, BOTTOM - 40, random.range(50, 90), -random.range(90, 170), '#24161c'),
  ),
);

const crust = (x, y, random, i) =>
  i % 2 === 1 && fill(ellipse(x, y + 40, random.range(30, 55), 10), '#3a2630');

const camp = patch(
  [-480, -560, 420, 20],
  [
    fill(
      polygon(
        [
          [-420, 10],
          [-330, -260],
          [-250, -300],
          [-190, 10],
        ],
        14,
      ),
      '#3e2a34',
    ),
    crack(-300, -220, 160),
    bareTree(-100, 10, 150, 24, '#2a1c24', { forks: 3 }),
    fill(
      polygon(
        [
          [120, 10],
          [170, -120],
          [240, -140],
          [300, 10],
        ],
        10,
      ),
      '#553a44',
    ),
    glow(210, 0, 120, LAVA, 0.5),
  ],
);

function forge() {
  const blocks = times(12, (i) =>
    stroke(
      box(
        -320 + (i % 4) * 130 + (Math.floor(i / 4) % 2) * 65,
        -380 + Math.floor(i / 4) * 115,
        130,
        115,
      ),
      '#2a1c24',
      6,
    ),
  );
  return home(
    solid(box(-320, -380, 520, 400, 20), '#5e484e', { outline: 8, inside: blocks }),
    solid(circle(110, -230, 42), '#ffb03a', { outline: 12, line: palette.coal }),
    doorway('#8a7478', '#5a1a10'),
    glow(-85, -60, 110, LAVA, 0.5),
    solid(
      polygon(
        [
          [-380, -360],
          [-300, -520],
          [180, -520],
          [260, -360],
        ],
        16,
      ),
      '#3e2a34',
      { outline: 8 },
    ),
    solid(box(60, -640, 80, 140, 8), '#3e2a34', { outline: 7 }),
  );
}

const brazier = (x, y) => [
  solid(
    polygon(
      [
        [x - 40, y + 10],
        [x - 30, y + 50],
        [x + 30, y + 50],
        [x + 40, y + 10],
      ],
      6,
    ),
    palette.coal,
    { outline: 5 },
  ),
  flame(x, y + 14, 60, 0.3),
];

export default {
  ...frames('plume', 8, plume),
  cone: cone(),
  smoke,
  crags: crags(),
  haze: fog('volcano haze', [0, 520], '#ff9a5a', 0.3),
  spires: spires(),
  boulders: boulders(),
  ...frames('lavafall', 8, lavafall),
  growth,
  ceiling,
  fringe,
  ...waters({
    far: '#ffb030',
    surface: LAVA,
    deep: '#b8281a',
    foam: '#fff2a0',
    swell: 8,
    afloat: crust,
  }),
  rock: stonework(cells('volcano', 4, 5, 9), '#54404a', {
    mark: (x, y, index) => index % 2 === 0 && crack(x - 10, y - 30, 50, 5),
  }),
  cap: cap(ASH),
  camp,
  sign: sign('#7a5a4a', [fill(circle(-100, -250, 12), LAVA)]),
  gate: gate('#6e4c4c', brazier),
  ...forge(),
  ember: spark('#ff9a2a', 5),
  ash: patch([-20, -20, 20, 20], fill(ellipse(0, 0, 12, 7), '#5a4a50')),
};
