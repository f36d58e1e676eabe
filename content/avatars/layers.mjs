// The layers of a player's picture: "heads/H" for the helmet H, then "glasses/G", then "helmets/H".
// The picture shows the head alone, so the necklace and the jacket make no difference to it.
import { items } from '../art/equipment/sets.mjs';
import { box, fill, place, radial, sprite } from '../art/lib/index.mjs';
import { FACE_AT } from '../art/racer/anatomy.mjs';
import { ears, hair, headWith } from '../art/racer/portrait.mjs';

const SIZE = 128;
const FRAMING = { x: 64, y: 80, scale: 0.37 };

// As the game dresses its skeletons.
const helmetsOf = (sets) => sets.split(' ').map((set) => `${set}Helmet`);
const SHOWS_HAIR = ['None', ...helmetsOf('Angel Astronaut Gentleman Tennis Basketball')];
const HIDES_EARS = helmetsOf(
  'Astronaut Aztec Fireman Maid Nurse Mexican Pharaoh Samurai Soldier Sparta Woodsman Knight ' +
    'Shogun Wizard',
);

const BACKDROPS = ['#3fa9f5', '#22bfae', '#9a6be8', '#62c432', '#ff7fae'];

const layer = (drawing, backdrop) => sprite(SIZE, SIZE, [backdrop, place(FRAMING, drawing)]);
const choicesFor = (slot) => [{ name: 'None' }, ...items.filter((item) => item.slot === slot)];

function headUnder({ name }, index) {
  const paint = radial(['#ffffff', BACKDROPS[index % BACKDROPS.length]], [0.5, 0.6, 0.6]);
  const head = [!HIDES_EARS.includes(name) && ears, SHOWS_HAIR.includes(name) && hair, headWith()];
  return layer(head, fill(box(0, 0, SIZE, SIZE), paint));
}

export default Object.fromEntries([
  ...choicesFor('Helmet').map((item, index) => [`heads/${item.name}`, headUnder(item, index)]),
  ...choicesFor('Glasses').map((item) => [
    `glasses/${item.name}`,
    layer(place(FACE_AT, item.drawing)),
  ]),
  ...choicesFor('Helmet').map((item) => [`helmets/${item.name}`, layer(item.drawing)]),
]);
