// File and hashing helpers shared by the steps of the asset build.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const projectRoot = fileURLToPath(new URL('../..', import.meta.url));
export const contentRoot = path.join(projectRoot, 'content');

/** A digest of strings and buffers in which the boundaries between them count. */
export function hashOf(...parts) {
  const hash = createHash('sha256');
  for (const part of parts) hash.update(`${part.length}:`).update(part);
  return hash.digest('hex').slice(0, 32);
}

/** The files below a folder, relative to it and sorted; none if the folder does not exist. */
export function listFiles(folder) {
  if (!fs.existsSync(folder)) return [];
  return fs
    .readdirSync(folder, { withFileTypes: true })
    .filter((entry) => !entry.name.startsWith('.'))
    .flatMap((entry) =>
      entry.isDirectory()
        ? listFiles(path.join(folder, entry.name)).map((file) => `${entry.name}/${file}`)
        : [entry.name],
    )
    .sort();
}

/** A digest of the names and contents of files and folders, given from the project's root. */
export function hashOfSources(sources) {
  const isFile = (source) =>
    fs.statSync(path.join(projectRoot, source), { throwIfNoEntry: false })?.isFile();
  const filesOf = (source) =>
    isFile(source)
      ? [source]
      : listFiles(path.join(projectRoot, source)).map((file) => `${source}/${file}`);
  const files = sources.flatMap(filesOf);
  return hashOf(...files.flatMap((file) => [file, fs.readFileSync(path.join(projectRoot, file))]));
}

/** Writes by rename, so that a concurrent reader never sees half a file. */
export function writeFile(file, data) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const temporary = `${file}.${process.pid}.tmp`;
  fs.writeFileSync(temporary, data);
  fs.renameSync(temporary, file);
}
