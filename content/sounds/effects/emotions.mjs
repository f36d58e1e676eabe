// The creature's voice, for each of its emotions.
import {
  at,
  gain,
  marimba,
  melody,
  mix,
  noise,
  onBus,
  pop,
  repeat,
  thud,
  tremolo,
  voice,
} from '../lib/index.mjs';

const emotion = onBus('Emotions', { volume: 0.5 });

export default {
  Emoji_Bored: emotion(() => voice('aaou', [380, 460, 300, 220], 1.1, { attack: 0.2 })),
  Emoji_Confused: emotion(() =>
    mix(voice('u', [380, 340], 0.16), at(0.22, voice('ue', [340, 380, 640], 0.34))),
  ),
  Emoji_Crying: emotion(() =>
    repeat(3, 0.42, (i) => voice('uaa', [560, 680 - i * 40, 440], 0.38, { vibrato: [11, 0.05] })),
  ),
  Emoji_Dance: emotion(() =>
    mix(
      melody('C5 . E5 G5 . E5 A5 G5', 0.13, (pitch) =>
        mix(voice('ua', pitch, 0.14), gain(0.5, marimba(pitch))),
      ),
      repeat(4, 0.26, () => gain(0.6, thud(130, 0.12))),
    ),
  ),
  Emoji_Determined: emotion(() =>
    mix(voice('u', [300, 340], 0.13), at(0.2, voice('a', [480, 540, 400], 0.26))),
  ),
  Emoji_Frightened: emotion(() =>
    voice('iia', [700, 1150, 1050, 800], 0.7, { vibrato: [15, 0.06] }),
  ),
  Emoji_Hello: emotion(() =>
    mix(voice('ie', [560, 700], 0.17), at(0.2, voice('eou', [600, 500, 560], 0.36))),
  ),
  Emoji_KissFace: emotion(() =>
    mix(
      voice('u', [380, 480], 0.3),
      at(0.3, pop(1500, 0.05)),
      at(0.34, voice('ua', [640, 520], 0.22)),
    ),
  ),
  Emoji_Laugh: emotion(() =>
    repeat(6, 0.135, (i) => voice('ea', [760 - i * 40, 640 - i * 40], 0.1)),
  ),
  Emoji_Mad: emotion(() => tremolo(30, 0.8, voice('oea', [190, 240, 280, 200], 0.8))),
  Emoji_Scary: emotion(() =>
    tremolo(38, 0.5, voice('uoaa', [170, 330, 300, 190], 0.9, { attack: 0.08 })),
  ),
  Emoji_TongueOut: emotion(() =>
    tremolo(
      27,
      1,
      mix(voice('ue', [260, 300, 220], 0.65), gain(0.5, noise(1100, 0.65, { decay: 0.7 }))),
    ),
  ),

  // The poses that it strikes in new equipment.
  Emoji_Pose1: emotion(() => mix(voice('a', 523, 0.12), at(0.16, voice('a', [740, 790], 0.4)))),
  Emoji_Pose2: emotion(() => voice('uoau', [380, 700, 760, 480], 0.6)),
  Emoji_Pose3: emotion(() =>
    mix(voice('u', [520, 900], 0.2), at(0.25, voice('u', [880, 620], 0.3))),
  ),
};
