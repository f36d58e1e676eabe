// What the modules of ../effects are written with. Each exports `{name: group}` by default.
export * from './instruments.mjs';
export * from './signal.mjs';

/**
 * Makes sound groups on a bus. `make` gives a signal, or a list of them to play in turn.
 * Options: `volume` (all groups start equally loud), `voices` and `loops`.
 */
export const onBus = (bus, defaults = {}) => (make, options = {}) => ({
  bus, make, volume: 0.7, voices: 2, loops: false, ...defaults, ...options,
});
