// The map's pictures. Each episode is one landscape, cut into two tiles.
import { readFileSync } from 'node:fs';
import {
  blob, box, curve, darken, fill, join, lighten, linear, mix, palette, place, puff, seeded, solid,
  sprite, stockIcon, stroke, times,
} from '../lib/index.mjs';
import { episodes } from './episodes.mjs';

const TILE = 1080;
const WIDTH = 2 * TILE;
const HORIZON = 300;
// Where the road crosses from one tile to the next.
const CROSSING = 650;
const SMALL_TEXELS = 128;

const plan = readFileSync(new URL('../../config/campaign_map.txt', import.meta.url), 'utf8');

function pointsOf(tileName, left) {
  const line = plan.split('\n').find((text) => text.startsWith(tileName));
  const numbers = line.trim().split(/\s+/).slice(1).map(Number);
  return times(numbers.length / 2, (i) => [left + numbers[2 * i], numbers[2 * i + 1]]);
}

/** A paint for a shape as wide as the episode, which meets the neighbours' colours halfway. */
function blended(index, colourOf) {
  const [before, own, after] = [-1, 0, 1].map((step) => colourOf(episodes[index + step] ?? episodes[index]));
  const stops = [[0, mix(before, own, 0.5)], [0.07, own], [0.93, own], [1, mix(own, after, 0.5)]];
  return linear(stops, [0, 0, 1, 0]);
}

/** Land below a rolling line, which is level at both ends so that episodes join. */
function hills(random, y, height, count) {
  const crest = (i) => [(i * WIDTH) / count, y - (i % 2) * random.range(0.4, 1) * height];
  const points = [[0, y], [30, y], ...times(count - 1, (i) => crest(i + 1)), [WIDTH - 30, y], [WIDTH, y]];
  return `${curve(points)}L${WIDTH} ${TILE}L0 ${TILE}Z`;
}

function land(index, random) {
  const paint = (key) => blended(index, (episode) => episode[key]);
  const { haze, ground } = episodes[index];
  const cloud = (i) => fill(puff(200 + i * 350, random.range(50, 150), random.range(60, 110), 22, { lobes: 8 }), haze, 0.55);
  const patch = () => {
    const shape = blob(random.range(260, WIDTH - 260), random.range(400, TILE), random.range(80, 170), random.range(26, 50), { seed: random.next() });
    return fill(shape, random.pick([lighten(ground, 0.1), darken(ground, 0.07)]));
  };
  const tuft = () =>
    place({ x: random.range(30, WIDTH - 30), y: random.range(HORIZON + 30, TILE) }, stroke('M-10 -8L-6 0M0 -13L0 0M10 -8L6 0', darken(ground, 0.2), 3.5));
  const skyBand = (i) => fill(box(0, i * 8, WIDTH, TILE - i * 8), blended(index, (episode) => mix(episode.sky, episode.haze, i / 29)));
  return [
    times(30, skyBand),
    times(6, cloud),
    fill(hills(random, 235, 120, 12), paint('far')),
    fill(hills(random, 275, 70, 16), paint('near')),
    fill(hills(random, HORIZON, 16, 8), paint('ground')),
    times(34, patch),
    times(130, tuft),
  ];
}

function waters({ water, ground }, course, ponds) {
  const stream = curve(course);
  const pools = ponds.map(([x, y], seed) => blob(x, y, 112, 46, { seed }));
  const layer = (colour, grown) => [
    stroke(stream, colour, 96 + grown),
    pools.map((pool) => [fill(pool, colour), stroke(pool, colour, 30 + grown)]),
  ];
  const ripple = ([x, y]) => stroke(`M${x - 26} ${y + 30}Q${x - 13} ${y + 40} ${x} ${y + 30}Q${x + 13} ${y + 40} ${x + 26} ${y + 30}`, lighten(water, 0.7), 5);
  return [
    layer(darken(ground, 0.4), 26),
    layer(darken(water, 0.2), 12),
    layer(water, -8),
    stroke(stream, lighten(water, 0.22), 40),
    course.map(ripple),
  ];
}

function road(index, route) {
  const path = curve(route);
  const paint = (tone) => blended(index, (episode) => tone(episode));
  const plank = (i) => solid(box(TILE - 91 + i * 26, CROSSING - 46, 26, 92, 6), i % 2 ? palette.wood : '#d1924c', { outline: 3, depth: 5 });
  const rail = (y) => solid(box(TILE - 102, CROSSING + y, 204, 14, 7), palette.bark, { outline: 3 });
  return [
    place({ y: 5 }, stroke(path, paint(({ ground }) => darken(ground, 0.35)), 78)),
    stroke(path, paint((episode) => darken(episode.road, 0.2)), 70),
    stroke(path, paint((episode) => episode.road), 56),
    times(7, plank),
    [-56, 40].map(rail),
  ];
}

/** Points along the straight lines between the given ones. */
const along = (points) =>
  points.slice(1).flatMap(([x, y], i) => times(6, (step) => [x + ((points[i][0] - x) * step) / 6, y + ((points[i][1] - y) * step) / 6]));

const isClear = ([x, y], points, distance) => points.every(([u, v]) => Math.hypot(u - x, v - y) > distance);

function findPonds(random, keepOff) {
  const ponds = [];
  for (let attempt = 0; attempt < 400 && ponds.length < 2; ++attempt) {
    const spot = [random.range(190, WIDTH - 400), random.range(400, 960)];
    const ends = [-70, 70].map((dx) => [spot[0] + dx, spot[1]]);
    if (ends.every((end) => isClear(end, keepOff, 150)) && isClear(spot, ponds, 500)) ponds.push(spot);
  }
  return ponds;
}

/** Things are tall only where they hide nothing, and stand closer towards the picture's edges. */
function scatter({ tall, low }, random, keepOff) {
  const placed = [];
  for (let attempt = 0; attempt < 900; ++attempt) {
    const foot = [random.range(84, WIDTH - 84), random.range(HORIZON + 10, TILE + 70)];
    const isAtEdge = foot[1] < HORIZON + 70 || foot[1] > TILE - 60;
    const hidesLandmark = Math.abs(foot[0] - TILE) < 300 && foot[1] < HORIZON + 130;
    if (!isClear(foot, keepOff, 104) || !isClear(foot, placed.map((each) => each.foot), isAtEdge ? 72 : 122)) continue;
    const isTall = !hidesLandmark && isClear([foot[0], foot[1] - 110], keepOff, 110) && (isAtEdge || random.next() < 0.55);
    placed.push({ foot, drawing: random.pick(isTall ? tall : low) });
  }
  placed.sort((a, b) => a.foot[1] - b.foot[1]);
  return placed.map(({ foot: [x, y], drawing }) => place({ x, y, scale: 0.72 + (y - HORIZON) / 2000 }, drawing));
}

function landscape(episode, index) {
  const random = seeded(episode.name);
  const [first, second] = [0, 1].map((half) => pointsOf(`${episode.name}Map${half + 1}`, half * TILE));
  const level = (...xs) => xs.map((x) => [x, CROSSING]);
  const route = [...level(-20, 20), ...first, ...level(TILE - 70, TILE + 70), ...second, ...level(WIDTH - 80, WIDTH + 20)];
  const course = [[TILE, HORIZON + 50], [TILE - 26, 470], [TILE, CROSSING], [TILE + 16, 780], [TILE - 50, 930], [TILE + 10, TILE + 40]];
  const gate = second.at(-1);
  const keepOff = [...along(route), ...along(course), course[0], [gate[0], gate[1] - 110], [gate[0], gate[1] + 70]];
  const ponds = findPonds(random, keepOff);
  const banks = ponds.flatMap(([x, y]) => [-60, 60].map((dx) => [x + dx, y]));
  const swimmingSpots = [...ponds, course[4], course[1]];
  return join(
    land(index, random),
    waters(episode, course, ponds),
    place({ x: TILE, y: HORIZON + 36 }, episode.landmark),
    road(index, route),
    swimmingSpots.map(([x, y], i) => stockIcon(episode.swimmers[i % 2], x, y - 12, 66)),
    scatter(episode, random, [...keepOff, ...banks]),
  );
}

function tilesOf(episode, index) {
  const picture = landscape(episode, index);
  return [0, 1].flatMap((half) => {
    const name = `${episode.name}Map${half + 1}`;
    const view = place({ x: -half * TILE }, picture);
    return [
      [name, sprite(TILE, TILE, view)],
      [`${name}_${SMALL_TEXELS}`, sprite(SMALL_TEXELS, SMALL_TEXELS, place({ scale: SMALL_TEXELS / TILE }, view))],
    ];
  });
}

export default Object.fromEntries(episodes.flatMap(tilesOf));
