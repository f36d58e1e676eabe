// The logo, and the jungle at sunrise that it stands on while the game loads.
import {
  box, circle, curve, darken, fill, glow, leaf, lettering, linear, mirrored, palette, place, polar,
  puff, seeded, solid, sprite, stroke, times, tube,
} from '../lib/index.mjs';
import { faceWith } from '../racer/portrait.mjs';

const [WIDTH, HEIGHT] = [2560, 1080];

function frond(x, y, angle, length, colour, outline = 6) {
  const tip = polar(x, y, length, angle);
  const rib = `M${x} ${y}L${polar(x, y, length * 0.85, angle).join(' ')}`;
  const inside = stroke(rib, darken(colour, 0.35), length * 0.022);
  return solid(leaf([x, y], tip, length * 0.27, length * 0.03), colour, { outline, inside });
}

/** The logo, which the main menu shows too, smaller: `scale` draws it with fewer pixels. */
export function logo({ scale } = {}) {
  const gold = linear(['#fff37a', '#ffc21f', '#ff8f1a']);
  const letter = ([text, x, y, rotate]) =>
    place(
      { x, y, rotate },
      lettering(text, 0, 22, 400, { paint: palette.ink, outline: 27 }),
      lettering(text, 0, 14, 400, { paint: '#b9500f', line: '#b9500f', outline: 12 }),
      lettering(text, 0, 0, 400, { paint: gold, line: '#fff8d8', outline: 7 }),
    );
  const greens = [palette.jungle, palette.green, '#38a33e', palette.lime];
  const spray = times(4, (i) => frond(-250, 90, -112 + i * 24, 330 - i * 14, greens[i]));
  const letters = [['Z', -322, 226, -8], ['u', -104, 218, -3], ['B', 122, 216, 3], ['o', 346, 230, 8]];
  return sprite(
    1240,
    720,
    [mirrored(spray), place({ x: -24, y: -135, scale: 1.3, rotate: -5 }, faceWith({ mouth: 'laugh' })), letters.map(letter)],
    { origin: [620, 430], scale },
  );
}

/** A line of tree crowns along the foot of the picture. */
function canopy(y, size, colour, seed) {
  const random = seeded(seed);
  const crown = (i) => {
    const radius = size * random.range(0.8, 1.25);
    const rise = Math.abs(i * size * 1.3 - WIDTH / 2) * 0.12;
    return fill(puff(i * size * 1.3, y - rise + random.range(-24, 24), radius, radius * 0.75, { depth: 0.16 }), colour);
  };
  return [times(Math.ceil(WIDTH / size / 1.3) + 1, crown), fill(`M0 ${y - 150}L${WIDTH / 2} ${y}L${WIDTH} ${y - 150}L${WIDTH} ${HEIGHT}L0 ${HEIGHT}Z`, colour)];
}

function backdrop() {
  const random = seeded('splash');
  const beam = (i) => `M1280 470L${polar(1280, 470, 1700, i * 22.5 - 5).join(' ')}L${polar(1280, 470, 1700, i * 22.5 + 5).join(' ')}Z`;
  const cloud = ([x, y, size]) => fill(puff(x, y, size, size * 0.3, { depth: 0.3 }), palette.white, 0.75);
  const hills = curve(times(11, (i) => [i * 256, 720 - (i % 2) * random.range(70, 170)]));
  const vine = ([x, length]) => [
    tube(curve([[x, -20], [x + 16, length * 0.4], [x - 12, length * 0.75], [x + 6, length]]), '#5d9c35', 14),
    times(3, (i) => frond(x, length * (0.45 + i * 0.26), i % 2 ? 125 : -125, 84, palette.green, 5)),
  ];
  const greens = [palette.jungle, '#38a33e', palette.green];
  const top = times(17, (i) => frond(-40 + i * 62, -50, 165 + random.range(-35, 25), 400 - i * 15, greens[i % 3]));
  const bottom = times(13, (i) => frond(-20 + i * 58, 1130, 14 + random.range(-32, 30), 500 - i * 22, greens[i % 3]));
  return sprite(
    WIDTH,
    HEIGHT,
    [
      fill(box(-4, -4, WIDTH + 8, HEIGHT + 8), linear(['#2fa8ee', '#8fe0f5', '#fff0b8'])),
      fill(times(16, beam).join(''), palette.white, 0.14),
      glow(1280, 470, 620, '#fff8c8', 0.95),
      [[640, 400, 150], [1960, 330, 180], [2250, 520, 110], [330, 560, 100]].map(cloud),
      fill(`${hills}L${WIDTH} ${HEIGHT}L0 ${HEIGHT}Z`, '#86d3c4'),
      canopy(850, 100, '#58bd8d', 1),
      canopy(960, 130, '#2f9a62', 2),
      canopy(1080, 160, '#1b7048', 3),
      mirrored([[[210, 620], [480, 500], [700, 330]].map(vine), top, bottom], WIDTH / 2),
      times(24, () => fill(circle(random.range(400, 2160), random.range(200, 900), random.range(3, 7)), '#fffbe0', 0.7)),
    ],
    { scale: 0.6 },
  );
}

export default { logo: logo(), backdrop: backdrop() };
