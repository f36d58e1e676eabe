// Zuvu, the little tree frog who shows new players the way, and the arrow that points at what to
// tap. Zuvu faces right, with the feet at (0, 0); each arm has its shoulder at (0, 0).
import {
  circle,
  ellipse,
  fill,
  glint,
  lighten,
  palette,
  place,
  solid,
  sprite,
  stroke,
  tube,
} from '../lib/index.mjs';

const SKIN = '#3fbf5a';
const BELLY = '#d8f27a';

const feet = [-44, 40].map((x) =>
  solid(ellipse(x, -14, 38, 16), lighten(SKIN, 0.15), { depth: 4, outline: 5 }),
);
const trunk = 'M-92 -92C-96 -150 -54 -188 0 -188C54 -188 96 -150 92 -92C88 -40 50 -22 0 -22C-50 -22 -88 -40 -92 -92Z';
const head =
  'M-118 -232C-124 -300 -70 -346 0 -346C70 -346 124 -300 118 -232C112 -186 62 -168 0 -168C-62 -168 -112 -186 -118 -232Z';
const eye = (x) => [
  solid(circle(x, -330, 46), SKIN, { depth: 6 }),
  solid(circle(x + 4, -334, 32), palette.white, { outline: 4, line: palette.ink, depth: 0 }),
  fill(circle(x + 10, -332, 16), palette.ink),
  fill(circle(x + 15, -338, 6), palette.white),
];
const mouth = [
  solid('M-40 -222Q14 -170 72 -226Q64 -196 16 -188Q-24 -190 -40 -222Z', palette.red, {
    outline: 4,
    line: palette.ink,
    depth: 3,
  }),
  fill(ellipse(18, -196, 18, 8), palette.pink),
];
const cheeks = [fill(ellipse(-70, -220, 20, 12), palette.pink, 0.6), fill(ellipse(96, -226, 14, 10), palette.pink, 0.6)];
const leafHat = [
  tube('M-10 -376Q-4 -400 6 -410', palette.bark, 7, { outline: 4 }),
  solid('M6 -410C40 -450 96 -446 118 -416C86 -392 38 -390 6 -410Z', palette.lime, {
    inside: stroke('M10 -410Q60 -420 110 -416', palette.jungle, 4, 0.7),
    depth: 5,
  }),
];

const body = [
  feet,
  solid(trunk, SKIN, { inside: fill(ellipse(8, -96, 58, 64), BELLY) }),
  solid(head, SKIN, { inside: [fill(circle(-70, -280, 9), palette.jungle, 0.5), fill(circle(-46, -300, 6), palette.jungle, 0.5)] }),
  eye(-52),
  eye(52),
  mouth,
  cheeks,
  leafHat,
  glint(-66, -300, 18),
];

const arm = [
  tube('M0 0Q34 -10 62 -44', SKIN, 20, { outline: 5 }),
  solid(circle(68, -52, 17), lighten(SKIN, 0.2), { depth: 3, outline: 5 }),
];

const arrow = [
  solid('M-34 -150L34 -150L34 -62L76 -62L0 0L-76 -62L-34 -62Z', palette.gold, {
    outline: 7,
    line: palette.ink,
    depth: 10,
    shine: true,
  }),
];

// Points from the bubble's left edge down to the speaker.
const notch = [
  solid('M0 -60L40 -40L40 -10Z', palette.cream, { outline: 5, line: palette.bark, depth: 0 }),
];

// Where to hold a finger: a fingertip pressing into a ring.
const thumb = [
  solid(circle(0, 0, 70), palette.white, { outline: 8, line: palette.ink, depth: 6 }),
  solid(ellipse(0, 6, 34, 44), '#ffc8a0', { outline: 6, line: palette.bark, depth: 6 }),
  fill(ellipse(0, -16, 20, 14), '#ffe6d8'),
];

export default {
  thumb: sprite(170, 170, thumb, { origin: [85, 85], scale: 1 }),
  bubble_notch: sprite(70, 70, notch, { origin: [10, 66], scale: 1 }),
  zuvu_body: sprite(300, 480, body, { origin: [150, 466], scale: 1 }),
  zuvu_arm: sprite(120, 110, arm, { origin: [18, 86], scale: 1 }),
  arrow: sprite(180, 176, arrow, { origin: [90, 166], scale: 1 }),
};
