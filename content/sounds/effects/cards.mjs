// Card packs: choosing one, tearing it open and turning its cards.
import {
  at,
  bell,
  chord,
  flames,
  flick,
  gain,
  horn,
  marimba,
  melody,
  mix,
  noise,
  onBus,
  repeat,
  room,
  rumble,
  sparkle,
  thud,
  tremolo,
  voice,
  whoosh,
} from '../lib/index.mjs';

const card = onBus('GUI Sounds', { volume: 0.6 });

const croak = () => repeat(2, 0.19, (i) => tremolo(42, 1, voice('oe', [170 + i * 40, 230], 0.15)));
const drumming = () =>
  mix(
    repeat(4, 0.09, (i) => thud(120 + (i % 2) * 25, 0.14)),
    at(0.3, voice('uo', [150, 210], 0.25)),
  );
const roar = () =>
  mix(tremolo(31, 0.7, voice('oaao', [95, 150, 130, 80], 0.8)), gain(0.5, flames(0.9)));

const opening = (call) => () =>
  room(
    mix(
      call(),
      at(0.3, gain(0.7, whoosh([300, 2600], 0.7))),
      at(0.85, mix(tremolo(70, 0.8, noise([1500, 4000], 0.2)), thud(90))),
      at(0.95, gain(0.7, sparkle(0.7))),
    ),
  );

export default {
  Deck_FrogSelect: card(croak),
  Deck_GorillaSelect: card(drumming),
  Deck_DragonSelect: card(roar),
  Deck_SpellPackOpeningFrog: card(opening(croak)),
  Deck_SpellPackOpeningGorilla: card(opening(drumming)),
  Deck_SpellPackOpeningDragon: card(opening(roar)),
  Deck_FrogFlip: card(() => mix(flick(), at(0.4, melody('G5 C6', 0.08, marimba)))),
  Deck_GorillaFlip: card(() =>
    room(
      mix(whoosh([400, 2000], 0.45), at(0.4, mix(thud(100), melody('C5 G5 C6 E6', 0.07, bell)))),
    ),
  ),
  Deck_DragonFlip: card(() =>
    room(
      mix(
        gain(0.7, flames(0.9)),
        at(
          0.9,
          mix(
            rumble(0.8),
            chord('C4 G4 C5 E5', (pitch) => horn(pitch, 0.9)),
          ),
        ),
        at(0.95, gain(0.5, sparkle(1))),
      ),
    ),
  ),
};
