// Refuses an include that runs against the layering, and headers that include each other in a circle.
import fs from 'node:fs';
import path from 'node:path';

const root = process.argv[2] ?? 'src';
const platform = /^(SDL|GLES|EGL|GL\/|box2d\/|enet\/|curl\/|X11\/)/;

// What the files of a folder may include from this project. A folder not listed is part of the game.
const allowed = {
  engine: /^engine\//,
  models: /^(models\/|foundation\/log\/|engine\/(core|net|storage)\/)/,
  backend: /^(backend\/|models\/|foundation\/log\/|engine\/(core|net|storage)\/)/,
  foundation: /^(foundation|models|engine)\//,
  game_management: /^(game_management|foundation|engine)\//,
  platform: /^(platform\/|engine\/core\/)/,
  app: /./,
};
const allowedInGame = /^(?!app\/|backend\/)/;

function includesOf(file) {
  const text = fs.readFileSync(path.join(root, file), 'utf8');
  return [...text.matchAll(/^#include ([<"])(.+?)[>"]/gm)].map(([, quote, name]) => ({
    name,
    isOurs: quote === '"',
  }));
}

function layerProblem(file, { name, isOurs }) {
  const folder = file.split('/')[0];
  if (isOurs) {
    return (allowed[folder] ?? allowedInGame).test(name) ? null : `${folder} may not use it`;
  }
  if (!platform.test(name)) return null;
  if (folder !== 'engine') return 'only the engine may use it';
  return isPublicHeader(file) ? 'only sources and headers under internal/ may use it' : null;
}

function isPublicHeader(file) {
  return file.endsWith('.h') && !file.includes('/internal/');
}

function privacyProblem(file, { name }) {
  const [owner, rest] = name.split('/internal/');
  const isInsider = file.split('/')[0] === owner.split('/')[0] && !isPublicHeader(file);
  return rest && !isInsider ? 'it is internal' : null;
}

function findCircles(graph) {
  const circles = [];
  const finished = new Set();
  const visit = (file, trail) => {
    if (trail.includes(file)) circles.push([...trail.slice(trail.indexOf(file)), file]);
    if (trail.includes(file) || finished.has(file)) return;
    for (const { name } of graph.get(file) ?? []) visit(name, [...trail, file]);
    finished.add(file);
  };
  for (const file of graph.keys()) visit(file, []);
  return circles;
}

function sourcesUnder(folder) {
  return fs.readdirSync(path.join(root, folder), { withFileTypes: true }).flatMap((entry) => {
    const name = path.join(folder, entry.name);
    return entry.isDirectory() ? sourcesUnder(name) : /\.(h|cpp)$/.test(name) ? [name] : [];
  });
}

const graph = new Map(sourcesUnder('').map((file) => [file, includesOf(file)]));
const problems = findCircles(graph).map((circle) => `include circle: ${circle.join(' -> ')}`);
for (const [file, includes] of graph) {
  for (const include of includes) {
    const problem = layerProblem(file, include) ?? privacyProblem(file, include);
    if (problem) problems.push(`${root}/${file}: includes ${include.name}, but ${problem}`);
  }
}
for (const problem of problems) console.error(problem);
process.exit(problems.length ? 1 : 0);
