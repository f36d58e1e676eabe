// The pictures of the popups that tell of trouble, or of the campaign's end.
import {
  box, circle, darken, ellipse, fill, outlined, palette, place, solid, sprite, stockIcon, stroke, tube,
} from '../lib/index.mjs';
import { faceWith } from '../racer/portrait.mjs';

const FUR = '#ff9a2e';
const face = (...children) => sprite(440, 440, children, { origin: [220, 250] });

const hardHat = [
  solid('M-104 -76C-104 -190 104 -190 104 -76Z', palette.yellow, { shine: true, inside: fill(box(-16, -180, 32, 110, 8), darken(palette.yellow, 0.15)) }),
  solid(box(-128, -88, 256, 28, 14), palette.gold, { depth: 6 }),
];

/** An arm that turns about its shoulder, reaching to one side (-1 or 1) with a tool. */
const arm = (side, tool) =>
  sprite(
    480,
    340,
    [
      tube(`M0 0Q${side * 70} 0 ${side * 92} -70`, FUR, 34),
      place({ x: side * 98, y: -140, rotate: side * 8 }, place({ rotate: -side * 45 }, stockIcon(tool, 0, 0, 170))),
      solid(circle(side * 92, -78, 27), palette.cream),
    ],
    { origin: [240, 290], trim: true },
  );

// Under the worker's face, so that the arms have shoulders to turn about.
const torso = sprite(
  260,
  190,
  [
    solid('M-88 0C-124 60 -120 150 0 172C120 150 124 60 88 0Z', FUR, {
      inside: fill(ellipse(0, 104, 56, 58), palette.cream),
    }),
  ],
  { origin: [130, 10], trim: true },
);

const waves = ['M16 50Q64 8 112 50', 'M36 72Q64 48 92 72'].map((path) => stroke(path, palette.white, 15));

export default {
  face_sad: face(place({ y: -36 }, faceWith({ lid: 'sad', mouth: 'frown', frown: -18 }))),
  face_proud: face(faceWith({ gaze: 'starry', mouth: 'laugh' }), stockIcon('crown', 0, -160, 150)),
  face_worker: face(faceWith({ mouth: 'smirk' }), hardHat),
  body_worker: torso,
  arm_hammer: arm(-1, 'hammer'),
  arm_wrench: arm(1, 'wrench'),
  no_signal: sprite(128, 128, [outlined(6, [waves, fill(circle(64, 98, 12), palette.white)]), tube('M26 18L102 110', palette.red, 11)], { scale: 1.5 }),
};
