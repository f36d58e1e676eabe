// Packs each folder of content/art into PNG pages and an index of its sprites.
import path from 'node:path';
import { Bitmap } from './bitmap.mjs';
import { cached } from './cache.mjs';
import { writeFile } from './files.mjs';
import { pack } from './packer.mjs';
import { rasteriseAll, rasterVersion } from './raster.mjs';
import { findSprites } from './sprites.mjs';

// The game loads whole pages, and shows only a few of these atlases' sprites at a time; the
// lessons' few sprites, of which one is tall, fill a narrower page better.
const SMALL_PAGES = { equipment: 640, tutorials: 576 };

// Atlases whose sprites are packed by the outfit that they belong to (`Slot/OutfitSlot`), each on
// pages of its own: a racer mostly wears one outfit's pieces, which, packed by size among the
// others, lay on as many pages as there are pieces, each read whole at the racer's level for the
// one piece drawn from it. Such pages keep their quarter-size copies, from which a race draws.
const BY_OUTFIT = new Set(['equipment']);

// The outfit of `Atlas/Slot/OutfitSlot`, or the whole name of a sprite not so named.
function outfitOf({ name }) {
  const [, slot, piece] = name.split('/');
  return slot && piece?.endsWith(slot) ? piece.slice(0, -slot.length) : name;
}

/** Each outfit's sprites packed on pages of their own, the outfits in the order of their names. */
export function packByOutfit(sprites, pageSize) {
  const outfits = new Map();
  for (const sprite of sprites) {
    const outfit = outfitOf(sprite);
    outfits.set(outfit, [...(outfits.get(outfit) ?? []), sprite]);
  }
  return [...outfits.keys()].sort().flatMap((outfit) => pack(outfits.get(outfit), pageSize));
}

const EPISODES = ['River', 'Swamp', 'Volcano', 'Horror', 'Temple'];

const SPELL_EFFECTS = ['Bats', 'Drunk', 'Ghost', 'Ice', 'Lightning', 'Shield', 'SonicBlast', 'SpeedUp'];

// A rock's fill, its cap and the copy of the shared shading strip.
const ROCKS = ['rock', 'cap', 'scenery/falloff'];
// What drifts through each episode's stages.
const CREATURES = {
  river: ['bird', 'butterfly', 'leaf'],
  swamp: ['dragonfly', 'firefly', 'wisp'],
  volcano: ['ash', 'ember'],
  horror: ['bat', 'ghost', 'wisp'],
  temple: ['butterfly', 'mote', 'parrot'],
};
// What a stage draws at its finish and nowhere else.
const FINISH = ['gate', 'home', 'home_front'];

// Sprites that are drawn together and apart from the rest of their atlas, each set packed on pages
// of its own, so that a screen keeps none of the pages that only other screens draw. A sprite of a
// set that is missing fails the build.
const PAGE_SETS = {
  ui: {
    // What the races' HUDs draw: a race keeps none of the menus' pages.
    race: [
      'fill_grey',
      'handle_cross',
      'handle_dot',
      'handle_ring',
      'icon_banana',
      'icon_clock',
      'icon_flag',
      'icon_skull',
      'round_wood',
      'round_wood_pressed',
      'symbol_next',
      'symbol_pause',
      'symbol_previous',
    ],
    // The plates and the ring round a player's picture that the leaderboards' rows draw at their own
    // size, as the race's result popup does over the race, whose HUD draws them at half of theirs or
    // less: on the HUD's page, the popup had the driver keep that whole page with every level. The
    // banners' plain plate, which a banner over the race's end drew alone of the interface's main
    // page, and read that whole page at its halved level for. The podium's windows, too, draw the
    // white plate's rims at their own size, and a banner over the podium read the menus' main page
    // whole at its own level for its plain plate.
    rows: ['disc', 'plate_plain', 'plate_stone', 'plate_white'],
    // The card's plate under the lessons' speech bubble over the first stages, and under the spell
    // choice's cards, drawn at its own size where the HUD is drawn at half of its own or less: on
    // the HUD's page, a lesson had the driver keep that page with every level while it showed.
    card: ['plate_card'],
    // The plates under a stage's banana count and its power-up bar, and the fill of its clock's
    // bar, whose rims are drawn at their own size while the rest of the HUD is drawn smaller: on
    // the one page, the driver would keep all of the HUD's page's levels through the stage.
    ownSize: ['fill_green', 'plate_pill', 'plate_wood'],
    // What the loading bar and the main menu draw besides those: the main menu keeps none of the
    // pages that only its popups and the other menus draw.
    menu: [
      'button_blue',
      'button_purple',
      'fill_blue',
      'fill_gold',
      'glow',
      'icon_crystal',
      'icon_energy',
      'icon_level',
      'icon_lock',
      'icon_trophy',
      'round_green',
    ],
    // The plus on the buttons that add, which the spell choice's empty slots draw at a quarter of
    // its size: it read the menu's page at all its coarser levels for that alone.
    plus: ['symbol_plus'],
    // The ring round an online race's spell buttons, which is drawn near its own size while the
    // rest of the race's HUD is drawn at half of its own or less: on their page, the driver kept
    // that page with its own level through the race.
    ring: ['ring'],
    // The translucent plate under text, which the spell choice's slots and the lobby's sign draw at
    // its own size over pages that they draw smaller: on the race's page, the spell choice kept
    // that page with its own level while it showed.
    shade: ['plate_shade'],
    // The faces of the pause popup's buttons, which the main menu draws too: the popup over a stage
    // reads them alone rather than the menu's page of icons and faces at its own level (1.8 MiB).
    faces: ['button_gold', 'button_green', 'button_red'],
    // What a popup's frame and the pause popup draw: the pause popup over a stage keeps none of the
    // pages that only the other menus and popups draw.
    popup: ['leaves', 'plate_frame', 'ribbon_blue', 'round_blue'],
    // The faces of the menus' buttons while pressed, which a popup draws only while one is held
    // down: a pressed button reads no page of the other menus', and the pause popup keeps them
    // beside its frame only then.
    pressed: [
      'button_gold_pressed',
      'button_green_pressed',
      'button_red_pressed',
      'round_blue_pressed',
    ],
    // The gold ribbon, which the race's result popup tints to the league's colour and draws alone
    // of those hues: it read the whole page of the others at its own level for it.
    goldRibbon: ['ribbon_gold'],
    // The other popups' ribbons and buttons of other colours.
    popupHues: [
      'button_grey',
      'button_grey_pressed',
      'ribbon_green',
      'ribbon_grey',
      'ribbon_red',
      'round_grey',
      'round_grey_pressed',
    ],
    // The red round face of the buttons that close a screen or lead home, which nearly every screen
    // draws, and the lobby's wooden ribbon: the lobby draws nothing else of those hues, and read
    // the whole page of them at its own level for these.
    closing: ['round_red', 'round_red_pressed'],
    lobbyRibbon: ['ribbon_wood'],
    // The symbols on the popups' buttons, drawn at a quarter of their size or less, apart from
    // the frames and faces drawn at their own: a batch that drew from both levels of one page
    // would have the driver keep all its levels for as long as the popup shows.
    symbols: [
      'symbol_close',
      'symbol_home',
      'symbol_music',
      'symbol_mute',
      'symbol_play',
      'symbol_sound',
    ],
    // What the spell choice over an online race draws at its own size: its title's ribbon, the
    // cards' slots, the clock's plate, and the rays behind the slots, which the victory screens and
    // the rewards draw too. None of them keeps the interface's main page, and the spell choice
    // keeps neither the ribbons of other colours nor the results' symbols: with them, it read a
    // page of ribbons for its one, and the page of the results' symbols with all its levels.
    spellChoice: ['clock_plate', 'rays', 'ribbon_purple', 'slot_hollow'],
    // The results' symbols on the victory screens.
    results: ['icon_experience', 'icon_video', 'symbol_check', 'symbol_replay'],
    // What the campaign's map draws besides those: the stars on its stones and the way back.
    map: ['icon_star', 'icon_star_empty', 'symbol_back'],
    // The spell choice's cards' stars, drawn from their copies at their halved level. The large ones
    // are read at their coarsest level, and the map's page, whose sides four does not divide, was
    // then kept with its halved level too.
    fanStars: ['fan'],
    // The clock and the band that show over a screen while the next loads, as a stage does over
    // the map: they read no page of the popups'. The band, stretched, is drawn at its own level and
    // the clock at half its size: on one page, the driver kept every level of the clock's for the
    // band's few texels.
    loading: ['clock_face', 'clock_hour_hand', 'clock_minute_hand'],
    band: ['band'],
    // The lobby's talk bubble, a quarter of its size on a round face drawn at its own: on the face's
    // page, the batch of both would have the driver keep that page's every level through the lobby.
    talk: ['icon_talk'],
    // The talk bubble's face, the only sprite of the interface's main page that the lobby draws: it
    // reads these few texels rather than that whole page at its own level.
    talkFace: ['round_gold', 'round_gold_pressed'],
  },
  // The lobby's pedestals, drawn at half their size, and the glow over its fire, which breathes
  // across the full and the halved level, each apart from the stands and the invitation drawn at
  // their own: together, the driver kept every level of the one page for all of them.
  lobby: { pedestal: ['pedestal'], glow: ['fireglow'] },
  // What the main menu draws smaller than it is made, its logo and icons, apart from its plants and
  // stump: below a height of about 1000 pixels the driver then holds only the halved level of the
  // one page and only the full level of the other. A batch that drew from both levels of one page
  // would take every pixel's level from the mipmap, blurring what is drawn near full size.
  menu: {
    drawnSmall: [
      'icon_bell',
      'icon_campaign',
      'icon_connect',
      'icon_consent',
      'icon_hand',
      'icon_items',
      'icon_quests',
      'icon_spells',
      'icon_store',
      'logo',
    ],
    // Drawn smaller still, a quarter of their size.
    symbols: ['symbol_dice', 'symbol_friends', 'symbol_help', 'symbol_menu'],
  },
  // The racer's place on a stage's progress bar, which the campaign's HUD draws through the
  // stage, apart from the pause popup's and the victory screen's art.
  campaign: {
    race: ['face', 'marker'],
    // The pause popup's window, apart from the victory screen's art, and the map button's symbol,
    // which is drawn at a quarter of its size and the window at its own: on one page, the driver
    // would keep the window's page with its coarser levels too.
    pause: ['window'],
    mapSymbol: ['symbol_map'],
    // The level's badge and the ring that fills round it, which the online podium draws at half
    // their size beside nothing else of the victory screen's art: with it, the podium read that
    // whole page at its halved level for them.
    badge: ['badge', 'badge_ring'],
  },
  // What an episode's stages draw smaller than its own size, in three sets: the creatures and
  // specks that drift through them at many sizes, from their own level to an eighth of it; the
  // sign at the start, drawn at half its size; and the rocks, which are drawn together, their fill
  // at its own level and their caps at half of theirs. On one page, the sign was kept with every
  // level from each stage's start to its end. The rest of its scenery is drawn no smaller, so that
  // the driver keeps its pages at their own size alone (`DRAWN_LARGE`). A name stands for all the
  // frames under it. The gate and the home stand at the finish alone: a stage reads their page
  // only once the finish comes into view. The camps stand at the start and the finish, apart from
  // the endless bands of the distance, the water and the ceiling, whose pages a stage lets go once
  // it draws them from copies of its own (`Band`).
  ...Object.fromEntries(
    Object.entries(CREATURES).map(([episode, creatures]) => [
      episode,
      { small: creatures, sign: ['sign'], camp: ['camp'], rocks: ROCKS, finish: FINISH },
    ]),
  ),
  // The stones, the sign and the gate of each episode on the campaign's map, which shows one
  // episode, or two where they meet: the map keeps none of the others' pages.
  campaign_map: Object.fromEntries(
    EPISODES.map((episode) => [
      episode,
      ['gate', 'sign', 'hard_stone', 'stone'].map((piece) => `${piece}_${episode}`),
    ]),
  ),
  // What is drawn about a racer at a size of its own, apart from the racer, which a race draws
  // from the quarter-size copy of its page: one shape of that page drawn finer makes the driver
  // copy the whole page at that level (9 MiB at full size) beside the quarter-size copy. A spell's
  // glow, held on the racer at a coarser grain than the body, is drawn at its full size or half,
  // the specks of a mishap at many sizes, and the emotions in the bubbles and menus above a racer.
  // The ring and the smoke of a mishap spread past their own size, where its other specks and the
  // glows stay at half of theirs or less: on one page, each racer's fall had the driver keep that
  // page at its own level, with every coarser one, to the end of the race.
  racer: {
    effects: ['auras', 'mishaps/drop', 'mishaps/ember', 'mishaps/pebble', 'mishaps/star'],
    spreading: ['mishaps/puff', 'mishaps/ring'],
    emotions: ['emotions'],
  },
  // Each spell's own art, which a race draws only while that spell is cast, some of it near its
  // full size as it flies or grows: one drawn so made the driver copy the art of every spell at
  // that level. The sparkles and streaks that several spells share stay together.
  spells: {
    ice: ['ice_comet', 'shard', 'snowflake'],
    blast: ['wave'],
    shield: ['bubble'],
    storm: ['cloud'],
    bats: ['bat_wings', 'bat_body'],
  },
  // Each spell's picture with its cards' medallions. A race's spell buttons draw two of them at
  // about a third of their size, which kept the page of all of them at its halved level (4.6 MiB
  // with the coarser levels), and its quarter-size copy made the sheet of the racers' miniatures
  // half as tall again.
  // The combat log and the timers over the racers draw every spell cast small: read from the page
  // of its large icon, each spell that a race saw kept that page at its coarser levels through the
  // race. Their smaller copies of all the icons share a page of their own.
  spell_icons: {
    ...Object.fromEntries(
      SPELL_EFFECTS.map((effect) => [
        effect,
        ['', 'Common', 'Epic', 'Rare'].map((rarity) => `${effect}${rarity}`),
      ]),
    ),
    drawnSmall: ['small'],
    // The spell choice's cards draw the deck's medallions from copies of half their texels: a page
    // of each rarity holds every spell's, where each card read the page of its spell's large ones.
    ...Object.fromEntries(
      ['Common', 'Epic', 'Rare'].map((rarity) => [
        `fan${rarity}`,
        SPELL_EFFECTS.map((effect) => `fan/${effect}${rarity}`),
      ]),
    ),
  },
  // A campaign stage's power-up bar shows the two or three icons that the stage offers, at a
  // third of their size: each on a page of its own, the stage reads those alone rather than all
  // six with the bird that flies when one is used.
  power_ups: Object.fromEntries(
    ['ExtraTime', 'NoBats', 'StopFire', 'StopJaw', 'StopSwing', 'TutanBird'].map((icon) => [
      icon,
      [icon],
    ]),
  ),
  // The banner over the finish's gate, apart from the bananas that a stage draws all along it.
  scenery: { finish: ['banner'] },
  // The glow behind a spell box, drawn near its own size, apart from the card and its question
  // mark, drawn at half of theirs or less: on one page, the first box in view had the driver keep
  // that page with every level (0.6 MiB) to the end of the race, where apart they hold 0.15.
  spell_box: { glow: ['glow'] },
  // The standing fire's frames, which the lobbies' campfire draws too, apart from the other
  // hazards: a lobby keeps none of the stages' hazards.
  // A stage draws the rest at a few sizes of their own. The spike and thorn fills held in the
  // rocks' picture, the spears' sockets, the pendulums' pivots and the roosts' haze are drawn at
  // their own size or larger, where the spears' shafts and heads, the rocks' bristling edges, the
  // chains and the jet's nozzle are drawn at half of theirs; the jet's bursts and trail flare
  // through every size. On one page, the first spear or jet that came into view had the driver
  // keep that page with every level (7.5 MiB) through the stage.
  // Most stages have rocks of one deadly kind, thorns or spikes: each fill is on a page of its own
  // with the copy of the shading strip that its rocks' relief draws, so that such a stage reads
  // the one that it draws (1 MiB) rather than both (2.3).
  // A stage has one or two kinds of the other hazards, whose pieces drawn at half their size are
  // each kind's on a page of its own, with the rocks' edges on one of theirs: on one page, the
  // first rock's edge in view had a stage read every kind's (0.8 MiB) at that level.
  hazards: {
    fire: ['fire'],
    spikes: ['spikes', 'scenery/falloff'],
    thorns: ['thorns', 'scenery/falloff'],
    ownSize: ['spear_socket', 'pivot', 'roost_haze'],
    flare: ['burst', 'trail'],
    edges: ['spikes_edge', 'thorns_edge'],
    pendulum: ['ball', 'blade', 'chain'],
    jet: ['nozzle', 'pilot'],
    roost: ['roost_bat', 'roost_creeper'],
    spear: ['spear_head', 'spear_shaft'],
  },
  catalogue: {
    // A player's picture with its frames and masks, which the main menu, the lobbies and the online
    // races' HUDs draw, apart from the leagues' badges and the store's packs.
    avatar: [
      'avatar_dummy',
      'frame_circle',
      'frame_circle_vip',
      'frame_rounded',
      'frame_rounded_vip',
      'mask_blue',
      'mask_gray',
      'mask_white',
      'mask_yellow',
    ],
    // The spells' cards, and the small icons of the online screens' counters and results: the
    // spell choice over a race, its result and the lobbies keep neither the leagues' badges nor
    // the store's packs, and the spell choice, which draws its cards at their own size and as they
    // pop in, keeps the cards' page alone at all those levels.
    card: ['card'],
    online: ['icon_badge', 'icon_refill'],
    // Each league's badge, of which the league's screen shows the one entered: on one page with the
    // others and the store's packs, it read them all.
    ...Object.fromEntries(
      ['Novice', 'Amateur', 'Professional', 'Fantastic', 'Legendary'].map((league) => [
        league,
        [`league_${league}`],
      ]),
    ),
  },
};
// Such sets are drawn smaller than their size; their sprites keep their clear margins, so that
// what is drawn from them at a fraction of its size reads the same texels as on the pages that
// they were packed on before. Cutting them would save little.
const KEPT_WHOLE = new Set(['small', 'sign', 'rocks']);
const inWholeFrame = (sprite) =>
  sprite.trim === 'frame' ? { ...sprite, trim: undefined } : sprite;

// A set names the sprites of its own atlas within it, and the copies of shared ones in full.
const SHARED = 'scenery/';

// Squarer than a full page, which leaves less room at the ends of its shelves.
const SET_PAGE_SIZE = 1024;
// The finish's few large pieces, whose page a stage reads whole at its own level once the finish
// comes into view: on a page of a set's width, the River's gate could not lie beside its home and
// left a corner as large as itself empty, 3.5 MiB where side by side they take 2.8.
const WIDE_SETS = new Set(['finish']);
const WIDE_SET_PAGE_SIZE = 2048;
// The steps by which pages are tried narrower.
const SET_WIDTH_STEP = 64;
const LARGE_WIDTH_STEP = 8;

// Atlases whose pages outside their sets are drawn at their own size or larger on every screen
// that the game supports, so that the game keeps no smaller level of them. Such a page costs its
// texels and little more, so one more of them may hold fewer in all.
const DRAWN_LARGE = new Set(['river', 'swamp', 'volcano', 'horror', 'temple']);
// As wide as the packer lets a full page grow tall.
const LARGE_PAGE_SIZE = 2304;
const NARROWEST_LARGE_PAGE = 1536;

// A screen draws such a page whole. Behind a blurred backdrop it is drawn small, and the game would
// then copy it at a quarter of its size onto the sheet that racers are drawn from, crowding them
// onto a second sheet; it makes such copies only of pages whose sides four divides.
const offTheSheet = (page) => (page.width % 4 === 0 ? { ...page, width: page.width + 2 } : page);

/**
 * The sprites of each named set, which must all be there and in one set only, and the others. A
 * name takes the sprite of that name and the frames under it. A sprite that `isShared` may be in
 * several sets, each of which then has a copy of it on its pages: a copy of another atlas's sprite
 * that is drawn with each of them.
 */
export function splitIntoSets(sprites, sets, isShared = () => false) {
  const setsOf = new Map();
  for (const [set, names] of Object.entries(sets)) {
    for (const wanted of names) {
      const members = sprites.filter(
        ({ name }) => name === wanted || name.startsWith(`${wanted}/`),
      );
      if (members.length === 0) throw new Error(`no ${wanted} to draw in the ${set} set`);
      for (const sprite of members) {
        const [other] = setsOf.get(sprite.name) ?? [];
        if (other && !isShared(sprite)) {
          throw new Error(`${sprite.name} is in both the ${other} and ${set} sets`);
        }
        setsOf.set(sprite.name, [...(setsOf.get(sprite.name) ?? []), set]);
      }
    }
  }
  const inSet = (set) => sprites.filter((sprite) => setsOf.get(sprite.name)?.includes(set));
  return {
    sets: Object.fromEntries(Object.keys(sets).map((set) => [set, inSet(set)])),
    others: sprites.filter((sprite) => !setsOf.has(sprite.name)),
  };
}

/**
 * Of the packings on pages from `pageSize` wide down to `narrowest`, in steps, the one with the
 * fewest texels among those with at most `extraPages` pages more than a page of `pageSize` takes.
 */
export function packFewestTexels(sprites, { pageSize, narrowest, step, extraPages = 0 }) {
  const texels = (pages) => pages.reduce((sum, { width, height }) => sum + width * height, 0);
  const widest = pack(sprites, pageSize);
  let best = widest;
  for (let size = pageSize - step; size >= narrowest; size -= step) {
    const pages = pack(sprites, size);
    if (pages.length <= widest.length + extraPages && texels(pages) < texels(best)) best = pages;
  }
  return best;
}

function pagePng({ width, height, padding, places }) {
  const layout = places.flatMap(({ item, x, y }) => [`${x} ${y}`, item.svg]);
  return cached([rasterVersion, `page ${width} ${height} ${padding}`, ...layout], () => {
    const page = new Bitmap(width, height);
    for (const { item, x, y } of places) page.paste(item.bitmap(), x, y, padding);
    return page.toPng();
  });
}

// A sprite cut within its frame ends with the frame's size and the corner of its texels there.
function spriteLine({ item, x, y }, page) {
  const { name, width, height, scale, pivot, slice, opaque, frame = [] } = item;
  const rounded = pivot.map((value) => Number(value.toFixed(5)));
  const fields = [name, page, x, y, width, height, scale, ...rounded, ...slice, +opaque, ...frame];
  return ['sprite', ...fields].join(' ');
}

async function buildAtlas(name, sprites, out) {
  const named = Object.entries(PAGE_SETS[name] ?? {}).map(([set, members]) => [
    set,
    members.map((sprite) => (sprite.startsWith(SHARED) ? sprite : `${name}/${sprite}`)),
  ]);
  const split = splitIntoSets(
    sprites,
    Object.fromEntries(named),
    (sprite) => !sprite.name.startsWith(`${name}/`),
  );
  const sets = {};
  for (const [set, members] of Object.entries(split.sets)) {
    sets[set] = await rasteriseAll(KEPT_WHOLE.has(set) ? members.map(inWholeFrame) : members);
  }
  const others = await rasteriseAll(split.others);
  const setPages = Object.entries(sets).flatMap(([set, members]) =>
    packFewestTexels(members, {
      pageSize: WIDE_SETS.has(set) ? WIDE_SET_PAGE_SIZE : SET_PAGE_SIZE,
      narrowest: SET_WIDTH_STEP,
      step: SET_WIDTH_STEP,
    }).map(offTheSheet),
  );
  const isLarge = DRAWN_LARGE.has(name);
  const otherPages = isLarge
    ? packFewestTexels(others, {
        pageSize: LARGE_PAGE_SIZE,
        narrowest: NARROWEST_LARGE_PAGE,
        step: LARGE_WIDTH_STEP,
        extraPages: 1,
      })
    : BY_OUTFIT.has(name)
      ? packByOutfit(others, SMALL_PAGES[name])
      : pack(others, SMALL_PAGES[name]);
  const pages = [...otherPages, ...setPages];
  const fileOf = (index) => `${name}_${index}.png`;
  await Promise.all(
    pages.map(async (page, index) => writeFile(path.join(out, fileOf(index)), await pagePng(page))),
  );
  const lines = [
    ...pages.map((page, index) => `page ${fileOf(index)} ${page.width} ${page.height}`),
    ...pages.flatMap((page, index) => page.places.map((place) => spriteLine(place, index))),
  ];
  writeFile(path.join(out, `${name}.atlas`), `${lines.join('\n')}\n`);
}

export default async function buildAtlases({ out }) {
  const sprites = await findSprites();
  const atlasOf = (sprite) => sprite.name.split('/')[0];
  for (const name of new Set(sprites.map(atlasOf))) {
    const members = sprites.filter(
      (sprite) => atlasOf(sprite) === name || sprite.copies.includes(name),
    );
    await buildAtlas(name, members, out);
  }
}
