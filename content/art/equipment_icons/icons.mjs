// Each item by itself, for lists: "equipment_icons/AztecHelmet". Show them with their aspect kept.
import { items } from '../equipment/sets.mjs';
import { place } from '../lib/index.mjs';
import { piece } from '../racer/anatomy.mjs';

// Brings the items of every slot to about 180 pixels.
const ZOOM = { Helmet: 0.6, Glasses: 0.7, Necklace: 1.3, Belt: 1.05, Jacket: 0.9, Back: 0.65 };

export default Object.fromEntries(
  items.map(({ name, slot, drawing }) => [
    name,
    piece(place({ scale: ZOOM[slot] }, drawing), 180, 1),
  ]),
);
