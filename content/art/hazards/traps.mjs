// Pendulums, jaws, spears and roosts. Red marks the part of each that hurts.
import {
  box,
  circle,
  darken,
  ellipse,
  fill,
  leaf,
  lighten,
  mirrored,
  palette,
  place,
  polar,
  polygon,
  radial,
  solid,
  sprite,
  star,
  stroke,
  times,
  tube,
} from '../lib/index.mjs';
import { patch } from '../scenery/canvas.mjs';

const IRON = '#566078';
const GOLD = '#f7b520';
const JADE = '#1fb59a';
const BOLD = { outline: 7 };

/** A piece of a column, centred on x = 0, that repeats downwards. */
const column = (width, height, children) =>
  sprite(
    width,
    height,
    [-height, 0, height].map((y) => place({ x: width / 2, y }, children)),
  );

// A twisting stem with a leaf at each bend; its ends meet those of the next repeat.
const STEM = 'M0 0C22 50 -22 110 0 160';
const creeper = [
  stroke(STEM, '#1a1028', 14),
  stroke(STEM, '#4a3a6e', 7),
  [
    [8, 44, 125],
    [-8, 118, 235],
  ].map(([x, y, angle]) => {
    const shape = leaf([x, y], polar(x, y, 30, angle), 17);
    return [stroke(shape, '#1a1028', 6), fill(shape, '#6a5a98')];
  }),
];

const chain = column(48, 80, [
  tube(box(-13, 12, 26, 56, 13), '#9aa8bd', 8, { outline: 4 }),
  tube('M0 -20L0 20', '#b8c5d6', 10, { outline: 4 }),
]);

const pivot = patch(
  [-60, -60, 60, 60],
  [
    solid(circle(0, 0, 46), IRON, BOLD),
    times(6, (i) => fill(circle(...polar(0, 0, 33, i * 60), 4.5), palette.steel)),
    solid(circle(0, 0, 17), GOLD, { shine: true }),
  ],
);

function ball() {
  const spike = (i) =>
    place(
      { rotate: i * 36 + 18 },
      solid(
        polygon(
          [
            [-19, -76],
            [0, -120],
            [19, -76],
          ],
          3,
        ),
        palette.steel,
        { inside: fill(box(-20, -125, 40, 23), palette.red), depth: 7 },
      ),
    );
  const stud = ([x, y]) => solid(circle(x, y, 12), palette.steel, { outline: 4 });
  const belt = [
    stroke('M-95 -4Q0 44 95 -4', palette.ink, 44),
    stroke('M-95 -4Q0 44 95 -4', palette.red, 34),
  ];
  return patch(
    [-135, -135, 135, 135],
    [
      times(10, spike),
      solid(circle(0, 0, 86), IRON, { ...BOLD, depth: 24, shine: true, inside: belt }),
      [
        [-54, 12],
        [0, 20],
        [54, 12],
      ].map(stud),
    ],
    1.2,
  );
}

function blade() {
  const teeth = times(12, (i) => [polar(0, 0, 80, i * 30), polar(0, 0, 108, i * 30 + 27)]).flat();
  const sheen = [0, 180].map((turn) =>
    fill(
      polygon([[0, 0], polar(0, 0, 130, turn), polar(0, 0, 130, turn + 35)]),
      palette.white,
      0.8,
    ),
  );
  return patch(
    [-120, -120, 120, 120],
    [
      solid(polygon(teeth), palette.steel, {
        outline: 6,
        depth: 0,
        inside: [
          sheen,
          stroke(circle(0, 0, 104), palette.red, 34),
          stroke(circle(0, 0, 58), '#8d9cb3', 5),
        ],
      }),
      solid(star(0, 0, 44, 30, 6, 6), palette.red, { depth: 0 }),
      solid(circle(0, 0, 14), GOLD, { depth: 0 }),
    ],
    1.2,
  );
}

// The jaws are 300 wide. Their teeth reach y = 0, from a gum on the side of `direction`.
const fangs = (direction, places) =>
  places.map((x) =>
    solid(
      polygon(
        [
          [x - 28, direction * 66],
          [x, -direction * 6],
          [x + 28, direction * 66],
        ],
        5,
      ),
      '#fffbee',
      { depth: 8, shade: '#e0c2b0' },
    ),
  );
const gum = (y) => solid(box(-146, y, 292, 36, 14), palette.red, BOLD);
const meander = (y) =>
  times(4, (i) => {
    const x = i * 68 - 126;
    return stroke(
      `M${x} ${y + 20}L${x} ${y - 20}L${x + 48} ${y - 20}L${x + 48} ${y + 20}L${x + 22} ${y + 20}L${x + 22} ${y}`,
      darken(GOLD, 0.35),
      8,
    );
  });

function upperJaw() {
  const half = [
    solid('M24 -206L118 -246C132 -180 60 -160 24 -206Z', '#fffbee', {
      depth: 0,
      inside: [fill(circle(70, -208, 24), palette.red), fill(circle(70, -208, 10), palette.ink)],
    }),
    solid(
      polygon(
        [
          [8, -226],
          [128, -282],
          [136, -250],
          [16, -200],
        ],
        8,
      ),
      JADE,
    ),
    solid(circle(108, -126, 20), JADE, { shine: true }),
  ];
  return patch(
    [-170, -400, 170, 20],
    [
      fangs(-1, [-116, -58, 0, 58, 116]),
      solid(box(-150, -380, 300, 310, 26), GOLD, { outline: 8, depth: 22, inside: meander(-330) }),
      mirrored(half),
      solid(
        polygon(
          [
            [-18, -200],
            [18, -200],
            [48, -112],
            [-48, -112],
          ],
          16,
        ),
        lighten(GOLD, 0.2),
      ),
      mirrored(fill(ellipse(20, -128, 10, 7), palette.ink)),
      gum(-88),
    ],
    1,
  );
}

const lowerJaw = patch(
  [-170, -20, 170, 220],
  [
    fangs(1, [-116, -58, 0, 58, 116]),
    solid(box(-150, 70, 300, 130, 26), GOLD, { outline: 8, depth: 22, inside: meander(138) }),
    gum(52),
  ],
  1,
);

const pillar = column(310, 120, [
  fill(box(-152, -1, 304, 122), palette.ink),
  solid(box(-143, 4, 286, 112, 10), '#d9952b', { outline: 0, depth: 14 }),
  [-85, 85].map((x) => stroke(box(x - 24, 38, 48, 44, 6), darken('#d9952b', 0.3), 7)),
  solid(star(0, 60, 34, 24, 4), JADE, { outline: 4 }),
]);

const shaft = column(44, 70, [
  fill(box(-19, -1, 38, 72), palette.ink),
  fill(box(-13, -1, 26, 72), darken(GOLD, 0.2)),
  fill(box(-13, -1, 16, 72), GOLD),
  fill(
    polygon([
      [-13, 26],
      [13, 10],
      [13, 34],
      [-13, 50],
    ]),
    palette.red,
  ),
]);

const spearHead = patch(
  [-50, -15, 50, 150],
  [
    solid(
      polygon(
        [
          [0, -4],
          [34, 88],
          [12, 80],
          [12, 112],
          [-12, 112],
          [-12, 80],
          [-34, 88],
        ],
        3,
      ),
      '#f4f8ff',
      {
        outline: 6,
        depth: 0,
        inside: [fill(box(0, -10, 40, 130), '#a9b8cf'), fill(box(-40, -10, 80, 44), palette.red)],
      },
    ),
    solid(box(-24, 104, 48, 24, 8), JADE),
  ],
  1,
);

const socket = patch(
  [-80, -60, 80, 50],
  [
    solid(
      polygon(
        [
          [-44, -30],
          [44, -30],
          [66, 40],
          [-66, 40],
        ],
        8,
      ),
      GOLD,
      BOLD,
    ),
    solid(box(-52, -48, 104, 26, 9), palette.red, { outline: 6 }),
    solid(star(0, 2, 17, 11, 4), JADE, { outline: 4 }),
  ],
);

// It hangs upside down from a twig that grows out of the origin, with one eye on the racer.
function roostingBat() {
  const fur = '#6b3fa8';
  const half = [
    solid(leaf([10, 82], [25, 118], 16), fur, { outline: 4 }),
    solid('M0 14C30 6 40 44 30 74L18 62L8 72L-4 56Z', darken(fur, 0.3), {
      outline: 4,
      light: lighten(fur, 0.3),
    }),
    stroke('M7 0L7 14', palette.ink, 6),
  ];
  const face = [
    fill(ellipse(10, 86, 8, 7), palette.yellow),
    fill(circle(9, 86, 4), palette.red),
    fill(
      polygon([
        [3, 76],
        [9, 76],
        [6, 66],
      ]),
      palette.white,
    ),
  ];
  return patch(
    [-10, -20, 100, 130],
    [
      stroke('M0 6Q30 -6 78 0', '#2a1c3d', 9),
      place(
        { x: 44 },
        mirrored(half),
        solid(circle(0, 82, 23), fur, { outline: 4 }),
        mirrored(face),
      ),
    ],
    1,
  );
}

export default {
  chain,
  pivot,
  ball: ball(),
  blade: blade(),
  jaw_upper: upperJaw(),
  jaw_lower: lowerJaw,
  jaw_pillar: pillar,
  spear_shaft: shaft,
  spear_head: spearHead,
  spear_socket: socket,
  roost_bat: roostingBat(),
  roost_creeper: column(72, 160, creeper),
  // Stretched so that its middle 100 by 100 covers the area.
  roost_haze: patch(
    [-90, -70, 90, 70],
    fill(
      ellipse(0, 0, 90, 70),
      radial([
        [0.4, '#e03a8c', 0.4],
        [1, '#e03a8c', 0],
      ]),
    ),
  ),
};
