// A signal is an array of mono samples. Times are in seconds, frequencies in hertz.

export const sampleRate = 44100;

const samplesIn = (seconds) => Math.round(seconds * sampleRate);

/** `sample(time, share)` over a duration, where the share runs from 0 to 1. */
export function generate(seconds, sample) {
  const signal = new Float32Array(samplesIn(seconds));
  for (let i = 0; i < signal.length; i++) signal[i] = sample(i / sampleRate, i / signal.length);
  return signal;
}

/** A number, or a list of positive numbers to glide through, as a function of the share. */
export function glide(values) {
  if (!Array.isArray(values)) return () => values;
  return (share) => {
    const place = share * (values.length - 1);
    const index = Math.min(Math.floor(place), values.length - 2);
    return values[index] * (values[index + 1] / values[index]) ** (place - index);
  };
}

/** The same numbers between -1 and 1 for the same seed. */
export function jitter(seed = 1) {
  let state = Math.imul(seed, 0x9e3779b1) | 1;
  return () => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return state / 2 ** 31;
  };
}

export function mix(...signals) {
  const sum = new Float32Array(Math.max(...signals.map((signal) => signal.length)));
  for (const signal of signals) for (let i = 0; i < signal.length; i++) sum[i] += signal[i];
  return sum;
}

export function at(seconds, signal) {
  const delayed = new Float32Array(samplesIn(seconds) + signal.length);
  delayed.set(signal, samplesIn(seconds));
  return delayed;
}

export const gain = (factor, signal) => signal.map((sample) => sample * factor);

export const peakOf = (signal) => signal.reduce((peak, s) => Math.max(peak, Math.abs(s)), 0);

/** `make(index, share)` again and again, `step` apart. */
export function repeat(count, step, make) {
  const one = (_, index) => at(index * step, make(index, index / count));
  return mix(...Array.from({ length: count }, one));
}

/** Rises over `attack`, then dies away: evenly at a `decay` of 1, ever more sharply above it. */
export function shaped(signal, { attack = 0.004, decay = 2 } = {}) {
  const rise = samplesIn(attack);
  const fall = signal.length - rise;
  const level = (i) =>
    i < rise ? Math.sin(((i / rise) * Math.PI) / 2) ** 2 : (1 - (i - rise) / fall) ** decay;
  return signal.map((sample, i) => sample * level(i));
}

export function tremolo(rate, depth, signal) {
  const dip = (i) => 0.5 + 0.5 * Math.cos((2 * Math.PI * rate * i) / sampleRate);
  return signal.map((sample, i) => sample * (1 - depth * dip(i)));
}

// A state-variable filter with trapezoidal integrators, which stays stable while it sweeps.
function filtered(signal, frequency, resonance, output) {
  const frequencyAt = glide(frequency);
  let [first, second] = [0, 0];
  return signal.map((sample, i) => {
    const g = Math.tan((Math.PI * frequencyAt(i / signal.length)) / sampleRate);
    const band = (first + g * (sample - second)) / (1 + g * (g + 1 / resonance));
    const low = second + g * band;
    first = 2 * band - first;
    second = 2 * low - second;
    return output === 'low' ? low : band / resonance;
  });
}

export const lowPass = (frequency, signal) => filtered(signal, frequency, 0.7, 'low');
export const bandPass = (frequency, resonance, signal) =>
  filtered(signal, frequency, resonance, 'band');

/** Adds the tail of a small, soft room. */
export function room(signal, { wet = 0.25, seconds = 0.7 } = {}) {
  const dry = mix(signal, new Float32Array(signal.length + samplesIn(seconds)));
  const echoes = [0.0233, 0.0297, 0.0371, 0.0411, 0.0437, 0.0533].map((delay) => {
    const lag = samplesIn(delay);
    const feedback = 0.001 ** (delay / seconds);
    const echo = new Float32Array(dry.length);
    for (let i = lag; i < dry.length; i++) echo[i] = (dry[i - lag] + echo[i - lag]) * feedback;
    return echo;
  });
  return mix(dry, gain(wet / 3, lowPass(4500, mix(...echoes))));
}

/** Folds what sounds after `length` samples onto the start, so that the signal loops. */
export function folded(signal, length) {
  const loop = new Float32Array(length);
  signal.forEach((sample, i) => (loop[i % length] += sample));
  return loop;
}

export const looped = (seconds, signal) => folded(signal, samplesIn(seconds));
