// The racer, what it collects and what kills it.
import {
  at,
  bell,
  bubbles,
  flames,
  flutter,
  gain,
  looped,
  marimba,
  melody,
  metal,
  mix,
  noise,
  onBus,
  pebbles,
  pop,
  repeat,
  room,
  rumble,
  thud,
  tone,
  tremolo,
  voice,
  whoosh,
  wood,
} from '../lib/index.mjs';

const racer = onBus('CharacterEffects', { voices: 4 });
const level = onBus('LevelSoundEffects', { volume: 0.5, voices: 6 });
const campaign = onBus('CampaignEffects');

const yelp = () => gain(0.6, voice('aou', [620, 880, 480], 0.32));
const splash = (pitch) =>
  mix(
    thud(pitch / 4, 0.2),
    noise([pitch * 5, pitch * 2], 0.6),
    at(0.15, gain(0.6, bubbles(10, 0.7, pitch))),
  );
const sizzle = (seconds) => gain(0.4, noise(5200, seconds, { attack: 0.05, decay: 1.5 }));
const throwOf = (pitch, seed) =>
  mix(
    whoosh([pitch, pitch * 5], 0.14, seed),
    gain(0.5, tone([pitch * 0.6, pitch * 1.5], 0.13)),
    at(0.11, gain(0.5, wood(pitch))),
  );
const creak = (pitch) => gain(0.2, tremolo(34, 1, voice('o', [pitch, pitch * 1.2], 0.35)));

export default {
  ArmReach: racer(() => [480, 540, 440].map((pitch, i) => throwOf(pitch, i + 1)), { volume: 0.4 }),
  Turn: racer(
    () => [13, 16].map((rate) => tremolo(rate, 0.7, whoosh([500, 1500, 700], 0.4, rate))),
    {
      volume: 0.25,
    },
  ),
  StoneImpact: racer(() =>
    mix(thud(95, 0.3), wood(330, 0.15), at(0.05, yelp()), at(0.1, gain(0.4, pebbles(6, 0.4)))),
  ),
  River_Water: racer(() => splash(520)),
  Swamp_Acid: racer(() => mix(splash(330), sizzle(0.9))),
  Swamp_Blushing: racer(() => bubbles(12, 0.9, 260), { volume: 0.5 }),
  Volcano_Burn: racer(() => mix(flames(0.8), yelp())),
  Volcano_BurnInLava: racer(() => mix(splash(200), flames(1), sizzle(1.1), yelp())),

  Banana: campaign(
    () =>
      ['G5 C6', 'A5 D6', 'C6 E6', 'D6 G6'].map((notes) =>
        mix(gain(0.6, pop(600)), melody(notes, 0.055, marimba)),
      ),
    {
      volume: 0.5,
      voices: 4,
    },
  ),
  TutanBird: campaign(() =>
    room(
      mix(
        gain(0.7, flutter(3, 5)),
        repeat(2, 0.3, () => voice('ia', [900, 1500, 1050], 0.26)),
      ),
    ),
  ),
  TimeFinish: campaign(
    () =>
      repeat(14, 0.5, (i) =>
        mix(wood(i % 2 ? 760 : 1010, 0.12), gain(i % 2 ? 0 : 0.4, bell(1319, 0.3))),
      ),
    {
      volume: 0.5,
      voices: 1,
    },
  ),

  Hazard_Crush: level(() =>
    mix(thud(62, 0.45), rumble(0.7), at(0.08, gain(0.35, pebbles(8, 0.5)))),
  ),
  Hazard_Flame: level(() => flames(1.3), { volume: 0.35 }),
  Hazard_Spear: level(
    () => mix(whoosh([1500, 5000], 0.12), at(0.07, gain(0.6, metal(1750, 0.35)))),
    {
      volume: 0.3,
    },
  ),
  Hazard_Swing: level(
    () =>
      looped(
        3,
        repeat(2, 1.5, (i) =>
          mix(whoosh([180, 520, 200], 1.2, i + 1), at(1.1, creak(140 + i * 25))),
        ),
      ),
    {
      volume: 0.3,
      voices: 32,
      loops: true,
    },
  ),
};
