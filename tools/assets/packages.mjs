// Keeps node_modules in step with the lock file.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { projectRoot } from './files.mjs';

function readJson(file) {
  const full = path.join(projectRoot, file);
  return fs.existsSync(full) ? JSON.parse(fs.readFileSync(full, 'utf8')) : undefined;
}

export function installPackages() {
  const isInstalled = ([name, version]) =>
    readJson(`node_modules/${name}/package.json`)?.version === version;
  if (Object.entries(readJson('package.json').dependencies).every(isInstalled)) return;
  execFileSync('npm', ['ci', '--prefer-offline'], { cwd: projectRoot, stdio: 'inherit' });
}
