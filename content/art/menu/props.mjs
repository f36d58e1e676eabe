// What frames the menus' scenery, the mascot's stump, and the pictures on the main menu's buttons.
import {
  box,
  circle,
  darken,
  ellipse,
  fill,
  leaf,
  lettering,
  lighten,
  outlined,
  palette,
  place,
  polar,
  puff,
  solid,
  sprite,
  stockIcon,
  stroke,
  times,
  tube,
} from '../lib/index.mjs';
import { logo } from '../entrance/splash.mjs';

function frond(length, angle, colour) {
  const veins = [
    stroke(`M0 0Q14 ${-length / 2} 0 ${-length}`, lighten(colour, 0.35), 5),
    times(4, (i) =>
      stroke(`M-46 ${-length * (0.3 + i * 0.16)}l52 40l52 -40`, darken(colour, 0.2), 4),
    ),
  ];
  return place(
    { rotate: angle },
    solid(leaf([0, 0], [0, -length], length * 0.26, 14), colour, { inside: veins, outline: 6 }),
  );
}

// It grows up and to the right from its origin, which goes in a corner of the screen.
const fern = sprite(
  440,
  440,
  [
    [
      [370, 14],
      [360, 48],
      [380, 82],
    ].map((at) => frond(...at, '#1b7a45')),
    [
      [270, 4],
      [290, 32],
      [290, 66],
    ].map((at) => frond(...at, '#35a844')),
    frond(190, 48, '#7fd03c'),
  ],
  { origin: [50, 400] },
);

const vine = sprite(
  130,
  420,
  [
    tube('M0 -10C24 100 -24 220 0 370', '#4c9f36', 11, { outline: 4 }),
    times(6, (i) =>
      solid(
        leaf([0, 50 + i * 62], polar(0, 50 + i * 62, 62, i % 2 ? 125 : -125), 24),
        i % 2 ? palette.green : '#3fae46',
        { outline: 4 },
      ),
    ),
  ],
  { origin: [65, 0] },
);

const stump = sprite(
  620,
  280,
  [
    fill(ellipse(0, 150, 290, 44), '#2c7a34', 0.45),
    solid(
      'M-205 0L-212 80C-222 120 -250 136 -270 150C-200 172 -170 150 -140 164C-60 190 60 190 140 164C170 150 200 172 270 150C250 136 222 120 212 80L205 0Z',
      '#96592f',
      {
        outline: 7,
        depth: 22,
        inside: [-150, -80, 10, 90, 160].map((x) =>
          stroke(`M${x} 60q${x * 0.02} 50 ${x * 0.12} 90`, darken(palette.bark), 6),
        ),
      },
    ),
    solid(ellipse(0, 0, 206, 54), '#f0c47e', {
      outline: 7,
      depth: 8,
      inside: [0.75, 0.5, 0.25].map((ring) =>
        stroke(ellipse(0, 0, 206 * ring, 54 * ring), palette.wood, 4),
      ),
    }),
    fill(ellipse(0, 2, 130, 26), palette.ink, 0.2),
    solid(puff(-205, 150, 62, 30), palette.green),
    stockIcon('hibiscus', -210, 128, 66),
    stockIcon('mushroom', 226, 130, 84),
  ],
  { origin: [310, 70] },
);

const icon = (...children) => sprite(160, 160, children, { scale: 1.5 });
const stock = (name) => icon(stockIcon(name, 80, 80, 142));
const symbol = (...children) => icon(outlined(7, children));
const figure = (x, scale) =>
  place(
    { x, y: 84, scale },
    fill(circle(0, -28, 25) + 'M-44 52C-44 -10 44 -10 44 52Z', palette.white),
  );

// The main menu shows the logo at about half the loading screen's size, on a page that it draws
// anyway: drawn from the loading screen's page, it kept that whole page loaded.
export default {
  logo: logo({ scale: 0.75 }),
  fern,
  vine,
  stump,
  icon_campaign: stock('world-map'),
  icon_items: stock('top-hat'),
  icon_spells: stock('crystal-ball'),
  icon_store: stock('shopping-bags'),
  icon_quests: stock('scroll'),
  icon_connect: stock('globe-with-meridians'),
  icon_hand: stock('backhand-index-pointing-up'),
  icon_bell: stock('bell'),
  icon_consent: stock('handshake'),
  symbol_menu: symbol([44, 80, 116].map((y) => fill(box(24, y - 10, 112, 20, 10), palette.white))),
  symbol_friends: icon(outlined(7, figure(106, 0.85)), outlined(7, figure(60, 1))),
  symbol_help: icon(lettering('?', 80, 132, 160, { outline: 8 })),
  symbol_dice: stock('game-die'),
};
