// The wardrobe: what each set has for each slot.
import { box, ellipse, fill, mirrored, palette, star, stroke } from '../lib/index.mjs';
import * as back from './backs.mjs';
import { belts, jackets, necklaces } from './garments.mjs';
import * as eyes from './glasses.mjs';
import * as hat from './helmets.mjs';
import { emblems, patterns } from './materials.mjs';

const { white, cream, sand, wood, bark, stone, slate, coal, steel, gold, yellow, orange, red } =
  palette;
const { pink, purple, navy, blue, sky, teal, jungle, green, lime } = palette;
const { lenses } = eyes;
const { badge, bolt, bow, coin, cross, digit, fang, gear, gem, moon, plate, stock, sun } = emblems;
const { hoops, plaid, scales, scatter, stripes, zigzag } = patterns;
const [olive, khaki, wine, bronze] = ['#6d7f3a', '#b7a56a', '#a3264a', '#d9923a'];
const [plum, midnight, denim, moss] = ['#6a2f9c', '#2c2850', '#4a78b8', '#8fc46a'];

const camouflage = scatter((i) =>
  fill(ellipse(0, 0, 15 + (i % 3) * 4, 10), i % 2 ? khaki : '#44552b'),
);
const starry = scatter(() => fill(star(0, 0, 10, 4.5), yellow));
const dotted = (colour) => scatter(() => fill(ellipse(0, 0, 4, 4), colour), 22);
const reflective = (colour) => [
  stroke('M-99 14L99 14', colour, 16),
  mirrored(stroke('M38 -80L38 14', colour, 13)),
];
const woven = (y) => [zigzag(red, y), zigzag(jungle, y - 18)];

export const sets = {
  Aztec: {
    Helmet: hat.plumedCrown([teal, green, red], gold),
    Glasses: eyes.mask('winged', teal, zigzag(gold, -44)),
    Necklace: necklaces.collar(gold, teal, gem(red)),
    Belt: belts.loincloth(gold, teal, sun(), zigzag(red, 88)),
    Jacket: jackets.poncho(red, gold, zigzag(gold, 4), zigzag(teal, 28)),
    Back: back.shield('round', teal, gold, sun()),
  },
  Apache: {
    Helmet: hat.featherBand(red, red, zigzag(cream, -88)),
    Glasses: eyes.facePaint(red, white),
    Necklace: necklaces.beads([teal, cream, red], stock('feather')),
    Belt: belts.loincloth(bark, sand, gem(teal), zigzag(teal, 86)),
    Jacket: jackets.vest(sand, null, zigzag(teal, 0), zigzag(red, 20)),
    Back: back.quiver(wood, red),
  },
  Astronaut: {
    Helmet: hat.spaceBubble(),
    Belt: belts.pouches(stone, white, coin(sky)),
    Jacket: jackets.shirt(white, stock('rocket'), stroke('M-99 62L99 62', orange, 12)),
    Back: back.tanks(white, orange, orange),
  },
  Biker: {
    Helmet: hat.bandana(coal, stock('fire'), dotted(stone)),
    Glasses: eyes.spectacles(lenses.sharp, coal, midnight, 0.92),
    Necklace: necklaces.beads([steel], stock('skull')),
    Belt: belts.studded(coal, steel, stock('fire')),
    Jacket: jackets.suit(coal, slate, red, mirrored(stroke('M44 24L62 14', steel, 4))),
    Back: back.tyre(red),
  },
  Comandante: {
    Helmet: hat.beret(coal, emblems.star(red)),
    Necklace: necklaces.kerchief(red),
    Belt: belts.strap(bark, emblems.star(red)),
    Jacket: jackets.uniform(olive, khaki, red, emblems.star(red)),
    Back: back.banner(red, emblems.star()),
  },
  Cowboy: {
    Helmet: hat.rancher(wood, bark),
    Glasses: eyes.spectacles(lenses.drop, bronze, orange, 0.45, 4),
    Necklace: necklaces.kerchief(blue, dotted(white)),
    Belt: belts.cartridges(bark, gold, badge()),
    Jacket: jackets.vest(
      white,
      red,
      scatter((i) => fill(ellipse(0, 0, 14, 10 + (i % 3) * 3), bark), 50),
    ),
    Back: back.prop('banjo', 10, 200),
  },
  Diver: {
    Glasses: eyes.divingMask(yellow, blue),
    Necklace: necklaces.beads([white, sky], stock('spiral-shell')),
    Belt: belts.pouches(yellow, slate, plate(steel)),
    Jacket: jackets.shirt(
      midnight,
      stock('tropical-fish'),
      mirrored(stroke('M58 -70Q40 0 60 80', teal, 14)),
    ),
    Back: back.tanks(yellow, coal),
  },
  Fireman: {
    Helmet: hat.hardHat(red, badge(), 164),
    Glasses: eyes.respirator(red),
    Necklace: necklaces.medal(red, stock('fire')),
    Belt: belts.loaded(coal, stock('fire-extinguisher'), plate(steel)),
    Jacket: jackets.shirt(red, null, reflective(yellow)),
  },
  Gangster: {
    Helmet: hat.fedora(slate, white),
    Necklace: necklaces.beads([gold], coin(gold, '$')),
    Belt: belts.strap(white, coin(gold, '$')),
    Jacket: jackets.suit(slate, coal, white, stripes(steel, 2, 14)),
    Back: back.sack(sand, bark, digit('$', green)),
  },
  Gentleman: {
    Helmet: hat.jauntyTopHat(coal, red),
    Glasses: eyes.monocle(gold),
    Necklace: necklaces.bowTie(bow(coal)),
    Belt: belts.strap(wine, stock('stopwatch'), hoops(red, 9)),
    Jacket: jackets.suit(coal, stone, white),
    Back: back.cane(coal),
  },
  Karate: {
    Helmet: hat.knottedBand(white, coin(red)),
    Necklace: necklaces.pendant(coal, stock('yin-yang')),
    Belt: belts.sash(coal),
    Jacket: jackets.wrap(white, steel),
    Back: back.staff(wood, stock('oncoming-fist')),
  },
  King: {
    Helmet: hat.crown(gold, red, blue),
    Necklace: necklaces.beads([gold, red], gem(blue)),
    Belt: belts.champion(plum, gold, gem(red)),
    Jacket: jackets.robe(plum, gold),
    Back: back.cape(
      white,
      red,
      'round',
      mirrored([20, 56, 90].map((y) => fill(ellipse(112 + y / 4, y, 3, 7), coal))),
    ),
  },
  Maid: {
    Helmet: hat.bonnet(white, coal),
    Necklace: necklaces.ruff(white, bow(pink)),
    Belt: belts.frill(coal, bow(white)),
    Jacket: jackets.apron(coal, white),
    Back: back.broom(yellow),
  },
  Mexican: {
    Helmet: hat.sombrero(yellow, woven(-92)),
    Necklace: necklaces.charms(jungle, stock('hot-pepper')),
    Belt: belts.sash(red, stripes(yellow, 5)),
    Jacket: jackets.poncho(jungle, red, hoops(white, 44), zigzag(red, 6)),
    Back: back.prop('guitar', 8, 210),
  },
  Corvane: {
    Helmet: hat.ravenHood(midnight, stone),
    Glasses: eyes.beakMask(midnight, gold),
    Necklace: necklaces.ruff(midnight, gem(purple)),
    Belt: belts.tassets(purple, midnight, moon(steel)),
    Jacket: jackets.shirt(midnight, null, scales(purple)),
    Back: back.wings(midnight, plum),
  },
  Nurse: {
    Helmet: hat.nurseCap(white, cross(teal)),
    Necklace: necklaces.pendant(teal, stock('stethoscope')),
    Belt: belts.loaded(white, stock('pill'), coin(white) + cross(teal)),
    Jacket: jackets.apron(pink, white, cross(teal)),
    Back: back.prop('syringe', 0, 190),
  },
  Octoberfest: {
    Helmet: hat.fedora(jungle, bark, red),
    Glasses: eyes.spectacles(lenses.round, wood, yellow) + eyes.moustache(yellow),
    Necklace: necklaces.medal(blue, stock('pretzel')),
    Belt: belts.studded(jungle, cream, stock('blossom')),
    Jacket: jackets.dungarees(bark, white, plaid(blue)),
    Back: back.prop('accordion', 12, 160),
  },
  Pirates: {
    Helmet: hat.bicorne(coal, gold, stock('skull-and-crossbones')),
    Glasses: eyes.eyePatch(coal, stock('skull')),
    Necklace: necklaces.pendant(gold, stock('anchor')),
    Belt: belts.sash(purple),
    Jacket: jackets.shirt(white, null, hoops(red)),
    Back: back.cutlass(steel),
  },
  Samurai: {
    Helmet: hat.kabuto(red, gold, hat.crests.crescent),
    Necklace: necklaces.beads([bark], stock('cherry-blossom')),
    Belt: belts.tassets(coal, red, coin(gold)),
    Jacket: jackets.armour(red, coal, null, hoops(wine, 22)),
    Back: back.sword(coal, red),
  },
  Santa: {
    Helmet: hat.stocking(red, white),
    Necklace: necklaces.beard(white),
    Belt: belts.strap(coal, plate()),
    Jacket: jackets.robe(red, white),
    Back: back.sack(red, gold, stock('wrapped-gift')),
  },
  Soldier: {
    Helmet: hat.pot(olive, emblems.star(white), camouflage),
    Necklace: necklaces.pendant(steel, plate(steel)),
    Belt: belts.pouches(khaki, olive, plate(stone)),
    Jacket: jackets.shirt(olive, null, camouflage),
    Back: back.pack(olive, khaki),
  },
  Sparta: {
    Helmet: hat.crestedHelm(bronze, red),
    Necklace: necklaces.scarf(wine),
    Belt: belts.tassets(bronze, bark, coin(bronze, 'V')),
    Jacket: jackets.armour(
      bronze,
      gold,
      null,
      stroke('M7 -50L7 46M-34 -10Q7 8 48 -10M-16 22L30 22', bark, 4),
    ),
    Back: back.shield('round', wine, bronze, digit('V', gold)),
  },
  Tennis: {
    Helmet: hat.visor(lime, white),
    Glasses: eyes.spectacles(lenses.sharp, white, lime, 0.45),
    Necklace: necklaces.scarf(white, hoops(green, 18)),
    Belt: belts.loaded(
      white,
      coin(lime) + stroke('M-14 -13Q0 0 -14 13M14 -13Q0 0 14 13', white, 3),
      plate(green),
    ),
    Jacket: jackets.shirt(white, stock('tennis'), stroke('M-99 -24L99 -24', green, 12)),
    Back: back.racket(red),
  },
  Vikings: {
    Helmet: hat.hornedHelm(stone, bark),
    Necklace: necklaces.beard('#d9562b'),
    Jacket: jackets.pelt(bark, sand),
    Back: back.axe(steel, true),
  },
  Woodsman: {
    Helmet: hat.trapper(red, cream, plaid(coal)),
    Glasses: eyes.spectacles(lenses.square, bark, white, 0.15) + eyes.moustache(bark),
    Belt: belts.loaded(bark, stock('wood'), plate(steel)),
    Jacket: jackets.dungarees(denim, red, plaid(coal)),
    Back: back.axe(red),
  },
  Grapla: {
    Glasses: eyes.mask('winged', blue, mirrored(stroke(ellipse(50, -2, 40, 42), gold, 12))),
    Necklace: necklaces.medal(blue, coin(gold, '1')),
    Belt: belts.champion(coal, gold, emblems.star(red)),
    Jacket: jackets.singlet(blue, gold, stock('flexed-biceps')),
  },
  Zorro: {
    Helmet: hat.flatHat(coal, gold),
    Glasses: eyes.tiedMask(coal),
    Necklace: necklaces.pendant(coal, stock('rose')),
    Belt: belts.sash(wine, hoops(gold, 40)),
    Jacket: jackets.wrap(coal, slate),
    Back: back.cape(coal, midnight) + back.rapier(coal),
  },
  Velvo: {
    Helmet: hat.fedora(purple, gold, pink),
    Glasses: eyes.spectacles(lenses.star, gold, pink, 0.45),
    Necklace: necklaces.ruff(pink, gem(sky)),
    Belt: belts.studded(white, pink, stock('mirror-ball')),
    Jacket: jackets.suit(purple, pink, gold, dotted('#c79bff')),
    Back: back.cape(pink, purple, 'scalloped'),
  },
  Pharaoh: {
    Helmet: hat.nemes(gold, navy),
    Belt: belts.loincloth(navy, gold, stock('beetle'), hoops(navy, 16)),
    Back: back.wings(gold, blue),
  },
  Angel: {
    Helmet: hat.halo(yellow),
    Necklace: necklaces.pendant(gold, stock('sparkling-heart')),
    Belt: belts.rope(gold, emblems.star(yellow)),
    Jacket: jackets.wrap(white, gold),
    Back: back.wings(white, '#dcefff'),
  },
  Basketball: {
    Helmet: hat.headband(purple, null, stroke('M-120 -64Q0 -118 120 -64', yellow, 7)),
    Glasses: eyes.goggles(purple, white, 0.15),
    Necklace: necklaces.medal(yellow, stock('basketball')),
    Belt: belts.strap(yellow, digit('7', purple), stripes(purple, 5, 16)),
    Jacket: jackets.singlet(purple, yellow, digit('7')),
    Back: back.prop('basketball', 0, 150),
  },
  Knight: {
    Helmet: hat.visorHelm(steel, blue),
    Glasses: eyes.mask(
      'band',
      stone,
      mirrored([-30, 14].map((y) => fill(ellipse(102, y, 5, 5), gold))),
    ),
    Necklace: necklaces.collar(stone, steel, gem(blue)),
    Belt: belts.tassets(bark, steel, plate()),
    Jacket: jackets.armour(steel, stone, cross(blue)),
    Back: back.shield('kite', blue, steel, stock('fleur-de-lis')),
  },
  Police: {
    Helmet: hat.peakedCap(navy, white, badge()),
    Glasses: eyes.spectacles(lenses.drop, gold, navy, 0.85, 4),
    Necklace: necklaces.tie(coal),
    Belt: belts.pouches(coal, slate, badge(steel)),
    Jacket: jackets.uniform(blue, gold, navy, badge()),
    Back: back.prop('police-car-light', 22, 150),
  },
  Chef: {
    Helmet: hat.toque(white),
    Glasses: eyes.moustache(coal),
    Necklace: necklaces.scarf(red),
    Belt: belts.loaded(white, stock('carrot'), stock('fork-and-knife')),
    Jacket: jackets.uniform(white, coal),
    Back: back.prop('cooking', 200, 190),
  },
  Clock: {
    Helmet: hat.topHat(bark, bronze, gear()),
    Glasses: eyes.gearGoggles(bronze, teal),
    Necklace: necklaces.pendant(gold, stock('alarm-clock')),
    Belt: belts.loaded(bark, gear(bronze), gear()),
    Jacket: jackets.armour(wood, bronze, stock('ten-oclock'), stripes(bark)),
    Back: back.windUpKey(gold),
  },
  Frank: {
    Helmet: hat.flatTop(moss, coal),
    Necklace: necklaces.collar(slate, moss, bolt()),
    Belt: belts.rope(sand, stock('nut-and-bolt')),
    Jacket: jackets.vest(
      '#5b4a48',
      moss,
      fill(box(-66, 8, 30, 28, 3), purple),
      stroke('M46 0L66 36M46 14L60 6M52 28L68 20', cream, 3),
    ),
    Back: back.coils(bronze, sky),
  },
  General: {
    Helmet: hat.bicorne(navy, gold, sun(red), white),
    Necklace: necklaces.medal(sky, badge(white)),
    Belt: belts.sash(gold),
    Jacket: jackets.uniform(navy, gold, gold, stock('military-medal')),
    Back: back.sword(navy, gold),
  },
  Illusionist: {
    Helmet: hat.topHat(midnight, purple, stock('rabbit-face')),
    Glasses: eyes.mask('winged', white, starry),
    Necklace: necklaces.bowTie(bow(red)),
    Belt: belts.loaded(purple, stock('joker'), emblems.star()),
    Jacket: jackets.suit(wine, gold, white, starry),
    Back: back.cape(midnight, red, 'scalloped'),
  },
  Jason: {
    Glasses: eyes.goalieMask(cream, teal),
    Necklace: necklaces.beads([slate, stone], stock('locked')),
    Belt: belts.cartridges(slate, stone, stock('skull')),
    Jacket: jackets.vest(
      '#55624a',
      slate,
      scatter(() => stroke('M-8 -4L8 4', coal, 4)),
    ),
    Back: back.prop('ice-hockey', 20, 200),
  },
  Pandomin: {
    Helmet: hat.beret(red, stock('blossom')),
    Glasses: eyes.mimePaint(red),
    Necklace: necklaces.ruff(white, coin(coal)),
    Belt: belts.strap(red, stock('performing-arts'), dotted(white)),
    Jacket: jackets.dungarees(coal, white, hoops(coal, 20)),
    Back: back.prop('balloon', 36, 210),
  },
  Shogun: {
    Helmet: hat.kabuto(midnight, teal, hat.crests.antlers),
    Necklace: necklaces.collar(midnight, gold, sun(red)),
    Belt: belts.tassets(gold, navy, sun(red)),
    Jacket: jackets.armour(midnight, gold, null, scales(gold)),
    Back: back.banner(white, coin(red)),
  },
  Vigilante: {
    Helmet: hat.finnedCap(jungle, yellow, bolt()),
    Glasses: eyes.tiedMask(jungle),
    Necklace: necklaces.kerchief(coal, zigzag(lime, -38)),
    Belt: belts.pouches(yellow, gold, bolt(lime)),
    Jacket: jackets.shirt(jungle, bolt(), fill(ellipse(7, 8, 36, 32), coal)),
    Back: back.cape(jungle, yellow, 'ragged'),
  },
  Wizard: {
    Helmet: hat.pointedHat(navy, gold, starry),
    Necklace: necklaces.pendant(steel, moon()),
    Belt: belts.loaded(bark, stock('test-tube'), gem(purple)),
    Jacket: jackets.robe(navy, sky, starry),
    Back: back.staff(bark, stock('crystal-ball')),
  },
  Wolf: {
    Helmet: hat.wolfHood(stone),
    Necklace: necklaces.charms(bark, fang()),
    Belt: belts.loincloth(slate, stone, stock('paw-prints')),
    Jacket: jackets.pelt(stone, white),
    Back: back.cape(stone, slate, 'ragged'),
  },
  Worker: {
    Helmet: hat.hardHat(yellow, coin(white)),
    Glasses: eyes.goggles(orange, sky, 0.2),
    Necklace: necklaces.pendant(orange, stock('wrench')),
    Belt: belts.loaded(wood, stock('hammer'), plate(steel)),
    Jacket: jackets.vest(lime, denim, reflective(white)),
    Back: back.prop('pick', 80, 190),
  },
};

/** Every item of the sets, as `{name, slot, drawing}`. */
export const items = Object.entries(sets).flatMap(([set, pieces]) =>
  Object.entries(pieces).map(([slot, drawing]) => ({ name: set + slot, slot, drawing })),
);

/** Worn only under the ghost spell. */
export const ghostItems = [
  { name: 'GhostHelmet', slot: 'Helmet', drawing: hat.sheet() },
  { name: 'GhostJacket', slot: 'Jacket', drawing: jackets.shroud() },
];
