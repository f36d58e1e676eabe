import assert from 'node:assert/strict';
import test from 'node:test';
import { box, fill, seeded, sprite, times } from '../../content/art/lib/index.mjs';
import { packByOutfit, packFewestTexels, splitIntoSets } from '../../tools/assets/atlases.mjs';
import { Bitmap } from '../../tools/assets/bitmap.mjs';
import { pack } from '../../tools/assets/packer.mjs';
import { rasterise } from '../../tools/assets/raster.mjs';
import { describe } from '../../tools/assets/sprites.mjs';

const pixelAt = ({ width, pixels }, x, y) => [...pixels.subarray((y * width + x) * 4).slice(0, 4)];

// Every cell with its padding lies on its page, apart from all the others.
function assertApart(pages) {
  for (const { width, height, padding, places } of pages) {
    const cells = places.map(({ item, x, y }) => ({
      left: x - padding,
      top: y - padding,
      right: x + item.width + padding,
      bottom: y + item.height + padding,
    }));
    const overlap = (a, b) =>
      a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    for (const cell of cells) {
      assert(cell.left >= 0 && cell.top >= 0 && cell.right <= width && cell.bottom <= height);
      assert.equal(cells.filter((other) => overlap(cell, other)).length, 1);
    }
  }
}

test('packed sprites keep their padding from each other and from the edges', () => {
  const random = seeded(1);
  const items = times(300, () => ({ width: random.int(1, 500), height: random.int(1, 500) }));
  const backdrop = { width: 2340, height: 1080 };
  const pages = pack([...items, backdrop]);

  assert.equal(pages.flatMap((page) => page.places).length, 301);
  assert.deepEqual(pages.at(-1).places, [{ item: backdrop, x: 0, y: 0 }]);
  assertApart(pages);
});

test('small sprites fill the room beside a tall one rather than rows below it', () => {
  const tall = { width: 900, height: 1000 };
  const squares = times(60, () => ({ width: 200, height: 200 }));
  const pages = pack([tall, ...squares]);
  // In rows as tall as the tallest sprite on them, these would take a second page.
  assert.equal(pages.length, 1);
  assert(pages[0].height <= 2048, `${pages[0].height}`);
  assert.equal(pages[0].places.length, 61);
  assertApart(pages);
});

test('a page grows a little taller rather than start another for one more shelf', () => {
  const squares = (count) => times(count, () => ({ width: 240, height: 240 }));
  // Eight shelves of eight fill a page; a ninth shelf fits within what it may grow.
  const [page, ...others] = pack(squares(72));
  assert.equal(others.length, 0);
  assert(page.height > 2048 && page.height <= 2304, `${page.height}`);
  // Where a taller page would save none, pages keep their size.
  const pages = pack(squares(128));
  assert.equal(pages.length, 2);
  assert(pages.every(({ height }) => height <= 2048));
});

test("each set's sprites keep their names apart from the rest, and a slip in a set fails", () => {
  const named = (...names) => names.map((name) => ({ name }));
  const sprites = named('ui/button', 'ui/plate_pill', 'ui/rays', 'ui/ring');
  const { sets, others } = splitIntoSets(sprites, {
    race: ['ui/ring', 'ui/plate_pill'],
    menu: ['ui/button'],
  });
  assert.deepEqual(sets, { race: named('ui/plate_pill', 'ui/ring'), menu: named('ui/button') });
  assert.deepEqual(others, named('ui/rays'));
  assert.throws(() => splitIntoSets(sprites, { race: ['ui/ring', 'ui/disc'] }), /no ui\/disc/);
  assert.throws(
    () => splitIntoSets(sprites, { race: ['ui/ring'], menu: ['ui/ring'] }),
    /ui\/ring is in both the race and menu sets/,
  );
});

test('a shared sprite may be copied into several sets, and no sprite of its own atlas may', () => {
  const named = (...names) => names.map((name) => ({ name }));
  const sprites = named('hazards/spikes', 'hazards/thorns', 'scenery/falloff');
  const isShared = ({ name }) => !name.startsWith('hazards/');
  const { sets, others } = splitIntoSets(
    sprites,
    {
      spikes: ['hazards/spikes', 'scenery/falloff'],
      thorns: ['hazards/thorns', 'scenery/falloff'],
    },
    isShared,
  );
  assert.deepEqual(sets, {
    spikes: named('hazards/spikes', 'scenery/falloff'),
    thorns: named('hazards/thorns', 'scenery/falloff'),
  });
  assert.deepEqual(others, []);
  assert.throws(
    () => splitIntoSets(sprites, { a: ['hazards/spikes'], b: ['hazards/spikes'] }, isShared),
    /hazards\/spikes is in both the a and b sets/,
  );
});

test("a set's name takes the frames under it, and nothing else that starts alike", () => {
  const named = (...names) => names.map((name) => ({ name }));
  const sprites = named('river/bird/00', 'river/bird/01', 'river/birdhouse', 'river/sign');
  const { sets, others } = splitIntoSets(sprites, { small: ['river/bird', 'river/sign'] });
  assert.deepEqual(sets.small, named('river/bird/00', 'river/bird/01', 'river/sign'));
  assert.deepEqual(others, named('river/birdhouse'));
});

test("an outfit's pieces are packed on pages of their own, however their sizes mix", () => {
  const random = seeded(3);
  const slots = ['Helmet', 'Jacket', 'Back', 'Belt'];
  const piece = (outfit, slot) => ({
    name: `equipment/${slot}/${outfit}${slot}`,
    width: random.int(60, 320),
    height: random.int(60, 320),
  });
  const outfits = ['Wizard', 'Chef', 'Knight'];
  const items = slots.flatMap((slot) => outfits.map((outfit) => piece(outfit, slot)));
  const pages = packByOutfit(items, 640);

  assert.equal(pages.length, outfits.length);
  const outfitsOn = pages.map(({ places }) => [
    ...new Set(places.map(({ item }) => item.name.split('/')[2].replace(/[A-Z][a-z]+$/, ''))),
  ]);
  assert.deepEqual(outfitsOn, [['Chef'], ['Knight'], ['Wizard']]);
  assert.equal(pages.flatMap((page) => page.places).length, items.length);
  assertApart(pages);
});

test('a sprite wider than the page is packed all the same', () => {
  const wide = { width: 1920, height: 240 };
  const squares = times(20, () => ({ width: 300, height: 300 }));
  const pages = pack([wide, ...squares], 1600);
  assert.equal(pages.flatMap((page) => page.places).length, 21);
  assert(pages.some(({ places }) => places.some(({ item }) => item === wide)));
});

test('of narrower pages, the one with the fewest texels is taken, within the pages allowed', () => {
  // Four to a shelf of a full page, but the last shelf holds one: three to a shelf fill theirs.
  const squares = times(9, () => ({ width: 300, height: 300 }));
  const texels = (pages) => pages.reduce((sum, { width, height }) => sum + width * height, 0);
  const options = { pageSize: 1280, narrowest: 256, step: 64 };
  const [page, ...others] = packFewestTexels(squares, options);
  assert.equal(others.length, 0);
  assert(page.width < 1280, `${page.width}`);
  assert(texels([page]) < texels(pack(squares, 1280)));
  assertApart([page]);
  // A large page may take one more page for fewer texels, and no more than one.
  const spread = packFewestTexels(squares, { ...options, narrowest: 320, extraPages: 1 });
  assert(spread.length <= 2 && texels(spread) <= texels([page]));
});

test('a sprite names the other atlases that hold a copy of it', () => {
  const strip = (options) => describe('shared/strip', sprite(8, 8, [], options));
  assert.deepEqual(strip({ copies: ['swamp', 'river'] }).copies, ['swamp', 'river']);
  assert.deepEqual(strip().copies, []);
});

test('trimming leaves the pivot on the origin, and edges keep their colour', async () => {
  const options = { origin: [50, 50], scale: 2, trim: true };
  const svg = sprite(100, 100, fill(box(10, -30, 20, 10), '#ff0000', 0.5), options);
  const { width, height, pivot, opaque, bitmap } = await rasterise(describe('bar', svg));

  assert.deepEqual([width, height, opaque], [44, 24, false]);
  assert.deepEqual([pivot[0] * width, pivot[1] * height].map(Math.round), [-18, -38]);
  assert.deepEqual(pixelAt(bitmap(), 10, 10), [255, 0, 0, 128]);
  assert.deepEqual(pixelAt(bitmap(), 1, 10), [255, 0, 0, 0]);
});

test('trimming within the frame keeps size and pivot, and says where the texels lie', async () => {
  // Clear but for a bar 20 texels wide, 8 tall, whose top left is at (50, 30) of 100x60.
  const svg = (trim) => sprite(100, 60, fill(box(50, 30, 20, 8), '#00ff00'), { trim });
  const { width, height, pivot, frame, bitmap } = await rasterise(describe('bar', svg('frame')));

  // Two clear texels stay around it, and it starts on a multiple of four of the frame.
  assert.deepEqual([width, height, frame], [24, 12, [100, 60, 48, 28]]);
  assert.deepEqual(pivot, [0.5, 0.5]);
  assert.deepEqual(pixelAt(bitmap(), 2, 2), [0, 255, 0, 255]);
  assert.deepEqual(pixelAt(bitmap(), 1, 2)[3], 0);

  const whole = await rasterise(describe('whole', sprite(8, 8, fill(box(0, 0, 8, 8), '#000'))));
  assert.deepEqual([whole.width, whole.frame], [8, undefined]);
  assert.throws(() => describe('bad', svg('yes')), /data-trim/);
  const sliced = sprite(9, 9, [], { trim: 'frame', slice: [1, 1, 1, 1] });
  assert.throws(() => describe('plate', sliced), /trimmed and sliced/);
});

test('an opaque sprite is flagged, and extruded over its padding', async () => {
  const svg = sprite(2, 1, [fill(box(0, 0, 1, 1), '#ff0000'), fill(box(1, 0, 1, 1), '#0000ff')]);
  const { opaque, bitmap } = await rasterise(describe('pair', svg));
  const page = new Bitmap(8, 5);
  page.paste(bitmap(), 2, 2, 2);

  assert(opaque);
  assert.deepEqual(pixelAt(page, 0, 0), [255, 0, 0, 255]);
  assert.deepEqual(pixelAt(page, 5, 4), [0, 0, 255, 255]);
  assert.deepEqual(pixelAt(page, 6, 2), [0, 0, 0, 0]);
});

test('a slip in a drawing fails the build', () => {
  assert.throws(() => describe('bad', sprite(9, 9, fill(box(0, 0, NaN, 1), '#000000'))), /bad/);
  assert.throws(() => describe('bad', '<svg data-slice="1 2"></svg>'), /data-slice/);
});
