// The game's one typeface.
import path from 'node:path';
import { projectRoot } from './files.mjs';

export const fontFamily = 'Baloo 2';
export const fontFile = path.join(
  projectRoot,
  'node_modules/@expo-google-fonts/baloo-2/800ExtraBold/Baloo2_800ExtraBold.ttf',
);
