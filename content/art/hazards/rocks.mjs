// The rocks that kill at a touch: red crystal with fangs, and a bramble that cuts ropes too.
import { curve, fill, mix, polygon, seeded, stroke, times } from '../lib/index.mjs';
import { band } from '../scenery/canvas.mjs';
import { cells, tile } from '../scenery/terrain.mjs';

const LINE = '#2c0a18';

function crystal() {
  const random = seeded('crystal');
  const gem = (outline) => {
    const peak = [0, 1].map((k) => outline.reduce((sum, p) => sum + p[k], 0) / outline.length);
    return outline.map((from, i) => {
      const to = outline[(i + 1) % outline.length];
      const lit = (2 * peak[0] - from[0] - to[0]) / 220 + random.range(0.25, 0.6);
      return fill(
        polygon([from, to, peak]),
        mix('#c4102f', '#ff6a55', Math.min(1, Math.max(0, lit))),
      );
    });
  };
  return tile('#8c0a2c', cells('crystal', 6, 3, 4).map(gem));
}

function bramble() {
  const random = seeded('bramble');
  const stem = (i) => {
    const [x, y] = [
      (i % 5) * 120 + random.range(0, 90),
      Math.floor(i / 5) * 100 + random.range(0, 80),
    ];
    const turn = random.range(0, 7);
    const points = times(5, (k) => [
      x + 95 * Math.cos(turn + k * 0.8),
      y + 70 * Math.sin(turn + k * 0.8),
    ]);
    const prickle = ([u, v]) =>
      fill(
        polygon([
          [u - 11, v - 3],
          [u + 5, v - 34],
          [u + 11, v + 1],
        ]),
        '#ff4a4a',
      );
    return [
      points.slice(1, 4).map(prickle),
      stroke(curve(points), LINE, 30),
      stroke(curve(points), random.pick(['#8a2470', '#a82c6c']), 20),
      stroke(curve(points.map(([u, v]) => [u - 2, v - 4])), '#d9589a', 5),
    ];
  };
  return tile('#3d0f38', times(30, stem));
}

/** A row of points that stand on y = 0, lit on one side. */
function bristles(heights, spacing, hook, [light, dark]) {
  const point = (height, i) => {
    const [x, half] = [(i + 0.5) * spacing, spacing * 0.36];
    const flank = (side) =>
      `M${x + side * half} 0Q${x + side * half * 0.3} ${-height / 2} ${x + hook} ${-height}L${x} 0Z`;
    return [
      [-1, 1].map((side) => stroke(flank(side), LINE, 9)),
      fill(flank(-1), light),
      fill(flank(1), dark),
    ];
  };
  // Laid along the rock's edges.
  return band(heights.length * spacing, [-48, 2], heights.map(point), 1, { asMesh: true });
}

export default {
  spikes: crystal(),
  spikes_edge: bristles([30, 22, 33, 24], 42, 0, ['#fffbee', '#f0c2b0']),
  thorns: bramble(),
  thorns_edge: bristles([40, 27, 36, 29], 44, 14, ['#ff6a55', '#d91a35']),
};
