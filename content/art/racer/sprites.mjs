// The sprites of the racer's skeleton, and a picture of each emotion that it can show.
import { place, sprite } from '../lib/index.mjs';
import { piece } from './anatomy.mjs';
import * as body from './body.mjs';
import { auras, marks, signs } from './effects.mjs';
import { brow, eyes, lids, mouths, pupils } from './face.mjs';
import { faceWith } from './portrait.mjs';

const EMOTIONS = {
  Bored: { lid: 'half', mouth: 'flat', frown: 0 },
  Confused: { gaze: 'dizzy', mouth: 'wavy', frown: -16, sign: 'question' },
  Crying: { lid: 'closed', mouth: 'wail', frown: -24, mark: 'tears' },
  Dance: { lid: 'happy', mouth: 'grin', sign: 'note' },
  Determined: { lid: 'angry', mouth: 'smirk', frown: 18, sign: 'sparkle' },
  Frightened: { gaze: 'small', mouth: 'wail', frown: -24, sign: 'sweat' },
  Hello: { mouth: 'grin' },
  KissFace: { lid: 'wink', mouth: 'kiss', mark: 'flush', sign: 'heart' },
  Laugh: { lid: 'squeezed', mouth: 'laugh' },
  Mad: { lid: 'angry', mouth: 'grit', frown: 26, mark: 'flush', sign: 'anger' },
  Scary: { gaze: 'small', lid: 'angry', mouth: 'roar', frown: 24 },
  TongueOut: { lid: 'wink', mouth: 'tongue' },
};

const folder = (name, drawings, toSprite = piece) =>
  Object.entries(drawings).map(([key, drawing]) => [`${name}/${key}`, toSprite(drawing)]);

const emotion = (expression) =>
  sprite(400, 400, place({ x: 200, y: 230 }, faceWith(expression)), { scale: 0.5 });

export default Object.fromEntries([
  ...folder('body', { ...body, eyes, brow }),
  ...folder('pupils', pupils),
  ...folder('lids', lids),
  ...folder('mouths', mouths),
  ...folder('marks', marks),
  ...folder('signs', signs),
  ...folder('auras', auras, (drawing) => piece(drawing, 280, 0.75)),
  ...folder('emotions', EMOTIONS, emotion),
]);
