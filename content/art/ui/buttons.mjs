// Buttons in every hue: a glossy face on a thick lip, which shrinks while the button is pressed.
import {
  box, circle, clipped, darken, ellipse, fill, glint, lighten, linear, outlineOf, palette, place,
  softShadow, sprite, stroke,
} from '../lib/index.mjs';

const HUES = {
  green: palette.green,
  gold: '#ffb21a',
  blue: palette.blue,
  red: palette.red,
  purple: palette.purple,
  wood: palette.wood,
  grey: '#a3a7ad',
};
const LIP = 13;
const PRESSED_LIP = 4;

/** `faceAt(drop)` is the face's shape, that far below its place at rest. */
function raised(faceAt, colour, lip, gloss) {
  const base = faceAt(LIP);
  const drop = LIP - lip;
  const face = faceAt(drop);
  const line = outlineOf(colour);
  return [
    softShadow(base, { y: 6, blur: 3 }),
    stroke(base, line, 10),
    stroke(face, line, 10),
    fill(base, darken(colour, 0.5)),
    fill(face, linear([lighten(colour, 0.22), colour, darken(colour, 0.1)])),
    clipped(face, stroke(face, lighten(colour, 0.55), 6, 0.55), place({ y: drop }, gloss)),
  ];
}

const oblong = (drop) => box(8, 6 + drop, 124, 84, 28);
const oblongGloss = [
  fill(box(17, 13, 106, 30, 18), palette.white, 0.2),
  glint(28, 23, 8, { opacity: 0.75 }),
];
const oblongButton = (colour, lip) =>
  sprite(140, 118, raised(oblong, colour, lip, oblongGloss), { slice: [44, 52, 44, 48] });

const round = (drop) => circle(70, 66 + drop, 58);
const roundGloss = [fill(ellipse(70, 38, 42, 23), palette.white, 0.2), glint(40, 32, 9, { rotate: -40 })];
const roundButton = (colour, lip) => sprite(140, 152, raised(round, colour, lip, roundGloss));

export default {
  ...Object.fromEntries(
    Object.entries(HUES).flatMap(([name, colour]) => [
      [`button_${name}`, oblongButton(colour, LIP)],
      [`button_${name}_pressed`, oblongButton(colour, PRESSED_LIP)],
      [`round_${name}`, roundButton(colour, LIP)],
      [`round_${name}_pressed`, roundButton(colour, PRESSED_LIP)],
    ]),
  ),
  // Two layers for a button whose colour is data.
  button_rim: sprite(140, 118, raised(oblong, '#ffffff', LIP), { slice: [44, 52, 44, 48] }),
  button_face: sprite(140, 118, fill(oblong(0), linear(['#ffffff', '#ececec'])), {
    slice: [44, 52, 44, 48],
  }),
};
