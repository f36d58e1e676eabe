// Before and after a race: the lobby, the choice of spells, the results.
import {
  at,
  bell,
  chord,
  crackle,
  flick,
  gain,
  glass,
  horn,
  looped,
  marimba,
  melody,
  mix,
  noise,
  onBus,
  pebbles,
  pop,
  repeat,
  room,
  rumble,
  scatter,
  sparkle,
  thud,
  whoosh,
  wood,
} from '../lib/index.mjs';

const lobby = onBus('GUI Sounds', { volume: 0.6 });
const result = onBus('LevelEndScreen', { volume: 0.65 });
// These sound just as the race mutes the menus.
const signal = onBus('Signals');

const ticking = { volume: 0.3, voices: 1 };
const ticks =
  (instrument, from, step = 0.07) =>
  () =>
    repeat(Math.round(4 / step), step, (_, share) => instrument(from * 2 ** share, 0.1));
const star = (notes, glitter) => () =>
  room(mix(thud(130, 0.15), melody(notes, 0.05, bell), at(0.1, gain(0.4, sparkle(glitter)))));
const embers = (seed) => noise(320, 2, { attack: 1, decay: 1, seed });

export default {
  PvP_Fire: lobby(
    () =>
      looped(
        4,
        mix(
          repeat(4, 1, (i) => embers(i + 1)),
          crackle(36, 4, 0),
        ),
      ),
    {
      volume: 0.15,
      voices: 1,
      loops: true,
    },
  ),
  PvP_FriendJoin: lobby(() => room(mix(pop(400), melody('C5 F5 A5', 0.07, marimba)))),
  PvP_PlayersPayBanana: lobby(
    () => [700, 790, 880].map((pitch) => mix(pop(pitch), marimba(pitch, 0.15))),
    {
      volume: 0.3,
      voices: 4,
    },
  ),
  PvP_BananaFall: lobby(() => scatter(16, 0.8, (random) => marimba(520 * 1.5 ** random(), 0.15))),
  PvP_StonePedestal: lobby(() =>
    mix(thud(58, 0.5), rumble(0.9), at(0.1, gain(0.35, pebbles(9, 0.6)))),
  ),
  PvP_SpellCardDrag: lobby(() => mix(flick(), gain(0.6, pop(700))), { volume: 0.4 }),
  PvP_SpellCardDrop: lobby(() => mix(thud(170, 0.12), at(0.03, gain(0.6, bell(1047, 0.4))))),

  PvP_Countdown: signal(() => room(marimba(523))),
  PvP_CountdownLast: signal(() => room(mix(marimba(1047), bell(1047)))),
  PvP_Start: signal(() =>
    room(
      mix(
        thud(90),
        horn(392, 0.12),
        at(
          0.12,
          chord('C5 E5 G5', (pitch) => horn(pitch, 0.55)),
        ),
      ),
    ),
  ),

  PVP_MatchResultItemChoose: lobby(() => mix(whoosh([500, 1800], 0.2), at(0.1, pop(660)))),
  PVP_MatchResultItemDrop: lobby(() => room(mix(thud(120), melody('G5 C6', 0.06, bell)))),
  PVP_MatchResultItemSlide: lobby(() => whoosh([1400, 700], 0.22), { volume: 0.3 }),
  PVP_MatchResultItemScroll: lobby(ticks(wood, 600, 0.09), ticking),
  PVP_MatchResultItemCountIncrease: lobby(ticks(glass, 1047), ticking),

  Score: result(ticks(marimba, 659), ticking),
  XpCountdown: result(ticks(pop, 600), ticking),
  DeathCount: result(ticks(wood, 330, 0.12), ticking),
  XpCountdownEnd: result(() => room(melody('G5 C6', 0.06, bell)), { volume: 0.45 }),
  LevelEndScreenFirstStar: result(star('G4 C5 E5', 0.2)),
  LevelEndScreenSecondStar: result(star('C5 E5 G5', 0.4)),
  LevelEndScreenThirdStar: result(star('E5 G5 C6 E6', 0.9)),
  LevelUp: result(() =>
    room(
      mix(
        melody('G4 C5 E5 G5 . E5', 0.1, (pitch) => horn(pitch, 0.13)),
        at(
          0.6,
          mix(
            chord('C5 E5 G5 C6', (pitch) => horn(pitch, 0.9)),
            gain(0.4, sparkle(1)),
          ),
        ),
      ),
    ),
  ),
};
