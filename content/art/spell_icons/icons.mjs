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

const iconOf = (name) => sprite(SIZE, SIZE, stockIcon(name, SIZE / 2, SIZE / 2, 140), { scale: 2 });

export default Object.fromEntries(
  Object.entries(STOCK_ICONS).map(([effect, name]) => [effect, iconOf(name)]),
);
