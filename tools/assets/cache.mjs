// A store of build products by the hash of what they were made from, shared by all checkouts.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { hashOf, projectRoot, writeFile } from './files.mjs';

function cacheFolder() {
  const base = process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache');
  const shared = path.join(base, 'zubo', 'assets');
  try {
    fs.mkdirSync(shared, { recursive: true });
    fs.accessSync(shared, fs.constants.W_OK);
    return shared;
  } catch {
    return path.join(projectRoot, '.cache', 'assets');
  }
}

const folder = cacheFolder();

/** The buffer that `make` gives. It runs only if nothing is stored for these key parts. */
export async function cached(keyParts, make) {
  const key = hashOf(...keyParts);
  const file = path.join(folder, key.slice(0, 2), key);
  if (fs.existsSync(file)) return fs.readFileSync(file);
  const product = await make();
  writeFile(file, product);
  return product;
}
