// Avatar frames, and the icons of what can be earned or bought besides the currencies.
import {
  box,
  circle,
  fill,
  lettering,
  linear,
  lighten,
  outlined,
  palette,
  place,
  polygon,
  solid,
  sprite,
  star,
  stockIcon,
  stroke,
  tube,
} from '../lib/index.mjs';
import { faceWith } from '../racer/portrait.mjs';

const icon = (...children) => sprite(128, 128, children, { scale: 1.5 });
const disc = (colour) => icon(fill(circle(64, 64, 64), linear([lighten(colour, 0.35), colour])));
const frame = (shape, isVip) =>
  icon(
    tube(shape, isVip ? palette.gold : palette.cream, 8, { outline: 3 }),
    isVip && stockIcon('crown', 24, 20, 38),
  );
const ROUND = circle(64, 64, 56);
const SQUARE = box(8, 8, 112, 112, 24);
const SLASH = 'M26 26L102 102';

export default {
  avatar_dummy: icon(place({ x: 64, y: 72, scale: 0.36 }, faceWith())),
  frame_circle: frame(ROUND, false),
  frame_circle_vip: frame(ROUND, true),
  frame_rounded: frame(SQUARE, false),
  frame_rounded_vip: frame(SQUARE, true),
  mask_blue: disc('#4db4f5'),
  mask_yellow: disc(palette.gold),
  mask_gray: disc(palette.stone),
  mask_white: icon(fill(circle(64, 64, 64), palette.white)),
  icon_badge: icon(
    solid(
      polygon(
        [
          [36, 66],
          [92, 66],
          [98, 122],
          [64, 106],
          [30, 122],
        ],
        4,
      ),
      palette.red,
      { depth: 5 },
    ),
    solid(star(64, 52, 47, 39, 10, 4), palette.orange, { depth: 6 }),
    solid(star(64, 54, 29, 14, 5, 3), palette.cream, { outline: 3, depth: 4 }),
  ),
  icon_refill: icon(
    solid(box(50, 6, 28, 24, 6), palette.wood, { depth: 4 }),
    solid('M48 26L80 26L80 42C122 60 114 120 64 120C14 120 6 60 48 42Z', '#35d3ff', {
      shine: true,
    }),
    solid(
      polygon(
        [
          [72, 52],
          [46, 86],
          [61, 87],
          [56, 110],
          [83, 75],
          [68, 74],
        ],
        2,
      ),
      palette.yellow,
      { outline: 3, depth: 3 },
    ),
  ),
  icon_no_ads: icon(
    fill(circle(64, 64, 52), palette.cream),
    lettering('AD', 64, 82, 56, { paint: palette.navy, outline: 0 }),
    outlined(4, [
      stroke(circle(64, 64, 52), palette.red, 11),
      stroke('M28 28L100 100', palette.red, 8),
    ]),
  ),
  symbol_music_off: icon(
    outlined(6, [
      stroke('M50 92L50 30L98 20L98 82', palette.white, 12),
      fill(circle(38, 94, 17) + circle(86, 84, 17), palette.white),
    ]),
    tube(SLASH, palette.red, 12),
  ),
};
