// What the game places on the map: stones, gates, clouds, signs and tokens.
import {
  box, circle, darken, ellipse, fill, glint, glow, lighten, mirrored, palette, place, polygon, puff,
  radial, solid, sprite, star, stockIcon, stroke, times, tube,
} from '../lib/index.mjs';
import { episodes } from './episodes.mjs';

const OPEN_STONE = '#3fb0ff';

const centred = (width, height, children, scale) =>
  sprite(width, height, children, { origin: [width / 2, height / 2], scale });

const padlock = [
  tube('M-11 -4L-11 -14C-11 -30 11 -30 11 -14L11 -4', palette.steel, 6, { outline: 3 }),
  solid(box(-19, -8, 38, 30, 7), palette.gold, { outline: 3.5, depth: 4 }),
  fill(circle(0, 6, 4.5), palette.ink),
];

function stone(colour, { isHard, isLocked }) {
  const side = 'M-70 -10L-70 10C-70 80 70 80 70 10L70 -10Z';
  const top = ellipse(0, -10, 70, 54);
  return centred(180, 180, [
    fill(ellipse(3, 26, 82, 50), palette.ink, 0.25),
    isHard && solid(star(0, 0, 84, 62, 10, 3), palette.red, { outline: 4 }),
    solid(side, darken(colour, 0.35), { depth: 6 }),
    solid(top, colour, { depth: 6, inside: stroke(ellipse(0, -11, 57, 42), lighten(colour, 0.45), 4) }),
    glint(-40, -38, 11),
    isLocked && place({ x: 50, y: 40 }, padlock),
  ], 1.25);
}

function gate(colour, accent, isOpen) {
  const arch = 'M-104 120L-104 -10C-104 -140 104 -140 104 -10L104 120L58 120L58 0C58 -76 -58 -76 -58 0L-58 120Z';
  const doorway = 'M-60 116L-60 0C-60 -80 60 -80 60 0L60 116Z';
  const joints = mirrored(stroke('M-104 66L-58 66M-104 8L-58 8M-86 -62L-46 -34', darken(colour, 0.4), 4));
  const door = [
    solid(doorway, palette.wood, { inside: times(3, (i) => stroke(`M${i * 30 - 30} -70L${i * 30 - 30} 116`, palette.bark, 4)) }),
    place({ y: 34, scale: 1.5 }, padlock),
  ];
  const light = [fill(doorway, radial([palette.white, palette.yellow, palette.orange])), fill(star(0, 30, 36, 9, 4), palette.white)];
  return centred(280, 280, [
    isOpen && glow(0, 0, 140, palette.yellow),
    isOpen ? light : door,
    solid(arch, colour, { depth: 9, inside: joints }),
    mirrored(solid(box(-114, 102, 66, 26, 7), darken(colour, 0.15))),
    solid(star(0, -94, 36, 19, 5, 5), accent, { outline: 4 }),
  ]);
}

function cloud() {
  const shape = puff(0, 0, 226, 196, { lobes: 11, depth: 0.24 });
  const curl = (x, y) => stroke(`M${x} ${y}Q${x + 24} ${y - 40} ${x + 70} ${y - 16}`, '#d3e0f3', 8);
  const inside = [curl(-150, -40), curl(-30, 70), curl(20, -90)];
  return centred(560, 500, solid(shape, '#f7faff', { line: '#a9bcdc', shade: '#dfe9f7', light: palette.white, depth: 44, inside }), 0.75);
}

const emblem = ({ emblem: icon, accent }) => [
  solid(circle(0, 0, 50), palette.cream, { depth: 5 }),
  fill(circle(0, 0, 42), radial([lighten(accent, 0.6), accent])),
  stockIcon(icon, 0, -5, 60),
];

/** Hangs in the clouds, and names what lies behind them. */
const sign = (next) =>
  centred(240, 240, [
    solid(box(-110, -24, 220, 122, 22), '#b9702f', { depth: 8 }),
    solid(box(-97, -8, 194, 90, 14), palette.cream, { outline: 3, depth: 4 }),
    place({ y: -56 }, emblem(next ?? { emblem: 'hourglass-not-done', accent: palette.sky })),
  ]);

const pin = 'M0 60C-14 44 -50 26 -50 -10C-50 -38 -28 -60 0 -60C28 -60 50 -38 50 -10C50 26 14 44 0 60Z';

const piecesOf = (episode, index) => [
  [`stone_${episode.name}`, stone(episode.stone, { isLocked: true })],
  [`hard_stone_${episode.name}`, stone(episode.stone, { isLocked: true, isHard: true })],
  [`gate_${episode.name}`, gate(lighten(episode.stone, 0.2), episode.accent, false)],
  [`sign_${episode.name}`, sign(episodes[index + 1])],
  [`emblem_${episode.name}`, centred(112, 112, emblem(episode), 1.5)],
];

export default {
  ...Object.fromEntries(episodes.flatMap(piecesOf)),
  stone_open: stone(OPEN_STONE, {}),
  hard_stone_open: stone(OPEN_STONE, { isHard: true }),
  gate_open: gate('#f2dba4', palette.gold, true),
  cloud: cloud(),
  token: centred(112, 132, solid(pin, palette.red, { outline: 4, depth: 6 }), 1.5),
  friend_arrow: centred(130, 130, solid(polygon([[-22, 28], [22, 28], [0, 60]], 4), palette.white, { outline: 3, depth: 0 })),
};
