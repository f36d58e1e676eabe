// Refuses an include that runs against the layering, and headers that include each other in a
// circle.
//
//   node layers.mjs [ROOT]
import fs from 'node:fs';
import path from 'node:path';

const root = process.argv[2] ?? 'src';
const platform = /^(SDL|GLES|EGL|GL\/|box2d\/|enet\/|curl\/|X11\/)/;

// What the files of a folder below the game may include from this project.
const allowed = {
  engine: /^engine\//,
  models: /^(models\/|foundation\/log\/|engine\/(core|net|storage)\/)/,
  backend: /^(backend\/|models\/|foundation\/log\/|engine\/(core|net|storage)\/)/,
  foundation: /^(foundation|models|engine)\//,
  game_management: /^(game_management|foundation|engine)\//,
  platform: /^(platform\/|engine\/core\/)/,
};
const belowGame = /^(engine|models|foundation|platform)\//;

// The game's layers, lowest first. A file belongs to the layer whose longest prefix matches its
// path, and includes only from its own layer, from those before it and from below the game. A
// strict order has no room for a circle: one of its includes runs upward.
export const gameLayers = [
  [
    'simulation',
    [
      'race/',
      'race/campaign/campaign_character_controller',
      'race/online/multiplayer_character_controller',
      'race/online/mp_local_character_controller',
      'race/online/race_progress',
      'spells/effects/',
      'spells/spell_base',
      'spells/spell_events',
      'spells/spell_card_info',
      'spells/spell_templates',
      'spells/match_queries',
      'bots/',
    ],
  ],
  ['ui_framework', ['ui_framework/']],
  ['server clients', ['server_client/', 'game_management/', 'service_kit/']],
  [
    'controllers',
    [
      'race/campaign/',
      'race/episodes/',
      'race/match/',
      'race/online/',
      'race/zubo.',
      'spells/',
      'progression/',
      'app_services/',
    ],
  ],
  [
    'screens',
    [
      'ui/',
      'match_ui/',
      'stand_ins/',
      'service_kit/templates/',
      'spells/timers/',
      'spells/power_ups/powerup_container',
    ],
  ],
  ['app', ['app/', 'app_services/sound_controller', 'app_services/tutorials/tutorial_controller_']],
];

function gameLayerOf(file) {
  let found = { rank: -1, length: 0 };
  gameLayers.forEach(([, prefixes], rank) => {
    for (const prefix of prefixes) {
      if (file.startsWith(prefix) && prefix.length > found.length) {
        found = { rank, length: prefix.length };
      }
    }
  });
  return found.rank;
}

function includesOf(file) {
  const text = fs.readFileSync(path.join(root, file), 'utf8');
  return [...text.matchAll(/^#include ([<"])(.+?)[>"]/gm)].map(([, quote, name]) => ({
    name,
    isOurs: quote === '"',
  }));
}

function layerProblem(file, { name, isOurs }) {
  const folder = file.split('/')[0];
  if (isOurs) return ourLayerProblem(file, folder, name);
  if (!platform.test(name)) return null;
  if (folder !== 'engine') return 'only the engine may use it';
  return isPublicHeader(file) ? 'only sources and headers under internal/ may use it' : null;
}

function ourLayerProblem(file, folder, name) {
  if (allowed[folder]) return allowed[folder].test(name) ? null : `${folder} may not use it`;
  if (folder === 'app' || belowGame.test(name)) return null;
  const [from, to] = [gameLayerOf(file), gameLayerOf(name)];
  if (from < 0) return `${folder} is in no layer`;
  if (to < 0) return `${folder} may not use it`;
  return to > from ? `${gameLayers[from][0]} may not use ${gameLayers[to][0]}` : null;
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
