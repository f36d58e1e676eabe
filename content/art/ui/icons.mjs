// Icons, each in a square of 128. Currencies are in colour; symbols for buttons are white.
import {
  box, circle, darken, ellipse, fill, glint, lettering, lighten, mirrored, outlined, palette, place,
  polar, polygon, solid, sprite, star, stockIcon, stroke, times, tube,
} from '../lib/index.mjs';

const icon = (...children) => sprite(128, 128, children, { scale: 1.5 });
const WHITE = '#fffdf4';
const line = (path, width = 20) => stroke(path, WHITE, width);
const shape = (path) => fill(path, WHITE);
const symbol = (...children) => icon(outlined(6, children));
const stock = (name) => icon(stockIcon(name, 64, 64, 112));

function banana() {
  const body = 'M88 20C118 50 104 108 44 112C28 113 16 106 12 96C52 98 84 72 76 26Z';
  const ridge = stroke('M84 30C98 68 72 104 26 103', darken(palette.yellow, 0.25), 3.5);
  return icon(
    solid(polygon([[72, 10], [88, 7], [91, 27], [76, 30]], 4), '#8aa630', { depth: 3 }),
    solid(body, '#ffd92e', { depth: 8, inside: [ridge, fill(circle(11, 98, 9), palette.bark)] }),
    glint(80, 62, 10, { rotate: -68 }),
  );
}

function crystal(colour) {
  const body = polygon([[36, 18], [92, 18], [118, 50], [64, 116], [10, 50]], 6);
  const facet = (points, paint) => fill(polygon(points), paint);
  const inside = [
    facet([[36, 18], [44, 50], [10, 50]], lighten(colour, 0.55)),
    facet([[64, 18], [84, 50], [44, 50]], lighten(colour, 0.7)),
    facet([[36, 18], [64, 18], [44, 50]], lighten(colour, 0.3)),
    facet([[92, 18], [118, 50], [84, 50]], lighten(colour, 0.2)),
    facet([[44, 50], [84, 50], [64, 116]], lighten(colour, 0.22)),
    facet([[84, 50], [118, 50], [64, 116]], darken(colour, 0.3)),
  ];
  return icon(solid(body, colour, { depth: 0, inside }), fill(star(40, 32, 15, 4, 4), palette.white));
}

function ticket(colour) {
  const body = 'M10 34L118 34L118 52C104 52 104 76 118 76L118 94L10 94L10 76C24 76 24 52 10 52Z';
  const inside = [stroke(box(29, 44, 70, 38, 6), darken(colour, 0.3), 3), fill(star(64, 64, 15, 7, 5, 2), darken(colour, 0.4))];
  return icon(place({ x: 64, y: 64, rotate: -16, scale: 0.96 }, place({ x: -64, y: -64 }, solid(body, colour, { depth: 6, inside, line: palette.ink }))));
}

const starOf = (colour, options) => solid(star(64, 68, 60, 31, 5, 9), colour, { depth: 9, ...options });
const bigStar = (...children) => sprite(128, 128, children, { scale: 2 });
// The spell choice's fanned cards draw their stars at a fifth of their size or less, from the large
// ones' coarsest level: these copies, at a quarter of their texels, hold that level's texels at
// their halved one.
const fanStar = (...children) => sprite(128, 128, children, { scale: 0.5 });
const filledStar = [starOf(palette.gold), glint(52, 48, 9, { rotate: -55 })];
const emptyStar = [starOf('#6b4a3a', { light: '#4a3028', shade: '#7d5a47' })];

const clockFace = [
  solid(circle(64, 64, 54), palette.orange, { depth: 7 }),
  solid(circle(64, 64, 40), palette.cream, { depth: 4, outline: 3 }),
  times(4, (i) => fill(circle(...polar(64, 64, 32, i * 90), 3), palette.bark)),
];
const clockHand = (length, colour) => icon(stroke(`M64 64L64 ${64 - length}`, colour, 7), fill(circle(64, 64, 6), palette.ink));
const speaker = shape(polygon([[16, 48], [38, 48], [66, 22], [66, 106], [38, 80], [16, 80]], 5));
const chevron = line('M48 24L86 64L48 104', 22);

export default {
  icon_banana: banana(),
  icon_crystal: crystal('#c45cf5'),
  icon_energy: icon(solid(polygon([[82, 4], [22, 74], [56, 76], [44, 124], [108, 50], [72, 48]], 6), '#35d3ff', { depth: 8 }), glint(56, 50, 11, { rotate: -50 })),
  icon_ticket: ticket('#ffffff'),
  icon_star: bigStar(...filledStar),
  icon_star_empty: bigStar(...emptyStar),
  'fan/icon_star': fanStar(...filledStar),
  'fan/icon_star_empty': fanStar(...emptyStar),
  icon_experience: icon(solid(star(64, 64, 58, 47, 10, 6), palette.blue, { depth: 8 }), lettering('XP', 64, 81, 52)),
  icon_level: icon(solid(star(64, 64, 58, 47, 10, 6), palette.blue, { depth: 8 })),
  icon_lock: icon(
    tube('M40 60L40 42C40 10 88 10 88 42L88 60', palette.steel, 13),
    solid(box(22, 54, 84, 64, 16), palette.gold, { shine: true, inside: [fill(circle(64, 79, 9), palette.ink), stroke('M64 82L64 98', palette.ink, 8)] }),
  ),
  icon_clock: icon(clockFace, stroke('M64 40L64 64L80 74', palette.ink, 7)),
  clock_face: sprite(128, 128, clockFace, { scale: 2 }),
  clock_hour_hand: clockHand(20, palette.ink),
  clock_minute_hand: clockHand(30, palette.red),
  icon_tick: icon(tube('M22 68L52 98L106 32', palette.green, 22)),
  icon_trophy: stock('trophy'),
  icon_crown: stock('crown'),
  icon_skull: stock('skull'),
  icon_gift: stock('wrapped-gift'),
  icon_video: stock('clapper-board'),
  icon_warning: stock('warning'),
  icon_flag: stock('chequered-flag'),
  icon_talk: stock('speech-balloon'),

  symbol_close: symbol(line('M34 34L94 94M94 34L34 94', 24)),
  symbol_check: symbol(line('M26 68L54 94L102 36', 24)),
  symbol_plus: symbol(line('M64 26L64 102M26 64L102 64', 26)),
  symbol_pause: symbol(mirrored(shape(box(30, 24, 25, 80, 8)), 64)),
  symbol_play: symbol(shape(polygon([[34, 14], [116, 64], [34, 114]], 16))),
  symbol_back: symbol(line('M58 28L24 64L58 100M28 64L104 64', 22)),
  symbol_next: symbol(chevron),
  symbol_previous: symbol(place({ x: 128, scale: [-1, 1] }, chevron)),
  symbol_home: symbol(shape(polygon([[64, 12], [120, 64], [102, 64], [102, 110], [76, 110], [76, 78], [52, 78], [52, 110], [26, 110], [26, 64], [8, 64]], 5))),
  symbol_replay: symbol(line('M102 72C96 116 30 116 26 68C24 34 64 18 88 40', 18), shape(polygon([[108, 14], [110, 60], [66, 54]], 6))),
  symbol_gear: symbol(times(8, (i) => place({ x: 64, y: 64, rotate: i * 45 }, shape(box(-11, -53, 22, 24, 6)))), line(circle(64, 64, 28), 24)),
  symbol_sound: symbol(speaker, line('M82 48Q92 64 82 80M98 34Q118 64 98 94', 9)),
  symbol_mute: symbol(speaker, line('M86 50L112 78M112 50L86 78', 10)),
  symbol_music: symbol(line('M50 92L50 30L102 20L102 82', 12), line('M50 40L102 30', 14), shape(ellipse(38, 94, 18, 14)), shape(ellipse(90, 84, 18, 14))),
  symbol_info: symbol(shape(circle(64, 28, 14)), line('M64 62L64 104', 24)),
  symbol_edit: symbol(place({ x: 64, y: 64, rotate: 45 }, shape(polygon([[-15, -28], [15, -28], [15, 32], [0, 58], [-15, 32]], 3)), shape(box(-15, -56, 30, 20, 6)))),
  symbol_person: symbol(shape(circle(64, 40, 23)), shape('M22 110C22 60 106 60 106 110Z')),
};
