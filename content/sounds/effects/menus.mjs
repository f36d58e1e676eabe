// Controls, popups, currencies, the store and the campaign map.
import {
  at,
  bell,
  chord,
  flick,
  gain,
  glass,
  horn,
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
  sparkle,
  thud,
  tone,
  tremolo,
  whoosh,
  wood,
} from '../lib/index.mjs';

// A bus of its own, so that the pause popup still answers while a race has the menus muted.
const control = onBus('Controls', { volume: 0.5 });
const menu = onBus('GUI Sounds', { volume: 0.6 });
const counter = onBus('GUI Sounds', { volume: 0.35, voices: 1 });

const count = (instrument, from, ratio) => () =>
  repeat(18, 0.065, (_, share) => instrument(from * ratio ** share, 0.14));
const cards = (from, ratio) => () =>
  repeat(5, 0.055, (i, share) => mix(flick(i + 1), gain(0.5, wood(from * ratio ** share))));
const worn = (signal) => mix(gain(0.5, whoosh([600, 2000], 0.14)), at(0.1, signal));
const fanfare = (notes, last) =>
  room(
    mix(
      melody(notes, 0.11, (pitch) => horn(pitch, 0.13)),
      at(
        0.33,
        chord(last, (pitch) => horn(pitch, 0.7)),
      ),
      at(0.33, gain(0.35, sparkle(0.7))),
    ),
  );

export default {
  Menu_ButtonCommon: control(() => [620, 660].map((p) => mix(pop(p), gain(0.5, wood(p * 1.3))))),
  Menu_ChangeTab: control(() => mix(wood(700), at(0.04, marimba(784, 0.16))), { voices: 1 }),
  Menu_ToggleButton: control(() => mix(wood(900), at(0.06, wood(1250))), { voices: 1 }),
  Menu_PopUpOpen: control(() => mix(gain(0.5, whoosh([500, 2200], 0.2)), at(0.12, pop(520, 0.14)))),
  Menu_PopUpClose: control(() => mix(gain(0.5, whoosh([2000, 450], 0.2)), tone([560, 280], 0.14))),
  Menu_Tooltip: control(() => melody('A5 D6', 0.05, pop)),

  Menu_ChangeItem: menu(() => mix(gain(0.4, flick()), marimba(880, 0.18)), { volume: 0.45 }),
  Menu_QuantityButton: menu(() => melody('E5 A5', 0.045, pop), { volume: 0.45 }),
  Menu_NotificationIn: menu(() => room(melody('G5 C6', 0.1, bell)), { volume: 0.45 }),
  Menu_NotificationOut: menu(() => whoosh([1800, 600], 0.25), { volume: 0.25 }),
  Menu_HourlyReward: menu(() => room(melody('C6 G5 C6 E6', 0.1, bell)), { voices: 1 }),
  Menu_ExclusiveOffer: menu(() => fanfare('G4 C5 E5', 'C5 E5 G5')),
  // A calendar page turns, and the day's chime rings.
  Menu_DailyReward: menu(() => mix(gain(0.5, whoosh([600, 2400], 0.18)), at(0.14, room(melody('E5 G5 C6 E6', 0.09, bell))))),
  Menu_UnclaimedRewards: menu(() => mix(at(0, pop(440, 0.12)), at(0.1, fanfare('C5 E5 G5', 'E5 G5 C6')))),
  Menu_BananaGang: menu(() =>
    mix(
      fanfare('F4 A4 C5', 'F4 C5 F5'),
      repeat(4, 0.11, () => thud(110)),
    ),
  ),
  Menu_X2Shake: menu(() => tremolo(16, 0.9, noise(4200, 0.45, { attack: 0.1 })), { volume: 0.15 }),
  Menu_PaymentSuccess: menu(() =>
    room(mix(melody('C5 E5 G5 C6 E6', 0.08, bell), at(0.3, gain(0.5, sparkle(0.6))))),
  ),
  Menu_PaymentFailed: menu(() => room(melody('E4 C4', 0.2, (pitch) => horn(pitch, 0.34)))),
  Menu_InventoryFloatingRock: menu(() => mix(rumble(0.7, 0.25), gain(0.3, pebbles(6, 0.6))), {
    volume: 0.4,
  }),

  Menu_BananaIncrease: counter(count(marimba, 523, 2)),
  Menu_BananaDecrease: counter(count(marimba, 880, 0.5)),
  Menu_CrystalIncrease: counter(count(glass, 1047, 2)),
  Menu_CrystalDecrease: counter(count(glass, 1760, 0.5)),
  Menu_EnergyIncrease: counter(() => tone([300, 1200], 0.5, { harmonics: 3, vibrato: [22, 0.08] })),
  Menu_EnergyDecrease: counter(() => tone([900, 280], 0.4, { harmonics: 3, vibrato: [22, 0.08] })),

  Menu_StoreTicket: menu(() =>
    mix(
      repeat(3, 0.03, (i) => flick(i + 1)),
      at(0.1, bell(1319, 0.4)),
    ),
  ),
  Menu_StoreCardsAscending: menu(cards(500, 2), { volume: 0.4 }),
  Menu_StoreCardsFalling: menu(cards(900, 0.5), { volume: 0.4 }),

  Items_HelmetEquipped: menu(() => worn(mix(thud(170, 0.15), gain(0.6, metal(540, 0.3))))),
  Items_GlassesEquipped: menu(() => worn(melody('E6 B6', 0.06, glass))),
  Items_NecklaceEquipped: menu(() => worn(sparkle(0.3))),
  Items_BeltEquipped: menu(() => worn(mix(wood(800), at(0.07, metal(1300, 0.15))))),
  Items_JacketEquipped: menu(() => worn(tremolo(60, 0.8, whoosh([900, 3200], 0.22)))),

  Map_LevelToLevelJump: menu(() =>
    tone([220, 520, 660], 0.32, { harmonics: 2, vibrato: [24, 0.07] }),
  ),
  Map_ScrollEffect: menu(() => whoosh([400, 1400, 500], 0.5), { volume: 0.3 }),
  Map_NewEpisodeCloud: menu(() =>
    room(mix(whoosh([300, 1800], 1.3), at(0.4, melody('C5 D5 E5 G5 A5 C6 E6', 0.09, bell)))),
  ),
};
