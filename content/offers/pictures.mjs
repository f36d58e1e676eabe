// The content server's pictures of the offers: "NAME" for the offer's popup and "NAMEIcon" for its
// icon on the main menu, named after the offer's product type. Each shows what the offer gives.
import equipment from '../art/equipment_icons/icons.mjs';
import packs from '../art/catalogue/packs.mjs';
import icons from '../art/ui/icons.mjs';
import {
  circle,
  darken,
  ellipse,
  fill,
  glint,
  lighten,
  palette,
  radial,
  solid,
  sprite,
  star,
  times,
  tube,
} from '../art/lib/index.mjs';

const PICTURE = 440;
const ICON = 160;

// A finished drawing of the game, fitted into the square of `size` centred on (x, y).
function embedded(document, x, y, size, rotate = 0) {
  const [, width, height] = document.match(/<svg\b[^>]*\swidth="([\d.]+)"[^>]*\sheight="([\d.]+)"/);
  const viewBox = document.match(/<svg\b[^>]*\sviewBox="([^"]*)"/)[1];
  const fit = size / Math.max(Number(width), Number(height));
  const [w, h] = [width * fit, height * fit];
  const root = `<svg x="${x - w / 2}" y="${y - h / 2}" width="${w}" height="${h}" viewBox="${viewBox}">`;
  const inner = document.replace(/^<svg\b[^>]*>/, root);
  return rotate ? `<g transform="rotate(${rotate} ${x} ${y})">${inner}</g>` : inner;
}

const NO_ADS = [tube(circle(80, 80, 66), palette.red, 18), tube('M33 127L127 33', palette.red, 18)];
const noAds = sprite(160, 160, [embedded(icons.icon_video, 80, 80, 118), NO_ADS]);

const money = ['icon_banana', 'icon_crystal'];
// An item's drawing leaves room for the largest of its slot: it fills about half of it.
const ITEM_ZOOM = 1.6;
const outfit = (set) =>
  [`${set}Helmet`, `${set}Jacket`, `${set}Back`].map((name) => [equipment[name], ITEM_ZOOM]);

// What each offer shows, the main thing first, and the colour of its badge.
const OFFERS = {
  RemoveAds: { colour: palette.red, things: [noAds] },
  StartersPack: { colour: palette.green, things: [icons.icon_crystal, ...[money[0], 'icon_energy'].map((n) => icons[n])] },
  SpecialOffer1: { colour: palette.blue, things: [packs.pack_Gorilla, ...money.map((n) => icons[n])] },
  SpecialOffer2: { colour: palette.teal, things: [icons.icon_experience, icons.icon_ticket, ...money.map((n) => icons[n])] },
  SpecialOffer3: { colour: palette.purple, things: [packs.pack_Dragon, ...money.map((n) => icons[n])] },
  AngelsOfHell: { colour: palette.coal, things: outfit('Biker') },
  RocknRoll: { colour: palette.pink, things: outfit('Velvo') },
  WarriorOfSparta: { colour: palette.orange, things: outfit('Sparta') },
  KingsTreasure: { colour: palette.gold, things: [...outfit('King'), icons.icon_banana] },
  EnergyPack: { colour: palette.sky, things: times(3, () => icons.icon_energy) },
};

// Where the things of a picture stand, by how many there are: x, y, size and a tilt.
const LAYOUTS = {
  1: [[220, 210, 320, 0]],
  3: [[220, 190, 270, 0], [110, 310, 170, -14], [330, 310, 170, 14]],
  4: [[220, 170, 250, 0], [100, 290, 150, -14], [340, 290, 150, 14], [220, 340, 150, 0]],
};

// A thing is a drawing, or a drawing with the zoom that makes it fill its place.
function drawn(thing, x, y, size, rotate) {
  const [document, zoom] = Array.isArray(thing) ? thing : [thing, 1];
  return embedded(document, x, y, size * zoom, rotate);
}

function picture({ colour, things }) {
  const places = LAYOUTS[things.length];
  // The main thing is drawn last, over the others.
  const order = things.map((thing, index) => [thing, places[index]]).reverse();
  return sprite(PICTURE, PICTURE, [
    fill(ellipse(220, 392, 170, 26), palette.ink, 0.3),
    fill(circle(220, 220, 200), radial([lighten(colour, 0.75), colour], [0.5, 0.5, 0.5]), 0.35),
    order.map(([thing, [x, y, size, rotate]]) => drawn(thing, x, y, size, rotate)),
    times(4, (i) =>
      solid(star(...[[70, 80], [370, 70], [50, 200], [395, 190]][i], 20 - (i % 2) * 6, 8, 4, 2), palette.yellow, { outline: 4 }),
    ),
  ], { scale: 1 });
}

function icon({ colour, things }) {
  return sprite(ICON, ICON, [
    fill(ellipse(80, 150, 56, 9), palette.ink, 0.3),
    solid(circle(80, 78, 70), colour, { outline: 7, depth: 8 }),
    fill(circle(80, 78, 56), radial([lighten(colour, 0.6), colour], [0.4, 0.35, 0.7])),
    drawn(things[0], 80, 80, 104),
    glint(46, 40, 12),
  ], { scale: 1 });
}

export default Object.fromEntries(
  Object.entries(OFFERS).flatMap(([name, offer]) => [
    [name, picture(offer)],
    [`${name}Icon`, icon(offer)],
  ]),
);
