// Each effect's picture on a medallion of its colour, in a setting that shows the rarity.
import {
  circle,
  glow,
  lighten,
  palette,
  place,
  polar,
  solid,
  sprite,
  star,
  times,
} from '../lib/index.mjs';
import pictures from './icons.mjs';

const COLOURS = {
  Shield: '#ffa136',
  Ice: '#a9e4ff',
  Lightning: '#2ec9d1',
  Bats: '#ff5b4b',
  SpeedUp: '#9fdc1e',
  Drunk: '#ff3fa4',
  Ghost: '#28b98f',
  SonicBlast: '#ac57e6',
};

const gem = (degrees, colour) =>
  solid(circle(...polar(0, 0, 76, degrees), 7), colour, { outline: 3 });
const SETTINGS = {
  Common: solid(circle(0, 0, 80), palette.wood),
  Rare: [
    solid(star(0, 0, 94, 80, 8, 8), palette.steel),
    times(4, (i) => gem(i * 90, palette.blue)),
  ],
  Epic: [
    solid(star(0, 0, 97, 78, 12, 4), palette.gold),
    times(6, (i) => gem(i * 60, palette.purple)),
  ],
};

const medallion = (effect, setting, scale) =>
  sprite(
    200,
    200,
    [
      setting,
      solid(circle(0, 0, 65), COLOURS[effect], { outline: 4 }),
      glow(0, 0, 62, lighten(COLOURS[effect], 0.9)),
      place({ x: -60, y: -60, scale: 0.75 }, pictures[effect]),
    ],
    { origin: [100, 100], scale },
  );

// The spell choice before an online race deals its cards at two thirds of their size and draws
// them no larger than their own, at which a medallion is read at its halved level or coarser (its
// quarter on a screen 720 high). From the page of its spell's picture and other rarities, each card
// had that page read (0.48 MiB at those levels); the copies (`fan/`), with the halved level's
// texels, share a page with the other spells' of their rarity.
export default Object.fromEntries(
  Object.keys(COLOURS).flatMap((effect) =>
    Object.entries(SETTINGS).flatMap(([rarity, setting]) => [
      [effect + rarity, medallion(effect, setting, 1.5)],
      [`fan/${effect}${rarity}`, medallion(effect, setting, 0.75)],
    ]),
  ),
);
