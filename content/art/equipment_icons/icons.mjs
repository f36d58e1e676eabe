// Each item by itself, for lists: "equipment_icons/AztecHelmet". Show them with their aspect kept.
import { cloth } from '../equipment/materials.mjs';
import { items } from '../equipment/sets.mjs';
import { ellipse, place } from '../lib/index.mjs';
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

export default Object.fromEntries(items.map((item) => [item.name, icon(item)]));
