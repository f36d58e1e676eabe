// The game's palette, and the tones that are derived from a colour. Colours are "#rrggbb".

export const palette = {
  ink: '#33201f',
  white: '#ffffff',
  cream: '#fff1cf',
  sand: '#f0cf8e',
  wood: '#c4823f',
  bark: '#7d4a2b',
  stone: '#98a2ad',
  slate: '#586377',
  coal: '#3b3a4a',
  steel: '#c9d6e2',
  gold: '#ffc21f',
  yellow: '#ffe04a',
  orange: '#ff8f26',
  red: '#ee4538',
  pink: '#ff7fae',
  purple: '#9a5be0',
  navy: '#30478f',
  blue: '#3391f0',
  sky: '#86d8ff',
  teal: '#22bfae',
  jungle: '#23884a',
  green: '#62c432',
  lime: '#b4e33d',
};

const SHADOW_HUE = '#3a1650';
const LIGHT_HUE = '#fffbe0';

const channelsOf = (colour) => [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16));
const colourOf = (channels) =>
  `#${channels.map((value) => Math.round(value).toString(16).padStart(2, '0')).join('')}`;

export function mix(from, to, amount) {
  if (![from, to].every((colour) => /^#[0-9a-f]{6}$/i.test(colour))) {
    throw new Error(`cannot mix ${from} and ${to}: colours are #rrggbb`);
  }
  const target = channelsOf(to);
  return colourOf(channelsOf(from).map((value, i) => value + (target[i] - value) * amount));
}

/** A shadow tone. Weak channels fall fastest and the rest leans to violet, so it never greys. */
export function darken(colour, amount = 0.24) {
  const deepened = channelsOf(colour).map((value) => 255 * (value / 255) ** (1 + amount * 1.6));
  return mix(colourOf(deepened), SHADOW_HUE, amount * 0.6);
}

export const lighten = (colour, amount = 0.4) => mix(colour, LIGHT_HUE, amount);

/** A dark line colour that keeps a trace of what it surrounds. */
export const outlineOf = (colour) => mix(colour, palette.ink, 0.85);
