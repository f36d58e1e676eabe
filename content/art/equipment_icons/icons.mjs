// Each item by itself, for lists: "equipment_icons/AztecHelmet", and "equipment_icons/None" for
// none. Show them with their aspect kept.
import { cloth } from '../equipment/materials.mjs';
import { items } from '../equipment/sets.mjs';
import { circle, ellipse, palette, place, tube } from '../lib/index.mjs';
import { CREAM, piece } from '../racer/anatomy.mjs';
import { lids } from '../racer/face.mjs';

// Brings the items of every slot to about 180 pixels.
const ZOOM = { Helmet: 0.6, Glasses: 0.7, Necklace: 1.3, Belt: 1.05, Jacket: 0.9, Back: 0.65 };

// Without the racer in them, a jacket needs a hole for the neck, and face paint a face.
const NECK_HOLE = cloth(ellipse(0, -78, 40, 14), '#5a3d4a');
const BLANK_FACE = [cloth(ellipse(0, 0, 120, 102), CREAM), lids.closed];
const FACE_PAINTS = ['ApacheGlasses', 'PandominGlasses'];

function icon({ name, slot, drawing }) {
  const whole = [FACE_PAINTS.includes(name) && BLANK_FACE, drawing, slot === 'Jacket' && NECK_HOLE];
  return piece(place({ scale: ZOOM[slot] }, whole), 180, 1);
}

// The entry that takes a slot's item off: a "no" sign in the size of the items.
const NONE = [tube(circle(0, 0, 62), palette.red, 20), tube('M-44 44L44 -44', palette.red, 20)];

export default {
  ...Object.fromEntries(items.map((item) => [item.name, icon(item)])),
  None: piece(NONE, 180, 1),
};
