// The power-ups' medallions, named after their kinds.
import {
  box,
  circle,
  clipped,
  fill,
  glow,
  lettering,
  palette,
  place,
  polygon,
  softShadow,
  solid,
  sprite,
  stockIcon,
  times,
  tube,
} from '../lib/index.mjs';
import { wholeBird } from './bird.mjs';

const SIZE = 220;

function medallion(colour, picture, badge) {
  const rim = circle(0, 0, 92);
  const face = circle(0, 0, 77);
  return sprite(
    SIZE,
    SIZE,
    [
      softShadow(rim),
      solid(rim, palette.gold, { depth: 8 }),
      solid(face, colour, { outline: 3, depth: 0, inside: glow(0, -10, 84, palette.white, 0.6) }),
      clipped(face, picture),
      place({ x: 60, y: 60 }, badge),
    ],
    { origin: [SIZE / 2, SIZE / 2], scale: 2 },
  );
}

const stopBadge = [
  solid(circle(0, 0, 33), palette.red, { depth: 6 }),
  fill(box(-21, -7, 42, 14, 5), palette.white),
];

const pendulum = place(
  { y: -78, rotate: 14 },
  tube('M0 0L0 80', palette.sand, 9, { outline: 4 }),
  solid('M-52 72Q0 92 52 72Q44 128 0 130Q-44 128 -52 72Z', palette.steel, { shine: true }),
  solid(circle(0, 84, 12), palette.bark, { outline: 4 }),
);

const chin = [
  times(4, (i) => {
    const x = -39 + i * 26;
    const tooth = polygon(
      [
        [x - 12, -36],
        [x + 12, -36],
        [x, -7],
      ],
      3,
    );
    return solid(tooth, palette.white, { outline: 4, depth: 4 });
  }),
  solid(box(-58, -60, 116, 28, 12), palette.gold),
];

export default {
  TutanBird: medallion(palette.sky, place({ x: -36, y: 68, scale: 0.58 }, wholeBird)),
  ExtraTime: medallion(
    palette.green,
    stockIcon('stopwatch', 0, -2, 126),
    lettering('+5', -4, 24, 76, { paint: palette.yellow }),
  ),
  StopFire: medallion(palette.navy, stockIcon('fire', 0, -2, 120), stopBadge),
  StopSwing: medallion(palette.teal, pendulum, stopBadge),
  NoBats: medallion(palette.purple, stockIcon('bat', 0, -4, 134), stopBadge),
  StopJaw: medallion(palette.jungle, [chin, place({ scale: [1, -1] }, chin)], stopBadge),
};
