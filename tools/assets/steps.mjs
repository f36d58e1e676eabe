// What the asset build makes. A step owns one `folder` of the output, which is emptied and handed
// to `run` as `out` whenever one of its `sources`, or the build itself, has changed.
import fs from 'node:fs';
import path from 'node:path';
import { contentRoot, listFiles, writeFile } from './files.mjs';
import { fontFile } from './font.mjs';

const copyOf = (source, folder = source) => ({
  folder,
  sources: [`content/${source}`],
  run({ out }) {
    for (const file of listFiles(path.join(contentRoot, source))) {
      if (file.endsWith('README.md')) continue;
      writeFile(path.join(out, file), fs.readFileSync(path.join(contentRoot, source, file)));
    }
  },
});

// Loaded on demand, so that a build with nothing to do loads no renderer.
const defaultOf = (module) => async (context) => (await import(module)).default(context);

export const steps = [
  ...['text', 'config', 'levels', 'skeletons', 'Data'].map((folder) => copyOf(folder)),
  copyOf('pages', 'content_server/pages'),
  {
    folder: 'fonts',
    sources: [],
    run: ({ out }) => writeFile(path.join(out, 'main.ttf'), fs.readFileSync(fontFile)),
  },
  { folder: 'atlases', sources: ['content/art'], run: defaultOf('./atlases.mjs') },
  { folder: 'sounds', sources: ['content/sounds'], run: defaultOf('./sounds.mjs') },
  {
    folder: 'content_server/avatars',
    sources: ['content/avatars', 'content/art/lib', 'content/art/racer', 'content/art/equipment'],
    run: defaultOf('./avatars.mjs'),
  },
  {
    folder: 'content_server/offers',
    sources: ['content/offers', 'content/art'],
    run: defaultOf('./offers.mjs'),
  },
  {
    folder: 'content_server/bundles/Android',
    sources: ['content/bundles', 'content/levels'],
    run: defaultOf('./bundles.mjs'),
  },
];
