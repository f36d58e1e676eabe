// Packs the asset bundles, and the manifest that names them with their hashes.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { contentRoot, listFiles, writeFile } from './files.mjs';
import { zip } from './zip.mjs';

const EPISODES = ['river', 'swamp', 'volcano', 'horror', 'temple'];

/** The files of a content folder as [name in the bundle, bytes]. */
function filesOf(folder, prefix = '') {
  const read = (file) => fs.readFileSync(path.join(contentRoot, folder, file));
  return listFiles(path.join(contentRoot, folder)).map((file) => [prefix + file, read(file)]);
}

const levelsOf = (episode) =>
  filesOf(`levels/${episode}`, `levels/${episode}/`).filter(([name]) => name.endsWith('.tmj'));

const hashOfBundle = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 32);

export default function ({ out }) {
  const bundles = [
    ...['assetsindisk', 'assetsinmemory'].map((name) => [name, zip(filesOf(`bundles/${name}`))]),
    ...EPISODES.map((episode) => [`episodes/${episode}`, zip(levelsOf(episode))]),
  ];
  for (const [name, bytes] of bundles) writeFile(path.join(out, name), bytes);

  // The manifest's bundle is named as the platform's folder is.
  const manifest = bundles.map(([name, bytes]) => `${name} ${hashOfBundle(bytes)}\n`).join('');
  writeFile(path.join(out, path.basename(out)), zip([['manifest.txt', Buffer.from(manifest)]]));
}
