// A crest for each league: the higher the league, the richer its metal and its wings.
import {
  darken,
  fill,
  leaf,
  lighten,
  mirrored,
  palette,
  place,
  polar,
  polygon,
  solid,
  sprite,
  star,
  stockIcon,
  times,
} from '../lib/index.mjs';

const SHIELD =
  'M0 -108C30 -90 62 -86 92 -88C98 10 70 78 0 118C-70 78 -98 10 -92 -88C-62 -86 -30 -90 0 -108Z';
const LEAGUES = [
  ['Amateur', '#19c9c4', palette.wood, 'water-wave'],
  ['Novice', '#45b832', '#d9894a', 'crocodile'],
  ['Professional', '#e23b3b', palette.steel, 'fire'],
  ['Legendary', '#ff9611', '#8d6fd6', 'skull'],
  ['Fantastic', '#7a45d6', palette.gold, 'gem-stone'],
];

function wing(feathers, metal) {
  const feather = (i) => leaf([50, 40], polar(50, 40, 96 + i * 19, 104 - i * 19), 28, 8);
  return times(feathers, (i) =>
    solid(feather(i), i % 2 ? lighten(metal, 0.3) : metal, { depth: 5 }),
  );
}

function crest([, colour, metal, emblem], rank) {
  const sheen = fill(
    polygon([
      [0, -120],
      [110, -120],
      [110, 130],
      [0, 130],
    ]),
    darken(colour),
    0.35,
  );
  const pin = (i) => star((i - rank / 2) * 40, 112 - Math.abs(i - rank / 2) ** 2 * 7, 24, 12, 5, 3);
  return sprite(
    340,
    340,
    [
      mirrored(wing(rank + 1, metal)),
      rank === LEAGUES.length - 1 && stockIcon('crown', 0, -124, 100),
      solid(SHIELD, metal, { outline: 7 }),
      place({ scale: 0.8 }, solid(SHIELD, colour, { inside: sheen })),
      stockIcon(emblem, 0, -6, 104),
      times(rank + 1, (i) => solid(pin(i), palette.yellow, { outline: 4 })),
    ],
    { origin: [170, 180], scale: 1.5 },
  );
}

export default Object.fromEntries(
  LEAGUES.map((league, rank) => [`league_${league[0]}`, crest(league, rank)]),
);
