// One picture for each effect that a spell card can have.
import { sprite, stockIcon } from '../lib/index.mjs';

const SIZE = 160;
const STOCK_ICONS = {
  Shield: 'shield',
  Ice: 'snowflake',
  Lightning: 'high-voltage',
  Bats: 'bat',
  SpeedUp: 'rocket',
  Drunk: 'dizzy',
  Ghost: 'ghost',
  SonicBlast: 'megaphone',
};

const iconOf = (name, scale) => sprite(SIZE, SIZE, stockIcon(name, SIZE / 2, SIZE / 2, 140), { scale });

// The spell buttons and the cards draw the icons large. The combat log and the timers over the
// racers draw them at 68 canvas pixels at most, so their copies (`small/`) hold half a texel for
// each pixel of the icon's size: on a 1080-high screen they are read at their page's own level,
// as the large icons were read at their quarter-size level, and no finer.
export default Object.fromEntries(
  Object.entries(STOCK_ICONS).flatMap(([effect, name]) => [
    [effect, iconOf(name, 2)],
    [`small/${effect}`, iconOf(name, 0.5)],
  ]),
);
