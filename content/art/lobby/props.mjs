// The lobby's campfire: a stone pedestal whose bowl holds the fire, the stumps that the racers
// stand on, and the empty place that invites a friend.
import {
  blob,
  box,
  circle,
  darken,
  element,
  ellipse,
  fill,
  glow,
  lighten,
  outlined,
  palette,
  polygon,
  solid,
  sprite,
  stroke,
  times,
} from '../lib/index.mjs';

const STONE = '#8d95a8';
const MOSS = '#4c9f36';

// The column, with its bowl at the origin; it reaches down 420 into the ground.
const pedestal = sprite(
  360,
  480,
  [
    fill(ellipse(0, 420, 150, 26), palette.ink, 0.25),
    solid(
      polygon(
        [
          [-92, 30],
          [92, 30],
          [110, 410],
          [-110, 410],
        ],
        14,
      ),
      STONE,
      {
        outline: 7,
        depth: 20,
        inside: [
          stroke('M-70 140L70 150M-84 270L80 262', darken(STONE, 0.3), 6),
          times(5, (i) => fill(blob(-60 + i * 30, 380 - (i % 2) * 30, 24, 14, { seed: i }), MOSS)),
        ],
      },
    ),
    solid(box(-140, -14, 280, 56, 22), lighten(STONE, 0.2), { outline: 7, depth: 10 }),
    solid(ellipse(0, -10, 120, 30), '#4a2a33', { outline: 6 }),
    times(5, (i) => solid(blob(-64 + i * 32, -12, 22, 14, { seed: i + 3 }), '#3a2330')),
  ],
  { origin: [180, 44] },
);

// The glow that the fire casts on the stone.
const fireglow = sprite(400, 400, [glow(0, 0, 190, '#ffb347', 0.6)], { origin: [200, 200] });

// A stump to stand on, its top at the origin.
const stand = sprite(
  300,
  140,
  [
    fill(ellipse(0, 96, 140, 22), palette.ink, 0.22),
    solid(
      'M-100 0L-104 60C-110 80 -126 88 -138 96C-90 110 -60 100 -40 106C0 114 40 114 70 106C100 100 120 108 138 96C126 88 110 80 104 60L100 0Z',
      '#96592f',
      { outline: 6, depth: 14 },
    ),
    solid(ellipse(0, 0, 100, 28), '#f0c47e', {
      outline: 6,
      depth: 6,
      inside: [0.66, 0.33].map((ring) => stroke(ellipse(0, 0, 100 * ring, 28 * ring), palette.wood, 4)),
    }),
  ],
  { origin: [150, 34] },
);

// An empty place, with a plus: a friend may be asked to stand here.
const invite = sprite(
  220,
  220,
  [
    fill(circle(0, 0, 96), palette.white, 0.35),
    element('path', {
      d: circle(0, 0, 96),
      fill: 'none',
      stroke: palette.white,
      strokeWidth: 10,
      strokeDasharray: '26 18',
      strokeLinecap: 'round',
    }),
    outlined(7, fill('M-14 -52h28v38h38v28h-38v38h-28v-38h-38v-28h38Z', palette.white)),
  ],
  { origin: [110, 110] },
);

export default { pedestal, fireglow, stand, invite };
