// Spells, from the box to the hit.
import {
  at,
  bell,
  bubbles,
  chord,
  crackle,
  flutter,
  gain,
  glass,
  looped,
  melody,
  mix,
  noise,
  onBus,
  pop,
  repeat,
  room,
  rumble,
  scatter,
  sparkle,
  thud,
  tone,
  tremolo,
  voice,
  whoosh,
} from '../lib/index.mjs';

const spell = onBus('MultiplayerSpells', { voices: 3 });

const squeaks = (count, seconds) =>
  scatter(count, seconds, (random) => tone([3000 + 500 * random(), 2100], 0.05), { fade: 0.2 });
const shimmer = (pitch) => tone(pitch, 1.8, { vibrato: [6, 0.008], attack: 0.3 });
const hiccup = () => gain(0.8, voice('ui', [420, 900], 0.1));

export default {
  PvP_SpellCollect: spell(() => room(mix(pop(420), melody('E5 A5 C#6 E6', 0.05, bell))), {
    volume: 0.55,
  }),
  ShieldSpell: spell(
    () => room(mix(tone([160, 520], 0.35, { attack: 0.1 }), at(0.15, chord('C5 G5 D6', shimmer)))),
    {
      volume: 0.5,
    },
  ),
  SpeedUpSpell: spell(() =>
    mix(
      gain(0.5, tone([140, 900], 0.6, { harmonics: 5, attack: 0.2 })),
      noise([500, 2400, 1800, 1200], 2.5, { attack: 0.35, resonance: 2 }),
    ),
  ),
  GhostSpell: spell(
    () =>
      room(
        tone([330, 620, 520, 300], 1.5, {
          harmonics: 2,
          vibrato: [5.5, 0.035],
          attack: 0.4,
          decay: 1,
        }),
        { wet: 0.6, seconds: 1.2 },
      ),
    {
      volume: 0.45,
    },
  ),
  DrunkSpell: spell(() =>
    mix(
      gain(
        0.6,
        tone([440, 300, 400, 240, 330, 200], 3.5, {
          harmonics: 3,
          vibrato: [3, 0.08],
          attack: 0.2,
          decay: 1,
        }),
      ),
      gain(0.5, bubbles(14, 3, 600)),
      at(0.7, repeat(2, 1.5, hiccup)),
    ),
  ),
  SonicBlastSpell: spell(
    () =>
      room(
        mix(
          thud(55, 0.7),
          tremolo(24, 0.7, tone([900, 180, 70], 0.8, { harmonics: 4 })),
          noise([2500, 200], 0.8),
        ),
      ),
    {
      volume: 0.85,
    },
  ),
  BatsSpellUse: spell(() => mix(flutter(0.9, 19), gain(0.35, squeaks(6, 0.7)))),
  BatsSpell: spell(
    () =>
      looped(
        2,
        mix(
          repeat(4, 0.5, (i) => flutter(1.2, 15 + i * 2, i + 1)),
          gain(0.3, squeaks(9, 2)),
        ),
      ),
    {
      volume: 0.4,
      loops: true,
    },
  ),
  IceSpell: spell(() =>
    room(mix(whoosh([900, 4500], 0.35), gain(0.6, melody('E6 G#6 B6 E7', 0.04, glass)))),
  ),
  IceSpellFlight: spell(
    () => mix(noise(3200, 3, { attack: 0.3, decay: 1, resonance: 5 }), gain(0.4, sparkle(2.5))),
    {
      volume: 0.25,
    },
  ),
  IceSpellHit: spell(() =>
    room(
      mix(
        thud(140),
        crackle(26, 0.4),
        gain(
          0.7,
          scatter(12, 0.35, (random) => glass(2000 * 1.6 ** random())),
        ),
      ),
    ),
  ),
  LightningSpell_Clouds: spell(() => tremolo(6, 0.4, rumble(1.8, 0.5)), { volume: 0.6 }),
  LightningSpell_Hit: spell(() =>
    room(
      mix(
        noise([5000, 700], 0.35, { resonance: 0.6 }),
        gain(0.5, tremolo(55, 1, tone([1400, 160], 0.3, { harmonics: 9 }))),
        at(0.05, rumble(1.5)),
      ),
    ),
  ),
};
