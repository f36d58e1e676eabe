// The racer's colours and measures, shared by its parts, its portraits and all that it wears.
// content/skeletons/racer.skeleton places its bones by the same measures.
import { ellipse, sprite } from '../lib/index.mjs';

export const FUR = '#ff9a2e';
export const FUR_DARK = '#c4521c';
export const FUR_SHADE = '#ee7420';
export const CREAM = '#fff0d0';
export const CREAM_SHADE = '#fbd5a4';
export const BLUSH = '#ff8f8a';
export const INK = '#40201c';
export const LINE = 7;

/** Around the head's centre. */
export const HEAD =
  'M0 -106C78 -106 126 -60 130 6C133 72 78 104 0 104C-78 104 -133 72 -130 6C-126 -60 -78 -106 0 -106Z';
/** Around the body's centre. */
export const TORSO =
  'M0 -88C44 -88 70 -48 79 2C87 54 52 80 0 80C-52 80 -87 54 -79 2C-70 -48 -44 -88 0 -88Z';
export const BELLY = ellipse(9, 16, 47, 52);

/** From the head's centre: the point between the eyes, and the roots of the hair and an ear. */
export const FACE_AT = { x: 11, y: 2 };
export const HAIR_AT = { x: 4, y: -96 };
export const EAR_AT = { x: 96, y: -52 };
/** From the body's centre. */
export const HEAD_AT = { x: 0, y: -160 };
export const SHOULDER_AT = { x: 66, y: -36 };
/** From the point between the eyes to the middle of one. */
export const EYE_X = 50;

// One and a half texels a unit keep the mascot sharp up to 600 pixels high.
const TEXELS_PER_UNIT = 1.5;

/** A sprite for the skeleton: its pivot is the drawing's origin. */
export const piece = (drawing, reach = 260, scale = TEXELS_PER_UNIT) =>
  sprite(reach * 2, reach * 2, drawing, { origin: [reach, reach], scale, trim: true });
