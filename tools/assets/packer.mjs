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

/** Pages `{width, height, padding, places: [{item, x, y}]}` that hold all the items. */
export function pack(items, pageSize = PAGE_SIZE) {
  const pages = packShelves(items, pageSize, pageSize);
  // Pages a little taller cost less than one more page, and the draw calls between them.
  const taller = packShelves(items, pageSize, Math.floor(pageSize * STRETCH));
  return taller.length < pages.length ? taller : pages;
}
