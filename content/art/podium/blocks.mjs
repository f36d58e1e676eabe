// The podium after an online race: a block for each finishing place, tallest for the winner, each
// with its medal, on which the game writes the place. A block's top edge is at its origin.
import { box, circle, darken, ellipse, fill, lighten, palette, solid, sprite, stroke } from '../lib/index.mjs';

const WIDTH = 300;
// The medal's centre below the top edge: the name plate goes under it, so both show.
const MEDAL_DEPTH = 50;
const PLACES = [
  { height: 320, stone: '#d9a441', medal: '#ffd54a' },
  { height: 260, stone: '#9aa5b8', medal: '#e4ebf5' },
  { height: 210, stone: '#b0714a', medal: '#f0a36b' },
  { height: 170, stone: '#7d6a5a', medal: '#c9b59f' },
];

const block = ({ height, stone, medal }) =>
  sprite(
    WIDTH + 40,
    height + 50,
    [
      fill(ellipse(0, height + 10, WIDTH / 2 + 10, 18), palette.ink, 0.22),
      solid(box(-WIDTH / 2, 0, WIDTH, height, 22), stone, {
        outline: 7,
        depth: 18,
        inside: [
          fill(box(-WIDTH / 2, 0, WIDTH, 26, 12), lighten(stone, 0.35)),
          stroke(`M${-WIDTH / 2 + 26} ${height - 30}H${WIDTH / 2 - 26}`, darken(stone, 0.25), 6),
        ],
      }),
      solid(circle(0, MEDAL_DEPTH, 36), medal, {
        outline: 6,
        depth: 6,
        inside: [stroke(circle(0, MEDAL_DEPTH, 28), darken(medal, 0.2), 4)],
      }),
    ],
    { origin: [WIDTH / 2 + 20, 20] },
  );

export default Object.fromEntries(PLACES.map((place, index) => [`place${index + 1}`, block(place)]));
