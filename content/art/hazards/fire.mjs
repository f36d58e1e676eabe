// Standing fires, and the jets with their nozzles.
import {
  blob,
  box,
  circle,
  ellipse,
  fill,
  glow,
  polygon,
  radial,
  solid,
  stroke,
  times,
} from '../lib/index.mjs';
import { frames, patch } from '../scenery/canvas.mjs';
import { FIRE, stream, tongue } from '../scenery/life.mjs';

const LINE = '#6e0f14';

// Tongues [x, width, height] in every tone of fire, inside one outline.
function blaze(tongues, y, time) {
  const layer = (depth) =>
    tongues.map(([x, width, height]) =>
      tongue(
        x * (1 - depth * 0.17),
        y,
        width * (1 - depth * 0.19),
        height * (1 - depth * 0.21),
        time,
      ),
    );
  return [
    layer(0).map((shape) => stroke(shape, LINE, 10)),
    FIRE.map((tone, depth) => layer(depth).map((shape) => fill(shape, tone))),
  ];
}

// It fills a box of 200 by 250.
function fire(time) {
  const sparks = stream('sparks', 6, time, (age, random) =>
    fill(circle(random.range(-85, 85), -190 - age * 120, 8 * (1 - age)), FIRE[2]),
  );
  const coal = (i) =>
    solid(blob(i * 44 - 88, -2, 27, 19, { seed: i }), '#4a2a33', { light: FIRE[1], depth: 10 });
  return patch(
    [-170, -330, 170, 40],
    [
      glow(0, -130, 170, FIRE[1], 0.55),
      blaze(
        [
          [-62, 96, 215],
          [64, 92, 230],
          [0, 140, 285],
        ],
        -8,
        time,
      ),
      sparks,
      times(5, coal),
    ],
    0.7,
  );
}

// The head of a jet fills the deadly box of 60 by 116 around its origin.
const burst = (time) =>
  patch(
    [-80, -110, 80, 80],
    [
      glow(0, -5, 80, FIRE[1], 0.6),
      blaze(
        [
          [-18, 42, 105],
          [18, 42, 112],
          [0, 66, 140],
        ],
        56,
        time,
      ),
    ],
    1.4,
  );

// It reaches from the origin up to 100, and is stretched to follow the head.
const trail = patch(
  [-30, -100, 30, 0],
  [0, 1, 2, 3].map((depth) => {
    const half = 25 - depth * 6;
    return fill(
      polygon([
        [-half * 0.4, 0],
        [-half, -100],
        [half, -100],
        [half * 0.4, 0],
      ]),
      FIRE[depth],
      0.75,
    );
  }),
);

const nozzle = patch(
  [-70, -45, 70, 70],
  [
    solid(
      polygon(
        [
          [-30, -18],
          [30, -18],
          [56, 62],
          [-56, 62],
        ],
        8,
      ),
      '#4d4257',
      { outline: 4 },
    ),
    [-18, 0, 18].map((x) => stroke(`M${x} 0L${x * 1.35} 26`, FIRE[1], 5)),
    solid(box(-39, -27, 78, 20, 8), '#d9452b', { outline: 4 }),
  ],
  1.6,
);

const pilot = patch(
  [-60, -100, 60, 20],
  [
    fill(
      ellipse(0, -40, 60, 60),
      radial([
        [0, FIRE[2], 0.7],
        [1, FIRE[1], 0],
      ]),
    ),
    blaze([[0, 30, 30]], -22, 0.2),
  ],
  1.4,
);

export default { ...frames('fire', 10, fire), ...frames('burst', 3, burst), trail, nozzle, pilot };
