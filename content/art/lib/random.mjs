// Repeatable randomness: the same seed draws the same picture, so the build's cache holds.

/** A generator for a seed, which is a number or a name. */
export function seeded(seed) {
  let state = [...String(seed)].reduce((sum, c) => Math.imul(sum, 31) + c.charCodeAt(0), 7);
  const next = () => {
    state = (state + 0x6d2b79f5) | 0;
    let bits = Math.imul(state ^ (state >>> 15), state | 1);
    bits ^= bits + Math.imul(bits ^ (bits >>> 7), bits | 61);
    return ((bits ^ (bits >>> 14)) >>> 0) / 2 ** 32;
  };
  return {
    next,
    range: (low, high) => low + next() * (high - low),
    int: (low, aboveHigh) => Math.floor(low + next() * (aboveHigh - low)),
    pick: (items) => items[Math.floor(next() * items.length)],
  };
}
