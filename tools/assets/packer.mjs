// Lays rectangles out on atlas pages.

const PAGE_SIZE = 2048;
const LARGEST_TEXTURE = 4096;
// Wide enough that a sprite drawn at an eighth of its size still samples none of its neighbours.
const PADDING = 4;

// How much taller than wide a page may grow rather than start another.
const STRETCH = 1.125;

const cellSize = (size) => Math.ceil(size / PADDING) * PADDING + 2 * PADDING;

function needsOwnPage({ width, height }) {
  return cellSize(Math.max(width, height)) > PAGE_SIZE || width * height > PAGE_SIZE ** 2 / 4;
}

function ownPage(item) {
  const { name, width, height } = item;
  if (Math.max(width, height) > LARGEST_TEXTURE) {
    throw new Error(`${name} is ${width}x${height}; a side may have ${LARGEST_TEXTURE} texels`);
  }
  return { width, height, padding: 0, places: [{ item, x: 0, y: 0 }] };
}

// Items come tallest first, so each fits the height of every shelf opened before it.
function tryPlace(page, item, pageSize, tallest = pageSize) {
  const [width, height] = [cellSize(item.width), cellSize(item.height)];
  let shelf = page.shelves.find(({ used }) => used + width <= pageSize);
  if (!shelf) {
    if (page.height > 0 && page.height + height > tallest) return false;
    shelf = { top: page.height, used: 0 };
    page.shelves.push(shelf);
    page.height += height;
  }
  page.places.push({ item, x: shelf.used + PADDING, y: shelf.top + PADDING });
  shelf.used += width;
  page.width = Math.max(page.width, shelf.used);
  return true;
}

function packShelves(items, pageSize, tallest) {
  const pages = [];
  const small = items.filter((item) => !needsOwnPage(item));
  for (const item of small.sort((a, b) => b.height - a.height)) {
    if (pages.some((page) => tryPlace(page, item, pageSize, tallest))) continue;
    pages.push({ width: 0, height: 0, padding: PADDING, places: [], shelves: [] });
    tryPlace(pages.at(-1), item, pageSize, tallest);
  }
  return [...pages, ...items.filter(needsOwnPage).map(ownPage)];
}

// Free space is kept as the largest rectangles that fit in it, which may overlap; each cell goes
// where its bottom comes highest, so that a page ends as short as it can.
function placeInFreeSpace(page, item) {
  const [width, height] = [cellSize(item.width), cellSize(item.height)];
  let best = null;
  for (const free of page.free) {
    if (free.width < width || free.height < height) continue;
    const bottom = free.y + height;
    if (!best || bottom < best.bottom || (bottom === best.bottom && free.x < best.x)) {
      best = { x: free.x, y: free.y, bottom };
    }
  }
  if (!best) return false;
  const cell = { x: best.x, y: best.y, width, height };
  page.free = page.free.flatMap((free) => splitAround(free, cell));
  const isCovered = (free, index) =>
    page.free.some((other, at) => at !== index && encloses(other, free, index > at));
  page.free = page.free.filter((free, index) => !isCovered(free, index));
  page.places.push({ item, x: cell.x + PADDING, y: cell.y + PADDING });
  page.width = Math.max(page.width, cell.x + width);
  page.height = Math.max(page.height, cell.y + height);
  return true;
}

// Of two equal rectangles, only the later is dropped.
function encloses(outer, inner, isLaterEqual) {
  const contains =
    outer.x <= inner.x &&
    outer.y <= inner.y &&
    outer.x + outer.width >= inner.x + inner.width &&
    outer.y + outer.height >= inner.y + inner.height;
  const isEqual =
    outer.x === inner.x &&
    outer.y === inner.y &&
    outer.width === inner.width &&
    outer.height === inner.height;
  return contains && (!isEqual || isLaterEqual);
}

// What is left of a free rectangle around a cell: up to four rectangles along its sides.
function splitAround(free, cell) {
  const apart =
    cell.x >= free.x + free.width ||
    cell.x + cell.width <= free.x ||
    cell.y >= free.y + free.height ||
    cell.y + cell.height <= free.y;
  if (apart) return [free];
  const parts = [];
  if (cell.x > free.x) parts.push({ ...free, width: cell.x - free.x });
  if (cell.x + cell.width < free.x + free.width) {
    const x = cell.x + cell.width;
    parts.push({ ...free, x, width: free.x + free.width - x });
  }
  if (cell.y > free.y) parts.push({ ...free, height: cell.y - free.y });
  if (cell.y + cell.height < free.y + free.height) {
    const y = cell.y + cell.height;
    parts.push({ ...free, y, height: free.y + free.height - y });
  }
  return parts;
}

function packFreeSpace(items, pageSize, tallest) {
  const pages = [];
  const small = items.filter((item) => !needsOwnPage(item));
  const order = (a, b) => b.height - a.height || b.width - a.width;
  for (const item of small.sort(order)) {
    if (pages.some((page) => placeInFreeSpace(page, item))) continue;
    const free = [{ x: 0, y: 0, width: pageSize, height: tallest }];
    pages.push({ width: 0, height: 0, padding: PADDING, places: [], free });
    placeInFreeSpace(pages.at(-1), item);
  }
  const trimmed = pages.map(({ free, ...page }) => page);
  return [...trimmed, ...items.filter(needsOwnPage).map(ownPage)];
}

const areaOf = (pages) => pages.reduce((sum, { width, height }) => sum + width * height, 0);

/** Pages `{width, height, padding, places: [{item, x, y}]}` that hold all the items. */
export function pack(items, pageSize = PAGE_SIZE) {
  // Pages a little taller cost less than one more page, and the draw calls between them; of as
  // many pages, the fewer texels the better, since the game loads pages whole.
  const taller = Math.floor(pageSize * STRETCH);
  // Free space has no room for a sprite wider than the page, which shelves stretch to hold.
  const holdsAll = (pages) =>
    pages.reduce((count, { places }) => count + places.length, 0) === items.length;
  const candidates = [
    packShelves(items, pageSize, pageSize),
    packShelves(items, pageSize, taller),
    packFreeSpace(items, pageSize, pageSize),
    packFreeSpace(items, pageSize, taller),
  ].filter(holdsAll);
  const better = (a, b) =>
    b.length < a.length || (b.length === a.length && areaOf(b) < areaOf(a)) ? b : a;
  return candidates.reduce(better);
}
