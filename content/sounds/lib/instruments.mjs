// The sources from which effects are mixed. Each peaks at about 1.
import {
  at, bandPass, gain, generate, glide, jitter, lowPass, mix, peakOf, repeat, sampleRate, shaped,
  tremolo,
} from './signal.mjs';

const TAU = 2 * Math.PI;
const HIGHEST_PARTIAL = 12000;

const levelled = (signal) => gain(1 / peakOf(signal), signal);

/** The frequency of a note such as C5 or F#4. */
export function pitchOf(note) {
  const [, letter, accidental, octave] = note.match(/^([A-G])([#b]?)(\d)$/);
  const semitone = 'C D EF G A B'.indexOf(letter) + ({ '#': 1, b: -1 }[accidental] ?? 0);
  return 440 * 2 ** (Number(octave) - 4 + (semitone - 9) / 12);
}

/** Notes separated by blanks, `step` apart; a dot is a rest. */
export function melody(notes, step, instrument) {
  const play = (note, index) => (note === '.' ? [] : [at(index * step, instrument(pitchOf(note)))]);
  return mix(...notes.split(' ').flatMap(play));
}

export const chord = (notes, instrument) => levelled(melody(notes, 0.008, instrument));

function oscillator(pitch, seconds, { harmonics = 1, vibrato = [0, 0] }) {
  const pitchAt = glide(pitch);
  const [rate, depth] = vibrato;
  let phase = 0;
  return generate(seconds, (time, share) => {
    const frequency = pitchAt(share) * (1 + depth * Math.sin(TAU * rate * time));
    phase += (TAU * frequency) / sampleRate;
    let sum = 0;
    for (let n = 1; n <= harmonics && n * frequency < HIGHEST_PARTIAL; n++) {
      sum += Math.sin(n * phase) / n;
    }
    return sum;
  });
}

/** Options: `harmonics`, `vibrato: [rate, depth]`, `attack` and `decay`. */
export const tone = (pitch, seconds, options = {}) =>
  levelled(shaped(oscillator(pitch, seconds, options), options));

/** Noise around a frequency. Options: `resonance`, `seed`, `attack` and `decay`. */
export function noise(frequency, seconds, { resonance = 1, seed = 1, ...envelope } = {}) {
  const band = bandPass(frequency, resonance, generate(seconds, jitter(seed)));
  return levelled(shaped(lowPass(9000, band), envelope));
}

// A struck body rings at a few [ratio, level] modes, of which the higher die first.
const struck = (modes, usual) => (pitch, seconds = usual) => {
  const ring = ([ratio, level]) =>
    gain(level, tone(pitch * ratio, seconds / Math.sqrt(ratio), { attack: 0.0015, decay: 4 }));
  return levelled(mix(...modes.filter(([ratio]) => pitch * ratio < HIGHEST_PARTIAL).map(ring)));
};

export const marimba = struck([[1, 1], [4, 0.28], [9.9, 0.05]], 0.4);
export const bell = struck([[1, 1], [2, 0.35], [3.01, 0.18], [4.17, 0.1], [5.43, 0.05]], 0.9);
export const glass = struck([[1, 1], [2.32, 0.4], [4.25, 0.2]], 0.45);
export const wood = struck([[1, 1], [1.58, 0.5], [2.57, 0.35], [4.1, 0.12]], 0.08);
export const metal = struck([[1, 1], [1.47, 0.7], [2.09, 0.6], [2.56, 0.4], [3.9, 0.3]], 0.5);

export function horn(pitch, seconds = 0.22) {
  const options = { harmonics: 14, vibrato: [5.5, 0.004], attack: 0.025, decay: 0.8 };
  const pair = mix(tone(pitch, seconds, options), gain(0.4, tone(pitch * 1.004, seconds, options)));
  return levelled(lowPass([pitch * 3, pitch * 7, pitch * 5, pitch * 2.5], pair));
}

export const pop = (pitch, seconds = 0.09) => tone([pitch * 0.55, pitch, pitch * 1.25], seconds);

export const thud = (pitch, seconds = 0.25) =>
  mix(
    tone([pitch * 2.2, pitch, pitch * 0.75, pitch * 0.6], seconds, { harmonics: 2, decay: 3 }),
    gain(0.4, noise([900, 250], seconds / 3)),
  );

export const whoosh = (frequency, seconds, seed = 1) =>
  noise(frequency, seconds, { resonance: 2.2, attack: seconds * 0.4, seed });

export const flick = (seed = 1) => noise([3600, 1800], 0.05, { seed, decay: 3 });

export const rumble = (seconds, attack = 0.01) =>
  levelled(lowPass(700, noise([260, 70], seconds, { attack })));

/** `make(random)` at irregular moments, ever softer by `fade`. */
export function scatter(count, seconds, make, { seed = 1, fade = 0.8 } = {}) {
  const random = jitter(seed);
  const step = seconds / count;
  const one = (_, share) => at(Math.abs(random()) * step, gain(1 - fade * share, make(random)));
  return levelled(repeat(count, step, one));
}

const PENTATONIC = ['C6', 'D6', 'E6', 'G6', 'A6', 'C7', 'D7', 'E7'].map(pitchOf);

export function sparkle(seconds, seed = 1) {
  const twinkle = (random) => glass(PENTATONIC[Math.floor(Math.abs(random()) * 7.99)], 0.3);
  return scatter(Math.ceil(seconds * 16), seconds, twinkle, { seed });
}

export const bubbles = (count, seconds, pitch) =>
  scatter(count, seconds, (random) => pop(pitch * 1.6 ** random(), 0.07));

export const pebbles = (count, seconds) =>
  scatter(count, seconds, (random) => wood(520 * 1.8 ** random(), 0.05));

export function crackle(count, seconds, fade = 0.8) {
  const snap = (random) => gain(random(), noise(2400 * 1.7 ** random(), 0.012, { attack: 0.001 }));
  return scatter(count, seconds, snap, { fade });
}

export const flames = (seconds) =>
  mix(
    tremolo(17, 0.3, noise([220, 700, 520, 300], seconds, { attack: 0.08, decay: 1.2 })),
    gain(0.35, crackle(Math.ceil(seconds * 22), seconds)),
  );

export const flutter = (seconds, rate, seed = 1) =>
  tremolo(rate, 0.95, noise([700, 1000, 600], seconds, { attack: seconds / 3, decay: 1, seed }));

// The first two formants of a small throat.
const VOWELS = { a: [1000, 1550], e: [680, 2300], i: [400, 2900], o: [600, 1050], u: [420, 900] };

/** The creature's voice, gliding through pitches and through a string of vowels. */
export function voice(vowels, pitch, seconds, options = {}) {
  const settings = { harmonics: 16, vibrato: [7, 0.015], attack: 0.025, decay: 0.7, ...options };
  const cords = tone(pitch, seconds, settings);
  const formant = (index) => [...vowels.padEnd(2, vowels)].map((vowel) => VOWELS[vowel][index]);
  return levelled(
    mix(bandPass(formant(0), 4, cords), bandPass(formant(1), 6, cords), gain(0.1, cords)),
  );
}
