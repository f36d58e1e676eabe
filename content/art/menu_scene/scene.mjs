// The jungle valley behind the menus: one opaque picture, paler with distance.
import {
  blob,
  blurred,
  box,
  circle,
  clipped,
  curve,
  darken,
  ellipse,
  fill,
  glow,
  leaf,
  lighten,
  linear,
  mix,
  palette,
  place,
  polar,
  polygon,
  puff,
  seeded,
  solid,
  sprite,
  stroke,
  times,
} from '../lib/index.mjs';

const [WIDTH, HEIGHT] = [2560, 1080];
const HAZE = '#c9f4ee';
const random = seeded('valley');
const hazy = (colour, distance) => mix(colour, HAZE, distance);
const across = (count, draw) =>
  times(count, (i) => draw(((i + random.range(0.2, 0.8)) * WIDTH) / count, i));
const land = (points) => `${curve(points)}L${WIDTH + 50} ${HEIGHT}L-50 ${HEIGHT}Z`;
const hills = (y, swing, count) =>
  land(times(count + 1, (i) => [(i * WIDTH) / count, y + random.range(-swing, swing)]));

const sky = [
  fill(
    box(0, 0, WIDTH, HEIGHT),
    linear([
      [0, '#2fa6f2'],
      [0.36, '#8fdcff'],
      [0.62, '#fdf7cf'],
    ]),
  ),
  times(14, (i) =>
    fill(
      polygon([[1020, 470], polar(1020, 470, 1700, i * 26), polar(1020, 470, 1700, i * 26 + 11)]),
      palette.white,
      0.1,
    ),
  ),
  glow(1020, 470, 560, '#fffbd6', 0.95),
];

function cloud(x, y, scale) {
  const shape = [
    circle(-90, 0, 48),
    circle(-20, -34, 70),
    circle(62, -12, 56),
    circle(124, 10, 36),
    box(-150, 4, 320, 46, 23),
  ];
  return place(
    { x, y, scale },
    shape.map((part) => fill(part, '#d3effc')),
    place(
      { y: -10, scale: 0.97 },
      shape.map((part) => fill(part, palette.white)),
    ),
  );
}

function peak(x, top, width, distance) {
  const shape = polygon(
    [
      [x - width, 900],
      [x - width * 0.5, top + 150],
      [x - width * 0.22, top],
      [x + width * 0.25, top + 14],
      [x + width * 0.55, top + 190],
      [x + width, 900],
    ],
    60,
  );
  return [
    fill(shape, hazy('#3f8fc4', distance)),
    clipped(
      shape,
      fill(
        polygon([
          [x + 20, top],
          [x - 20, top + 170],
          [x + 50, 900],
          [x + width, 900],
          [x + width, top],
        ]),
        hazy('#2d6fb0', distance),
      ),
      fill(puff(x, top, width * 0.6, 70, { lobes: 12 }), hazy('#35b07a', distance)),
    ),
  ];
}

function canopy(y, size, count, colour) {
  const crown = (x) => {
    const [top, radius] = [y + random.range(-size, size) * 0.4, size * random.range(0.8, 1.25)];
    return [
      fill(puff(x, top, radius, radius * 0.72, { lobes: 10, depth: 0.2 }), lighten(colour, 0.2)),
      fill(puff(x + 6, top + radius * 0.2, radius, radius * 0.7, { lobes: 9, depth: 0.2 }), colour),
    ];
  };
  return [across(count, crown), fill(box(0, y + size * 0.3, WIDTH, HEIGHT), colour)];
}

function palm(x, y, height, lean, colour) {
  const top = [x + lean, y - height];
  const frond = (angle) =>
    fill(
      leaf(
        top,
        polar(...top, height * 0.48, angle),
        height * 0.09,
        -Math.sign(angle) * height * 0.11,
      ),
      colour,
    );
  return [
    stroke(
      `M${x} ${y}Q${x} ${y - height * 0.6} ${top.join(' ')}`,
      darken(colour, 0.1),
      height * 0.05,
    ),
    [-118, -80, -38, 30, 76, 116].map(frond),
  ];
}

function temple(x, y, scale, stone) {
  const step = (i) => [
    fill(box(-190 + i * 32, -i * 46 - 46, 380 - i * 64, 50, 6), stone),
    fill(box(-190 + i * 32, -i * 46 - 46, 380 - i * 64, 10, 5), lighten(stone, 0.5)),
  ];
  return place(
    { x, y, scale },
    times(4, step),
    fill(box(-58, -254, 116, 72, 6), stone),
    fill(box(-72, -268, 144, 20, 6), lighten(stone, 0.4)),
    fill(box(-20, -234, 40, 52, 14), darken(stone, 0.45)),
    fill(
      polygon([
        [-26, -184],
        [26, -184],
        [54, 4],
        [-54, 4],
      ]),
      darken(stone, 0.14),
    ),
  );
}

function waterfall(x, top, bottom) {
  const rock = hazy('#6f8fa8', 0.25);
  const streak = () => {
    const y = random.range(top + 10, bottom - 100);
    return stroke(
      `M${x + random.range(-42, 42)} ${y}v${random.range(40, 100)}`,
      palette.white,
      7,
      0.75,
    );
  };
  return [
    solid(
      polygon(
        [
          [x - 250, bottom],
          [x - 190, top],
          [x + 150, top - 10],
          [x + 240, bottom],
        ],
        50,
      ),
      rock,
      { outline: 0, depth: 40 },
    ),
    fill(box(x - 56, top - 8, 112, bottom - top + 20, 20), linear(['#8fe6ff', '#dffaff'])),
    times(12, streak),
    [-135, 120].map((side) =>
      solid(puff(x + side, top, 92, 44), hazy('#3db558', 0.25), { outline: 0 }),
    ),
    fill(puff(x, bottom, 110, 26, { lobes: 12, depth: 0.4 }), palette.white),
  ];
}

const river = [
  fill(box(0, 770, WIDTH, 200), linear(['#8eeaf5', '#22a9dd'])),
  across(34, (x) =>
    stroke(`M${x} ${random.range(788, 880)}h${random.range(24, 90)}`, palette.white, 6, 0.55),
  ),
];

function flower(x, y) {
  const colour = random.pick([palette.pink, palette.white, palette.yellow, palette.orange]);
  return [
    times(5, (i) => fill(circle(...polar(x, y, 9, i * 72), 7), colour)),
    fill(circle(x, y, 5), '#e0761c'),
  ];
}

const tuft = (x, y) =>
  [-30, 0, 30].map((angle) => fill(leaf([x, y], polar(x, y, 34, angle), 8), '#3f9f34'));

const meadow = [
  solid(hills(886, 16, 9), '#7ed33e', { outline: 6, line: '#2c7a34', depth: 30 }),
  fill(hills(1010, 18, 7), '#62bf38'),
  across(16, (x) => fill(ellipse(x, random.range(930, 990), random.range(40, 90), 11), '#9be052')),
  across(30, (x) => tuft(x, random.range(930, 1070))),
  across(26, (x) => flower(x, random.range(925, 1060))),
  across(6, (x, i) =>
    solid(blob(x, random.range(905, 925), 34, 20, { seed: i }), palette.stone, { outline: 4 }),
  ),
];

function tree(x, flip) {
  const trunk = 'M-70 -20C-40 300 -50 700 -150 960C-60 990 80 990 170 960C70 720 70 300 100 -20Z';
  const grain = [-20, 20, 56].map((at) =>
    stroke(`M${at} ${at * 3 + 200}q${-14} 250 ${at * 0.5} 540`, darken(palette.bark), 7),
  );
  return place(
    { x, scale: [flip, 1] },
    solid(trunk, '#96592f', { outline: 7, depth: 50, inside: grain }),
    [
      [-190, 40],
      [210, 10],
      [10, 60],
    ].map(([u, v], i) =>
      solid(
        puff(u, v, 220, 130, { lobes: 11, depth: 0.22 }),
        i === 2 ? '#3aa843' : palette.jungle,
        { outline: 7, depth: 34 },
      ),
    ),
  );
}

export default {
  valley: sprite(WIDTH, HEIGHT, [
    sky,
    [
      [420, 250, 1],
      [800, 290, 0.6],
      [1330, 250, 0.8],
      [2020, 300, 1.1],
      [1680, 170, 0.55],
    ].map((at) => cloud(...at)),
    [
      [250, 380, 300],
      [780, 420, 240],
      [1230, 400, 220],
      [1800, 340, 320],
      [2300, 400, 280],
    ].map((at) => peak(...at, 0.62)),
    [
      [520, 470, 260],
      [1560, 480, 260],
      [2080, 450, 240],
    ].map((at) => peak(...at, 0.42)),
    temple(1385, 640, 0.9, hazy('#e5b060', 0.3)),
    across(13, (x) =>
      palm(x, 690, random.range(130, 200), random.range(-40, 40), hazy('#1f9c72', 0.4)),
    ),
    canopy(670, 70, 30, hazy('#25a56c', 0.38)),
    canopy(740, 60, 34, hazy('#27a24c', 0.14)),
    blurred(14, fill(box(0, 752, WIDTH, 40), HAZE, 0.5)),
    river,
    waterfall(640, 500, 790),
    [
      [1500, 330, 60],
      [2130, 430, -70],
      [2200, 300, 50],
      [350, 400, 60],
    ].map(([x, height, lean]) => palm(x, 900, height, lean, '#1f9148')),
    meadow,
    tree(130, 1),
    tree(2430, -1),
  ]),
};
