// Each item as an attachment of the racer's skeleton: "equipment/Helmet/AztecHelmet".
import { piece } from '../racer/anatomy.mjs';
import { ghostItems, items } from './sets.mjs';

const REACH = 280;
const TEXELS_PER_UNIT = 1.25;

export default Object.fromEntries(
  [...items, ...ghostItems].map(({ name, slot, drawing }) => [
    `${slot}/${name}`,
    piece(drawing, REACH, TEXELS_PER_UNIT),
  ]),
);
