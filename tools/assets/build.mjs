// Builds the game's assets from content/: node tools/assets/build.mjs --out DIR
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { hashOf, hashOfSources, writeFile } from './files.mjs';
import { installPackages } from './packages.mjs';
import { steps } from './steps.mjs';

async function runIfStale(step, assets, toolsHash) {
  const out = path.join(assets, step.folder);
  const stamp = path.join(assets, '.stamps', step.folder);
  const wanted = hashOf(toolsHash, hashOfSources(step.sources));
  const built = fs.existsSync(out) && fs.existsSync(stamp) && fs.readFileSync(stamp, 'utf8');
  if (built === wanted) return;

  const start = performance.now();
  fs.rmSync(stamp, { force: true });
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  await step.run({ out, assets });
  writeFile(stamp, wanted);
  console.log(`assets: ${step.folder} (${Math.round(performance.now() - start)} ms)`);
}

const { values } = parseArgs({ options: { out: { type: 'string' } } });
if (!values.out) {
  console.error('usage: node tools/assets/build.mjs --out DIR');
  process.exit(2);
}

installPackages();
const toolsHash = hashOfSources(['tools/assets', 'package-lock.json']);
for (const step of steps) await runIfStale(step, path.resolve(values.out), toolsHash);
