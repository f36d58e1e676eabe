// Headwear, around the head's centre. The crown of the head is at -106 and the brows at -70.
import {
  box,
  circle,
  ellipse,
  fill,
  glint,
  glow,
  join,
  leaf,
  mirrored,
  palette,
  place,
  polar,
  polygon,
  puff,
  stroke,
  times,
} from '../lib/index.mjs';
import { INK } from '../racer/anatomy.mjs';
import { at, bead, cloth, cord, emblems, metal, seam, symmetric, trinket } from './materials.mjs';

const { white, cream, gold, steel, coal } = palette;
const DOME = symmetric('M0 -160C66 -160 116 -122 116 -62Q60 -84 0 -84');
const BAND = symmetric('M0 -104Q64 -104 108 -80L118 -54Q64 -78 0 -78');
const PEAK = symmetric('M0 -96Q70 -96 104 -72Q60 -58 0 -58');
const FACE_FRAME = symmetric(
  'M0 -150C96 -150 148 -84 146 10L150 76L112 90Q126 20 112 -40Q80 -78 0 -76',
);
const tilted = (degrees, ...drawing) => place({ rotate: degrees }, drawing);
const feather = (from, to, colour, tip, width = 30) =>
  cloth(
    leaf(from, to, width),
    colour,
    fill(circle(...to, 38), tip),
    stroke(`M${from.join(' ')}L${to.join(' ')}`, INK, 2.5, 0.5),
  );

export const headband = (colour, emblem, ...inside) =>
  join(cloth(BAND, colour, inside), at(8, -92, emblem, 0.8));

export const knottedBand = (colour, emblem) =>
  join(
    cloth(leaf([-112, -66], [-184, -30], 28, 8), colour),
    cloth(leaf([-112, -66], [-156, 4], 26), colour),
    headband(colour, emblem),
    bead(-114, -66, 13, colour),
  );

export const featherBand = (colour, tip, ...inside) =>
  join(
    feather([-10, -90], [-52, -226], white, coal, 36),
    feather([0, -90], [22, -244], white, tip, 40),
    headband(colour, emblems.gem(palette.teal), inside),
  );

export const plumedCrown = (colours, band) =>
  join(
    times(9, (i) =>
      feather(
        polar(0, -40, 50, (i - 4) * 21),
        polar(0, -40, 205 - Math.abs(i - 4) * 6, (i - 4) * 21),
        colours[i % 2],
        colours[2],
        44,
      ),
    ),
    cloth(symmetric('M0 -134Q76 -134 120 -88L124 -48Q64 -78 0 -78'), band),
    mirrored([bead(56, -100, 9, colours[0]), bead(96, -80, 8, colours[2])]),
    at(0, -114, emblems.sun(), 1.35),
  );

export const spaceBubble = () =>
  join(
    fill(ellipse(0, -26, 172, 164), palette.sky, 0.24),
    stroke(ellipse(0, -26, 172, 164), INK, 16),
    stroke(ellipse(0, -26, 172, 164), '#dff4ff', 7),
    glint(-92, -122, 38, { rotate: -42 }),
    mirrored(metal(box(152, -46, 36, 80, 14), palette.orange)),
    cloth(symmetric('M0 116Q60 116 104 94L110 118Q60 144 0 144'), white),
  );

export const hardHat = (colour, emblem, brim = 132) =>
  join(
    metal(DOME, colour),
    trinket(box(-17, -170, 34, 84, 12), colour),
    cloth(
      symmetric(`M0 -96Q70 -96 ${brim} -66Q${brim + 14} -42 ${brim - 16} -44Q60 -74 0 -74`),
      colour,
    ),
    at(0, -122, emblem, 1.2),
  );

export const pot = (colour, emblem, ...inside) =>
  join(
    metal(
      symmetric('M0 -160C84 -160 134 -110 138 -40L148 -18Q128 -14 116 -34Q90 -76 0 -76'),
      colour,
      inside,
    ),
    at(4, -116, emblem),
  );

export const bandana = (colour, emblem, ...inside) =>
  join(
    cloth(leaf([-108, -66], [-176, -24], 34, 8), colour),
    cloth(symmetric('M0 -132C66 -132 112 -104 118 -56Q60 -80 0 -80'), colour, inside),
    at(6, -106, emblem),
  );

export const beret = (colour, emblem, ...inside) =>
  join(
    cord('M0 -150L6 -170', colour, 8),
    cloth(
      'M-92 -82C-140 -110 -70 -160 10 -156C96 -154 160 -104 128 -76Q110 -68 92 -80Q0 -104 -92 -82Z',
      colour,
      inside,
    ),
    at(-40, -120, emblem, 0.95),
  );

export const rancher = (colour, band) =>
  tilted(
    -4,
    cloth(
      symmetric('M0 -182Q24 -204 54 -196Q76 -160 82 -96L0 -90'),
      colour,
      fill(box(-99, -126, 198, 24), band),
    ),
    cloth(symmetric('M0 -104Q110 -100 160 -138Q186 -130 162 -96Q120 -68 0 -72'), colour),
  );

export const fedora = (colour, band, plume) =>
  tilted(
    6,
    plume && feather([50, -112], [118, -214], plume, white),
    cloth(
      symmetric('M0 -168Q30 -186 62 -176Q82 -140 86 -92L0 -90'),
      colour,
      fill(box(-99, -126, 198, 26), band),
    ),
    cloth(symmetric('M0 -104Q100 -106 144 -88Q130 -66 0 -72'), colour),
  );

export const flatHat = (colour, band) =>
  tilted(
    -6,
    cloth(ellipse(0, -96, 172, 24), colour),
    cloth(
      symmetric('M0 -164L70 -160L80 -102Q40 -92 0 -92'),
      colour,
      fill(box(-99, -122, 198, 13), band),
    ),
  );

export const sombrero = (colour, ...inside) =>
  join(
    cloth(symmetric('M0 -222C44 -222 56 -160 72 -104L0 -100'), colour, at(0, -50, inside)),
    cloth(
      symmetric('M0 -122Q130 -120 196 -142Q222 -126 190 -94Q130 -66 0 -70'),
      colour,
      at(0, 6, inside),
    ),
    times(7, (i) => bead((i - 3) * 56, -62 - (i - 3) ** 2 * 2.6, 7, palette.red)),
  );

export const topHat = (colour, band, emblem) =>
  join(
    cloth(
      symmetric('M0 -232Q50 -232 76 -222L64 -100L0 -96'),
      colour,
      fill(box(-99, -136, 198, 30), band),
    ),
    cloth(symmetric('M0 -106Q70 -104 112 -114Q126 -84 0 -80'), colour),
    at(30, -128, emblem, 1.2),
  );

/** Small and askew, so that the hair shows beside it. */
export const jauntyTopHat = (colour, band) => at(-26, -40, topHat(colour, band), 0.66, -28);

export const crown = (colour, velvet, jewel) =>
  join(
    cloth(ellipse(0, -130, 70, 50), velvet),
    metal(
      polygon(
        [
          [-78, -88],
          [-98, -176],
          [-46, -138],
          [0, -200],
          [46, -138],
          [98, -176],
          [78, -88],
        ],
        5,
      ),
      colour,
    ),
    mirrored(bead(98, -180, 9, white)),
    bead(0, -204, 10, white),
    at(0, -134, emblems.gem(jewel), 0.85),
    cloth(
      box(-90, -104, 180, 28, 14),
      white,
      times(5, (i) => fill(ellipse(i * 34 - 68, -90, 3, 6), INK)),
    ),
  );

export const bonnet = (colour, ribbon) =>
  join(
    cloth(puff(0, -112, 112, 38, { lobes: 14, depth: 0.2 }), colour),
    headband(ribbon),
    at(92, -84, emblems.bow(palette.pink), 0.9, 28),
  );

export const nurseCap = (colour, emblem) =>
  join(
    cloth(
      symmetric('M0 -172L84 -164L108 -128L92 -74Q50 -88 0 -88'),
      colour,
      stroke('M-110 -88Q0 -116 110 -88', palette.pink, 8),
    ),
    at(0, -136, emblem, 1.1),
  );

export const ravenHood = (colour, beak) =>
  join(
    times(5, (i) =>
      cloth(
        leaf([0, -110], polar(0, -110, 112, (i - 2) * 24), 36),
        i % 2 ? palette.purple : colour,
      ),
    ),
    cloth(DOME, colour),
    mirrored([bead(48, -116, 11, palette.yellow), fill(circle(46, -116, 5), INK)]),
    metal(symmetric('M0 -128Q22 -124 28 -96L0 -48'), beak),
  );

export const wolfHood = (colour) =>
  join(
    mirrored(
      cloth(
        polygon(
          [
            [36, -140],
            [92, -206],
            [104, -104],
          ],
          10,
        ),
        colour,
        fill(
          polygon(
            [
              [62, -136],
              [86, -172],
              [92, -120],
            ],
            4,
          ),
          palette.pink,
        ),
      ),
    ),
    mirrored([at(28, -74, emblems.fang(), 0.7), at(66, -68, emblems.fang(), 0.55)]),
    cloth(DOME, colour, fill(ellipse(0, -92, 46, 32), white)),
    mirrored(trinket(leaf([30, -122], [68, -134], 15), palette.yellow)),
    fill(ellipse(0, -106, 17, 11), INK),
  );

export const bicorne = (colour, edge, emblem, plume) =>
  join(
    plume && cloth(puff(0, -196, 26, 34, { lobes: 7 }), plume),
    cloth(
      symmetric('M0 -190C70 -190 84 -132 168 -112Q168 -76 120 -72Q60 -86 0 -84'),
      colour,
      mirrored(stroke('M0 -184C66 -184 80 -126 168 -106', edge, 14)),
    ),
    at(0, -128, emblem, 1.25),
  );

export const kabuto = (colour, lacing, crest) =>
  join(
    mirrored(
      times(3, (i) =>
        cloth(
          polygon(
            [
              [108 + i * 4, -22 - i * 30],
              [168 - i * 14, -6 - i * 32],
              [180 - i * 14, 28 - i * 32],
              [118, 12 - i * 30],
            ],
            6,
          ),
          colour,
          stroke(`M100 ${-10 - i * 30}L190 ${14 - i * 30}`, lacing, 5),
        ),
      ),
    ),
    metal(DOME, colour),
    cloth(BAND, coal),
    crest,
  );
export const crests = {
  crescent: metal(symmetric('M0 -132Q70 -136 92 -216Q108 -104 0 -100'), gold),
  antlers:
    mirrored(metal('M6 -100Q20 -170 52 -232L72 -214L92 -226Q66 -160 30 -96Z', gold)) +
    at(0, -112, emblems.sun(palette.red), 1.1),
};

export const stocking = (colour, fur) =>
  join(
    cloth(
      'M-96 -90C-90 -190 20 -222 96 -186Q146 -160 156 -112L128 -108Q116 -134 92 -138L100 -90Z',
      colour,
    ),
    cloth(puff(146, -100, 20, 20, { lobes: 7 }), fur),
    cloth(symmetric('M0 -118Q70 -118 112 -96Q130 -66 104 -62Q60 -80 0 -80'), fur),
  );

export const crestedHelm = (colour, crest) =>
  join(
    cloth(
      symmetric('M0 -244Q56 -244 88 -204L34 -136L0 -136'),
      crest,
      times(7, (i) => stroke(`M0 -110L${(i - 3) * 34} -250`, INK, 3, 0.35)),
    ),
    metal(FACE_FRAME, colour),
    metal(
      polygon(
        [
          [-6, -150],
          [28, -150],
          [20, -36],
          [11, -20],
          [2, -36],
        ],
        4,
      ),
      colour,
    ),
  );

export const visorHelm = (colour, plume) =>
  join(
    cloth('M0 -140C-10 -230 -90 -250 -146 -176Q-110 -190 -104 -160Q-70 -186 -40 -130Z', plume),
    metal(FACE_FRAME, colour),
    metal(
      symmetric('M0 -142Q80 -132 136 -64Q70 -82 0 -70'),
      palette.stone,
      times(7, (i) =>
        seam(`M${(i - 3) * 22} ${-120 + Math.abs(i - 3) * 5}L${(i - 3) * 22} -92`, 7),
      ),
    ),
    mirrored(bead(130, -62, 12, gold)),
  );

export const hornedHelm = (colour, band) =>
  join(
    mirrored(cloth('M66 -134Q124 -140 122 -222Q184 -130 98 -92Z', cream)),
    metal(DOME, colour),
    trinket(box(-13, -166, 26, 76, 6), band),
    cloth(
      BAND,
      band,
      times(7, (i) => fill(circle((i - 3) * 32, -91 + (i - 3) ** 2 * 2.1, 5), steel)),
    ),
  );

export const trapper = (colour, fur, ...inside) =>
  join(
    mirrored(cloth('M100 -80Q150 -80 156 -10Q158 36 132 36Q108 30 110 -20Z', fur)),
    cloth(DOME, colour, inside),
    cloth(box(-80, -122, 160, 46, 20), fur),
  );

export const nemes = (colour, stripe) =>
  join(
    cloth(
      symmetric('M0 -146Q90 -146 122 -104L184 40L140 124L104 112Q134 20 112 -40Q80 -78 0 -76'),
      colour,
      times(9, (i) =>
        stroke(`M-200 ${i * 32 - 104}Q0 ${i * 32 - 170} 200 ${i * 32 - 104}`, stripe, 14),
      ),
    ),
    cloth(BAND, colour),
    cord('M0 -92Q-14 -116 0 -134', palette.teal, 13),
    trinket(ellipse(2, -144, 15, 18), palette.teal),
  );

export const halo = (colour) =>
  join(glow(0, -196, 62, palette.yellow, 0.5), cord(ellipse(0, -196, 74, 17), colour, 11));

export const visor = (colour, band) => join(cloth(BAND, band), at(10, 0, cloth(PEAK, colour)));

export const peakedCap = (colour, band, emblem) =>
  join(
    cloth(
      symmetric('M0 -178Q80 -172 128 -142L94 -84L0 -90'),
      colour,
      stroke('M-110 -90Q0 -116 110 -90', band, 22),
    ),
    metal(PEAK, coal),
    at(0, -140, emblem, 1.05),
  );

export const toque = (colour) =>
  join(
    cloth(puff(0, -178, 92, 44, { lobes: 7 }), colour),
    cloth(
      symmetric('M0 -146L74 -142L80 -78Q40 -88 0 -88'),
      colour,
      times(5, (i) => stroke(`M${(i - 2) * 28} -136L${(i - 2) * 29} -98`, steel, 4)),
    ),
  );

export const flatTop = (skin, hair) =>
  join(
    mirrored([cord('M96 -104L126 -104', steel, 12), trinket(box(120, -122, 16, 36, 4), steel)]),
    cloth(
      symmetric('M0 -176L96 -176L100 -70Q50 -84 0 -82'),
      skin,
      fill(
        `M-110 -190L${times(11, (i) => `${i * 22 - 110} ${i % 2 ? -122 : -144}`).join('L')}L110 -190Z`,
        hair,
      ),
      seam('M10 -104L76 -98M26 -113L24 -94M44 -111L42 -92M62 -109L60 -90'),
    ),
  );

export const pointedHat = (colour, band, ...inside) =>
  join(
    cloth(ellipse(0, -94, 168, 28), colour),
    cloth(
      'M-82 -100Q-50 -200 0 -244Q50 -270 104 -216Q60 -226 48 -204L82 -100Q0 -80 -82 -100Z',
      colour,
      inside,
      stroke('M-90 -110Q0 -90 90 -110', band, 20),
    ),
  );

export const finnedCap = (colour, fin, emblem) =>
  join(
    mirrored(
      cloth(
        polygon(
          [
            [84, -84],
            [132, -196],
            [52, -128],
          ],
          5,
        ),
        fin,
      ),
    ),
    metal(DOME, colour),
    at(0, -120, emblem, 1.15),
  );

export const sheet = () => {
  const hood = symmetric(
    'M0 -170C110 -170 160 -90 160 10Q162 80 176 116Q140 132 118 112Q90 142 58 120Q30 144 0 124',
  );
  const holes = [ellipse(-39, -1, 36, 41), ellipse(61, -1, 36, 41), ellipse(11, 74, 15, 19)];
  return place(
    { opacity: 0.9 },
    cloth(
      hood,
      '#eef6ff',
      holes.map((hole) => fill(hole, '#2a2b52')),
    ),
    [-44, 56].map((x) => fill(circle(x, -10, 10), white)),
  );
};
