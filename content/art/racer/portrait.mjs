// Still pictures of the racer, put together from the parts that the skeleton moves.
import { join, mirrored, place } from '../lib/index.mjs';
import { EAR_AT, FACE_AT, HAIR_AT } from './anatomy.mjs';
import * as body from './body.mjs';
import { marks, signs } from './effects.mjs';
import { BROW_AT, brow, eyes, lids, mouths, pupils } from './face.mjs';

/** These three lie around the head's centre. */
export const ears = mirrored(place(EAR_AT, body.ear));
export const hair = place(HAIR_AT, body.hair);

/** `frown` turns the brows, in degrees: down towards the nose when positive. */
export function headWith({ gaze = 'round', lid, mouth = 'grin', mark, frown = -6 } = {}) {
  return join(
    body.head,
    place(
      FACE_AT,
      body.mask,
      eyes,
      pupils[gaze],
      lids[lid],
      mirrored(place({ ...BROW_AT, rotate: -frown }, brow)),
      mouths[mouth],
      body.nose,
      marks[mark],
    ),
  );
}

export const faceWith = (expression = {}) =>
  join(
    ears,
    hair,
    headWith(expression),
    place({ x: 128, y: 70, scale: 1.15 }, signs[expression.sign]),
  );
