// The card that floats in a level. The game tints the card and the question mark.
import { box, glow, lettering, palette, solid, sprite, stroke } from '../lib/index.mjs';

const PALE = '#f4f4f4';
const centred = (width, height, children, scale = 1.5) =>
  sprite(width, height, children, { origin: [width / 2, height / 2], scale });

export default {
  glow: centred(260, 260, glow(0, 0, 130, palette.cream, 0.75), 0.5),
  card: centred(130, 160, [
    solid(box(-54, -69, 108, 138, 20), PALE, { outline: 7, line: palette.ink, shade: '#c4c4c4' }),
    solid(box(-41, -56, 82, 108, 11), '#a8a8a8', { outline: 0, depth: 0 }),
    stroke(box(-41, -56, 82, 108, 11), palette.ink, 3, 0.45),
  ]),
  question_mark: centred(90, 120, lettering('?', 0, 32, 112, { outline: 7 })),
};
