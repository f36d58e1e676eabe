// The quests' icons, "quest_icons/CollectBanana", and "quest_icons/Daily" for the whole day's set:
// a round badge in the colour of the quest's kind with the picture of the deed on it.
import { circle, glint, palette, place, solid, sprite, star, stockIcon } from '../lib/index.mjs';

const SIZE = 160;
const C = SIZE / 2;

// Campaign green, races blue, friends pink, the rest orange.
const KIND = { campaign: palette.green, race: palette.blue, social: palette.pink, misc: palette.orange };

function badge(colour, picture, { extra } = {}) {
  return sprite(SIZE, SIZE, [
    solid(circle(C, C + 3, 72), colour, { depth: 10, outline: 6 }),
    solid(circle(C, C + 3, 56), palette.cream, { depth: 5, outline: 3 }),
    stockIcon(picture, C, C + 2, 84),
    extra,
    glint(C - 38, C - 40, 14),
  ]);
}

// A small number on a gold disc at the lower right, for a place in a race.
const placeMark = (n) =>
  place({ x: C + 44, y: C + 46 }, solid(circle(0, 0, 22), palette.gold, { depth: 4, outline: 4 }),
    stockIcon(`keycap-${n}`, 0, 0, 30, { outline: 0 }));

const quests = {
  CollectAllStars: badge(KIND.campaign, 'glowing-star'),
  CompleteCampaignLevels: badge(KIND.campaign, 'chequered-flag'),
  LevelUp: badge(KIND.misc, 'up-arrow'),
  UsePowerUps: badge(KIND.campaign, 'high-voltage'),
  CollectBanana: badge(KIND.campaign, 'banana'),
  DoubleRewards: badge(KIND.misc, 'clapper-board'),
  CompleteCampWODying: badge(KIND.campaign, 'shield'),
  CompletePvP1st: badge(KIND.race, '1st-place-medal'),
  CompletePvP2nd: badge(KIND.race, '2nd-place-medal'),
  FinishPvPUnder60sec: badge(KIND.race, 'stopwatch'),
  FinishPvPWODying: badge(KIND.race, 'red-heart'),
  FinishPvPWOSpellUse: badge(KIND.race, 'flexed-biceps'),
  FinishPvPWOSpellTarget: badge(KIND.race, 'ninja'),
  CastSpellsSingleMatch: badge(KIND.race, 'magic-wand'),
  OpenCardPack: badge(KIND.misc, 'package'),
  HaveFriends: badge(KIND.social, 'people-hugging'),
  JoinPvPWFriends: badge(KIND.social, 'handshake'),
  InviteFriendsToGame: badge(KIND.social, 'love-letter'),
  InvitePlayersToBeFriends: badge(KIND.social, 'waving-hand'),
  FollowFacebook: badge(KIND.social, 'thumbs-up'),
  SendEmoji: badge(KIND.social, 'smiling-face-with-heart-eyes'),
  Die: badge(KIND.misc, 'face-with-spiral-eyes'),
  DieInSingleLevel: badge(KIND.misc, 'face-with-head-bandage'),
  DrownInRiver: badge(KIND.campaign, 'water-wave'),
  HitRocksSwamp: badge(KIND.campaign, 'rock'),
  BurnFlamesVolcano: badge(KIND.campaign, 'fire'),
  TouchedBatsHorror: badge(KIND.campaign, 'bat'),
  SmashedRocksTemple: badge(KIND.campaign, 'moai'),
  CompletePvP4th: badge(KIND.race, 'sports-medal', { extra: placeMark(4) }),
  // The whole day's set: a gold star burst behind a calendar.
  Daily: sprite(SIZE, SIZE, [
    solid(star(C, C + 4, 76, 58, 12, 6), palette.gold, { depth: 8, outline: 6 }),
    solid(circle(C, C + 4, 52), palette.cream, { depth: 5, outline: 3 }),
    stockIcon('spiral-calendar', C, C + 2, 78),
    glint(C - 30, C - 34, 12),
  ]),
};

export default quests;
