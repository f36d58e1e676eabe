// The achievements' icons, "achievement_icons/CollectBanana": a six-sided medal with a gold rim,
// tinted by what the achievement is about, and the picture of the deed on it.
import { glint, palette, polar, polygon, solid, sprite, star, stockIcon } from '../lib/index.mjs';

const SIZE = 160;
const C = SIZE / 2;

const KIND = {
  campaign: palette.jungle,
  race: palette.navy,
  spell: palette.purple,
  social: palette.pink,
  misc: palette.teal,
};

const hexagon = (radius) =>
  polygon(Array.from({ length: 6 }, (_, i) => polar(C, C + 4, radius, i * 60 + 30)), radius * 0.18);

function medal(colour, picture, { ribbon } = {}) {
  return sprite(SIZE, SIZE, [
    solid(hexagon(74), palette.gold, { depth: 8, outline: 6 }),
    solid(hexagon(60), colour, { depth: 8, outline: 3 }),
    ribbon && solid(star(C, C + 4, 46, 36, 10, 4), palette.cream, { depth: 0, outline: 2 }),
    stockIcon(picture, C, C + 2, ribbon ? 66 : 78),
    glint(C - 34, C - 38, 13),
  ]);
}

export default {
  LevelUp: medal(KIND.misc, 'up-arrow'),
  CollectStarsRiver: medal(palette.blue, 'glowing-star'),
  CollectStarsSwamp: medal(palette.jungle, 'glowing-star'),
  CollectStarsVolcano: medal(palette.red, 'glowing-star'),
  CollectStarsHorror: medal(palette.coal, 'glowing-star'),
  CollectStarsTemple: medal(palette.wood, 'glowing-star'),
  DieInSingleLevel: medal(KIND.misc, 'face-with-head-bandage'),
  Die: medal(KIND.misc, 'face-with-spiral-eyes'),
  CompleteCampWODying: medal(KIND.campaign, 'shield'),
  CollectBanana: medal(KIND.campaign, 'banana'),
  UsePowerUps: medal(KIND.campaign, 'high-voltage'),
  CompletePvP4th: medal(KIND.race, 'sports-medal'),
  CompletePvP2nd: medal(KIND.race, '2nd-place-medal'),
  CompletePvP1st: medal(KIND.race, '1st-place-medal'),
  FinishPvPUnder60sec: medal(KIND.race, 'stopwatch'),
  FinishPvPWODying: medal(KIND.race, 'red-heart'),
  FinishPvPWOSpellUse: medal(KIND.race, 'flexed-biceps'),
  FinishPvPWOSpellTarget: medal(KIND.race, 'ninja'),
  CastSpellsSingleMatch: medal(KIND.spell, 'collision'),
  CastSpellsCommon: medal(KIND.spell, 'magic-wand'),
  CastSpellsRare: medal(KIND.spell, 'sparkles', { ribbon: true }),
  CastSpellsEpic: medal(KIND.spell, 'crystal-ball', { ribbon: true }),
  OpenCardPack: medal(KIND.misc, 'package'),
  CollectSpellCommon: medal(KIND.spell, 'wrapped-gift'),
  CollectSpellRare: medal(KIND.spell, 'gem-stone', { ribbon: true }),
  CollectSpellEpic: medal(KIND.spell, 'crown', { ribbon: true }),
  JoinPvPWFriends: medal(KIND.social, 'handshake'),
  HaveFriends: medal(KIND.social, 'people-hugging'),
  PartyInvCancelledByOthers: medal(KIND.social, 'broken-heart'),
  SendEmoji: medal(KIND.social, 'smiling-face-with-heart-eyes'),
  DoubleRewards: medal(KIND.misc, 'clapper-board'),
  SpendBanana: medal(palette.orange, 'money-bag'),
  SpendCrystal: medal(palette.purple, 'gem-stone'),
  FirstInLeaderboard: medal(palette.gold, 'trophy', { ribbon: true }),
  TopTenInLeaderboard: medal(palette.orange, 'chart-increasing'),
};
