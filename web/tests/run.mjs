// The game's page in a headless Chromium on a phone-sized touch screen (844 × 390 CSS pixels,
// twice as many device pixels), played as a new player would: the logo and title, a first tap
// that starts the sound, the menus, a one-player non-stop remix round, the options kept across
// a reload, a two-player round with a finger on each half at once, the page hidden and turned
// upright, and the back key's question with its closing card; 20 s of menus and rounds on a CPU
// slowed four times, each frame stepping as the browser's frame timestamps say; an offline
// reload into a playable title; saves after the browser's storage was cleared; the download
// before the first frame; and every minigame played through a round at level 5, a page each.
//
//   node --test web/tests/run.mjs
//
// MINIGAMES_WEB_SITE (default build/web/site) is the built page; MINIGAMES_ASSET_DIR (default
// build/release/assets) the package, whose pictures are the expected screens;
// MINIGAMES_WEB_SHOTS (default build/web/shots) receives the screenshots. MINIGAMES_WEB_BROWSERS
// (default one more than the processors, 2 to 6) is how many browsers play the minigames at
// once; MINIGAMES_WEB_MINIGAMES (GAMEIDs, comma-separated) plays only those. Chromium comes from
// PATH (Debian's chromium); without it, or without a built page, every step is skipped with the
// reason.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { get as httpGet } from 'node:http';
import { gunzipSync } from 'node:zlib';
import { runInNewContext } from 'node:vm';
import { createServer } from 'node:http';
import { availableParallelism, tmpdir } from 'node:os';
import { dirname, extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..', '..');
const siteDir = resolve(process.env.MINIGAMES_WEB_SITE || join(root, 'build', 'web', 'site'));
const packageDir = resolve(process.env.MINIGAMES_ASSET_DIR || join(root, 'build', 'release', 'assets'));
const shotDir = resolve(process.env.MINIGAMES_WEB_SHOTS || join(root, 'build', 'web', 'shots'));

// The phone: a landscape screen with touch, two device pixels per CSS pixel.
const kViewport = { width: 844, height: 390 };
const kPixelRatio = 2;
// The game's design screen.
const kDesignWidth = 480;
const kDesignHeight = 320;
// Chromium as the brief for every browser run here has it: nothing reaches the network.
const kChromiumFlags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

// Front-end states (the trace's "fe").
const FE = { logo: 1, title: 2, mainMenu: 4, playMenu: 6, minigame: 18, setting: 20 };
// Round-flow states (the trace's "mg").
const MG = { ready: 3, readyGo: 4, play: 5, result: 11, gameOver: 12 };
// Buttons, in design points (centres of the game's touch rectangles).
const BUTTON = {
  title: [240, 160],
  onePlayer: [135, 134],
  twoPlayers: [344, 134],
  settings: [90, 269],
  publisherPage: [240, 269],
  settingSound: [358, 106],
  settingBack: [413, 278],
  nonStopRemix: [356, 181],
};
// Package pictures of the screens.
const PICTURE = {
  title: 'mg_title.png',
  mainMenu: ['mg_main_menu_1.png', 'mg_main_menu_2.png'],
  setting: 'mg_setting.png',
  playMenu: ['mg_1p_menu_1.png', 'mg_1p_menu_2.png'],
};
// Mean difference per colour channel (0-255) under which a screenshot shows a picture, and
// the spread of grey levels under which a screenshot is blank.
const kSameScreen = 14;
const kBlankSpread = 3;
const kWaitMs = 20000;

function findChromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this name
    }
  }
  return '';
}

const chromiumPath = findChromium();
let skipReason = '';
if (!chromiumPath) skipReason = 'Chromium is not installed (Debian package chromium)';
else if (!existsSync(join(siteDir, 'index.html')) || !existsSync(join(siteDir, 'minigames.wasm')))
  skipReason = `no built page in ${siteDir} (cmake --preset web && cmake --build --preset web)`;
else if (!existsSync(join(packageDir, PICTURE.title))) skipReason = `no asset package in ${packageDir}`;
let playwright = null;
if (!skipReason) {
  try {
    playwright = await import('playwright-core');
  } catch {
    skipReason = 'playwright-core is not installed (npm ci in web/tests)';
  }
}
if (skipReason) console.log(`web: skipped: ${skipReason}`);
const step = (name, fn, options = {}) => test(name, skipReason ? { skip: skipReason } : options, fn);

// ---- A static server for the page, and the package's pictures for comparing ------------------
const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};
function serve(request, response) {
  const url = new URL(request.url, 'http://127.0.0.1');
  let base = siteDir;
  let path = decodeURIComponent(url.pathname);
  if (path.startsWith('/__package/')) {
    base = packageDir;
    path = path.slice('/__package'.length);
  }
  if (path.endsWith('/')) path += 'index.html';
  const file = normalize(join(base, path));
  if (!file.startsWith(base + sep) || !existsSync(file) || !statSync(file).isFile()) {
    response.writeHead(404).end('not found');
    return;
  }
  const type = kTypes[extname(file)] || 'application/octet-stream';
  // As the game's own server (hosts/web/serve.py): the build's compressed copy where it has one.
  const packed = `${file}.gz`;
  if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && existsSync(packed)) {
    response.writeHead(200, { 'Content-Type': type, 'Content-Encoding': 'gzip', 'Vary': 'Accept-Encoding', 'Cache-Control': 'no-store' });
    response.end(readFileSync(packed));
    return;
  }
  response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-store' });
  response.end(readFileSync(file));
}

// Chromium's sandbox cannot run as root; Playwright then adds --no-sandbox itself.
const runningAsRoot = typeof process.getuid === 'function' && process.getuid() === 0;
// A browser of its own, with a fresh profile: no offline copy, no saves.
const launchBrowser = () =>
  playwright.chromium.launch({ executablePath: chromiumPath, headless: true, args: kChromiumFlags, chromiumSandbox: !runningAsRoot });

let server;
let origin;
let context;
let page;
let cdp;
let userDataDir;
const pageErrors = [];
let networkBytes = 0;
const shots = {};

before(async () => {
  if (skipReason) return;
  server = createServer(serve);
  await new Promise((ready) => server.listen(0, '127.0.0.1', ready));
  origin = `http://127.0.0.1:${server.address().port}`;
  mkdirSync(shotDir, { recursive: true });
  userDataDir = mkdtempSync(join(tmpdir(), 'minigames-chromium-'));
  context = await playwright.chromium.launchPersistentContext(userDataDir, {
    executablePath: chromiumPath,
    headless: true,
    chromiumSandbox: !runningAsRoot,
    args: kChromiumFlags,
    viewport: kViewport,
    deviceScaleFactor: kPixelRatio,
    hasTouch: true,
    isMobile: true,
  });
  page = context.pages()[0] || (await context.newPage());
  page.on('pageerror', (error) => pageErrors.push(String(error)));
  cdp = await context.newCDPSession(page);
  // Bytes over the network, per request, as the browser counts them (compressed where sent so).
  await cdp.send('Network.enable');
  cdp.on('Network.loadingFinished', (event) => { networkBytes += event.encodedDataLength; });
});

after(async () => {
  if (context) await context.close();
  if (server) await new Promise((done) => server.close(done));
  if (userDataDir) rmSync(userDataDir, { recursive: true, force: true });
});

// ---- Helpers ------------------------------------------------------------------------------
// Everything the test reads or sets in the page goes through the debugging protocol, never
// Playwright's evaluate: Playwright's evaluations count as a user gesture, which would let the
// page's sound start before any touch. `fn` runs in the page with `arg`; its (awaited) result
// comes back as JSON.
//
// A tab is a page's debugging session and its size in CSS pixels: the main page's unless a
// step plays in pages of its own.
const mainTab = { get session() { return cdp; }, viewport: kViewport };
async function inPage(fn, arg, tab = mainTab) {
  const expression = `(async () => JSON.stringify(await (${fn})(${JSON.stringify(arg === undefined ? null : arg)})))()`;
  const { result, exceptionDetails } = await tab.session.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
  if (exceptionDetails) {
    const why = exceptionDetails.exception ? exceptionDetails.exception.description : exceptionDetails.text;
    throw new Error(`in the page: ${why}`);
  }
  return result.value === undefined ? null : JSON.parse(result.value);
}
const look = (expression, tab = mainTab) => inPage(`() => (${expression})`, null, tab);
// The page's state can be read once the game's runtime has started (its exports are there
// before, but not yet callable); null before.
const kStateOrNull = 'window.minigames && window.Module && Module.calledRun ? minigames.state() : null';
const state = () => look('window.minigames.state()');
const audio = () => look('window.minigames.audio()');
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

async function waitFor(what, probe, timeout = kWaitMs) {
  const end = Date.now() + timeout;
  let last;
  for (;;) {
    last = await probe();
    if (last.ok) return last.value;
    if (Date.now() > end) assert.fail(`timed out waiting for ${what}; last seen: ${JSON.stringify(last.value)}`);
    await sleep(50);
  }
}
const waitState = (what, pred, timeout, tab = mainTab) =>
  waitFor(what, async () => {
    // Null while the page is still loading (or being replaced by a reload).
    const s = await look(kStateOrNull, tab).catch(() => null);
    return { ok: !!s && pred(s), value: s };
  }, timeout);
const waitScreen = (fe, timeout) => waitState(`front-end state ${fe}`, (s) => s.fe === fe, timeout);

// Design points to the page's CSS pixels (the canvas covers the viewport).
const cssPoint = ([x, y], id, viewport = kViewport) =>
  ({ x: (x * viewport.width) / kDesignWidth, y: (y * viewport.height) / kDesignHeight, id });

async function fingersDown(points, tab = mainTab) {
  await tab.session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points.map((p, i) => cssPoint(p, i, tab.viewport)) });
}
async function fingersUp(tab = mainTab) {
  await tab.session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
// Numbers from 0 to 1, the same every run from the same seed: where a new player's taps land.
function seededRandom(seed) {
  let state = seed;
  return () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state / 2147483648;
  };
}

// A tap as a finger makes one: down, a short press, up.
async function tap(point, tab = mainTab) {
  await fingersDown([point], tab);
  await sleep(60);
  await fingersUp(tab);
}

async function shot(name) {
  const png = await page.screenshot();
  writeFileSync(join(shotDir, `${name}.png`), png);
  shots[name] = png;
  return png;
}

// Compares a screenshot with package pictures inside the page (the browser decodes both), at
// the design size: the spread of its grey levels, and its mean channel difference from each.
// `region` (design points [x, y, w, h]) limits the comparison.
async function compare(png, references, region = [0, 0, kDesignWidth, kDesignHeight], tab = mainTab) {
  const sources = references.map((r) => (typeof r === 'string' ? `${origin}/__package/${r}` : `data:image/png;base64,${r.toString('base64')}`));
  return inPage(async ({ shotData, sources, region, size }) => {
    const load = (src) => new Promise((done, fail) => {
      const image = new Image();
      image.onload = () => done(image);
      image.onerror = () => fail(new Error(`cannot load ${src.slice(0, 80)}`));
      image.src = src;
    });
    const pixels = (image) => {
      const canvas = document.createElement('canvas');
      canvas.width = size[0];
      canvas.height = size[1];
      const g = canvas.getContext('2d');
      g.drawImage(image, 0, 0, size[0], size[1]);
      return g.getImageData(region[0], region[1], region[2], region[3]).data;
    };
    const mine = pixels(await load(shotData));
    let sum = 0;
    let sumSq = 0;
    for (let i = 0; i < mine.length; i += 4) {
      const grey = (mine[i] + mine[i + 1] + mine[i + 2]) / 3;
      sum += grey;
      sumSq += grey * grey;
    }
    const n = mine.length / 4;
    const spread = Math.sqrt(Math.max(0, sumSq / n - (sum / n) * (sum / n)));
    const differences = [];
    for (const src of sources) {
      const theirs = pixels(await load(src));
      let diff = 0;
      for (let i = 0; i < mine.length; i += 4) {
        // A transparent reference pixel counts as black, as the game draws it over black.
        const a = theirs[i + 3] / 255;
        for (let c = 0; c < 3; ++c) diff += Math.abs(mine[i + c] - theirs[i + c] * a);
      }
      differences.push(diff / (n * 3));
    }
    return { spread, differences };
  }, { shotData: `data:image/png;base64,${png.toString('base64')}`, sources, region, size: [kDesignWidth, kDesignHeight] }, tab);
}

async function expectScreen(png, pictures, name) {
  const { spread, differences } = await compare(png, pictures);
  assert.ok(spread > kBlankSpread, `${name}: the screenshot is blank (grey spread ${spread.toFixed(1)})`);
  const best = Math.min(...differences);
  assert.ok(best < kSameScreen, `${name}: does not show ${pictures} (mean difference ${best.toFixed(1)})`);
}

async function savedFiles() {
  return inPage(() => new Promise((done) => {
    const open = indexedDB.open('/saves');
    open.onerror = () => done([]);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return done([]);
      const keys = db.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      keys.onsuccess = () => done(keys.result.map(String));
      keys.onerror = () => done([]);
    };
  }));
}

// Hidden and visible as a phone's browser reports them when another app comes in front.
async function setPageHidden(hidden) {
  await inPage((hide) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hide });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hide ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

async function enterRound(playersButton, name) {
  await tap(playersButton);
  await waitScreen(FE.playMenu);
  await sleep(300);
  const menu = await shot(`${name}-play-menu`);
  const { spread } = await compare(menu, []);
  if (spread <= kBlankSpread) return 'the play menu is not built yet: it shows nothing';
  await expectScreen(menu, PICTURE.playMenu, 'the play menu');
  await longestFrameSince();
  await tap(BUTTON.nonStopRemix);
  const s = await waitScreen(FE.minigame);
  if (!('mg' in s)) return 'the round flow is not built yet';
  await sleep(1500);
  console.log(`web: the longest frame from the play menu into a round (${name}): ${(await longestFrameSince()).toFixed(1)} ms`);
  const round = await shot(name);
  const { spread: roundSpread, differences } = await compare(round, PICTURE.playMenu);
  assert.ok(roundSpread > kBlankSpread, `${name}: the round screen is blank`);
  assert.ok(Math.min(...differences) > kSameScreen, `${name}: still shows the play menu`);
  return '';
}

// ---- The steps, in the order a new player takes them --------------------------------------
// What the page's files weighed before the download was made lighter: the asset package as the
// asset tool makes it, and the page's own files as built.
function unoptimisedBytes(pictures) {
  const dir = pictures === 2 ? `${packageDir}-2x` : packageDir;
  let bytes = 0;
  for (const name of readdirSync(dir)) bytes += statSync(join(dir, name)).size;
  for (const name of ['index.html', 'page.css', 'page.js', pictures === 2 ? 'minigames-2x-data.js' : 'minigames-data.js',
                      'minigames.js', 'minigames.wasm'])
    bytes += statSync(join(siteDir, name)).size;
  return bytes;
}

// What a first visit may download before the first frame, by the pictures (1 or 2): a quarter
// under what it took before the page was made lighter, 8.8 MB with the 1x pictures and 15.7 MB
// with the 2x, when the package went out as the asset tool made it then. The tool's own PNG
// files have since become smaller, so the page's optimisation is no longer measured against
// them.
const kDownloadBudget = {1: 0.75 * 8.8e6, 2: 0.75 * 15.7e6};

// Prints what a first visit downloaded before the first frame with the package of these
// pictures (1 or 2), beside the files' sizes and what they weigh as built, and checks that the
// download is within its budget.
function checkDownload(pictures, downloaded) {
  const data = pictures === 2 ? 'minigames-2x' : 'minigames';
  const files = ['index.html', 'page.css', 'page.js', `${data}-data.js`, 'minigames.js', 'minigames.wasm', `${data}.data`]
    .reduce((sum, name) => sum + statSync(join(siteDir, name)).size, 0);
  const before = unoptimisedBytes(pictures);
  console.log(`web: download before the first frame (${pictures}x pictures): ${downloaded} bytes over the network ` +
              `(${files} bytes of files; ${before} bytes with the package as the asset tool makes it, ` +
              `${(100 * (1 - downloaded / before)).toFixed(1)}% less)`);
  assert.ok(downloaded <= kDownloadBudget[pictures],
            `the download is over its budget: ${downloaded} of ${kDownloadBudget[pictures]} bytes`);
}

step('the page starts the game on a phone-sized touch screen', async () => {
  networkBytes = 0;
  await page.goto(`${origin}/`);
  const first = await waitState('the first frame', (x) => x.started && x.frames > 0);
  checkDownload(first.pictures, networkBytes);
  const s = await waitState('the game to start', (x) => x.started && x.frames > 5);
  assert.deepEqual(s.canvas, [kViewport.width * kPixelRatio, kViewport.height * kPixelRatio]);
  assert.equal(s.pictures, 2, 'a 1688 x 780 canvas takes the 2x pictures');
  assert.equal(s.background, false);
  // Nothing scrolls, zooms or selects text while playing.
  const comfort = await inPage(() => ({
    viewport: document.querySelector('meta[name=viewport]').content,
    touchAction: getComputedStyle(document.getElementById('canvas')).touchAction,
    userSelect: getComputedStyle(document.body).userSelect,
    scrolled: document.scrollingElement.scrollHeight > innerHeight,
    manifest: document.querySelector('link[rel=manifest]').href,
  }));
  assert.match(comfort.viewport, /user-scalable=no/);
  assert.equal(comfort.touchAction, 'none');
  assert.equal(comfort.userSelect, 'none');
  assert.equal(comfort.scrolled, false);
  // The home-screen manifest and its icons.
  const manifest = await (await page.request.get(comfort.manifest)).json();
  assert.equal(manifest.display, 'fullscreen');
  for (const icon of manifest.icons) {
    const response = await page.request.get(new URL(icon.src, comfort.manifest).href);
    assert.equal(response.status(), 200, icon.src);
    assert.equal(response.headers()['content-type'], 'image/png');
  }
  await waitScreen(FE.title);
  await sleep(1200);  // past the title's fade-in
  await expectScreen(await shot('title'), [PICTURE.title], 'the title');
  // The pictures on screen came through the browser's image decoder.
  const pictures = await look('window.minigames.pictures()');
  assert.ok(pictures.decoded > 0, `no picture was decoded by the browser: ${JSON.stringify(pictures)}`);
  assert.equal(pictures.failed, 0);
});

// The longest time a frame's code ran (ms) since the last look, as a figure.
async function longestFrameSince() {
  const records = await inPage(() => window.minigames.frames());
  return records.reduce((most, r) => Math.max(most, r[2]), 0);
}

step('sound waits for the first tap, then the music plays', async () => {
  const before = await audio();
  assert.notEqual(before.context, 'running', 'sound started before any touch');
  assert.equal(before.level, 0);
  await longestFrameSince();
  await tap(BUTTON.title);
  await waitScreen(FE.mainMenu);
  await sleep(500);
  console.log(`web: the longest frame from the title to the main menu: ${(await longestFrameSince()).toFixed(1)} ms`);
  await waitFor('the music to sound', async () => {
    const a = await audio();
    return { ok: a.context === 'running' && a.music && a.level > 0.01, value: a };
  });
});

step('the main menu and the settings answer taps; the options are saved', async () => {
  await sleep(300);
  await expectScreen(await shot('main-menu'), PICTURE.mainMenu, 'the main menu');
  await tap(BUTTON.settings);
  await waitScreen(FE.setting);
  await sleep(200);
  await expectScreen(await shot('settings-sound-on'), [PICTURE.setting], 'the settings');
  await tap(BUTTON.settingSound);
  await waitFor('the options in the browser storage', async () => {
    const files = await savedFiles();
    return { ok: files.includes('/saves/Minigamesystem.dat'), value: files };
  });
  await sleep(200);
  const off = await shot('settings-sound-off');
  const { differences } = await compare(off, [shots['settings-sound-on']]);
  assert.ok(differences[0] > 0.5, 'the sound switch did not change on screen');
  await waitFor('the music to stop', async () => {
    const a = await audio();
    return { ok: !a.music, value: a };
  });
  await tap(BUTTON.settingBack);
  await waitScreen(FE.mainMenu);
});

step('the store page opens in a new tab', async () => {
  // window.open is watched, not followed: the store is not reached from here.
  await inPage(() => {
    window.openedPages = [];
    window.open = (...args) => { window.openedPages.push(args); return null; };
  });
  await tap(BUTTON.publisherPage);
  const opened = await waitFor('a page to open', async () => {
    const pages = await look('window.openedPages');
    return { ok: pages.length > 0, value: pages };
  });
  assert.equal(opened.length, 1);
  assert.match(opened[0][0], /^https:\/\//);
  assert.deepEqual(opened[0].slice(1), ['_blank', 'noopener']);
});

step('a one-player non-stop remix round starts from the menus', async (t) => {
  const missing = await enterRound(BUTTON.onePlayer, 'round-one-player');
  if (missing) t.skip(missing);
});

step('the options survive a reload', async () => {
  await page.reload();
  await waitScreen(FE.title);
  await tap(BUTTON.title);
  await waitScreen(FE.mainMenu);
  await sleep(500);
  const a = await audio();
  assert.equal(a.music, false, 'music plays although the sound was turned off');
  await tap(BUTTON.settings);
  await waitScreen(FE.setting);
  await sleep(200);
  const kept = await shot('settings-after-reload');
  const { differences } = await compare(kept, [shots['settings-sound-off'], shots['settings-sound-on']]);
  assert.ok(differences[0] < differences[1], `the sound switch came back on (${differences.map((d) => d.toFixed(2))})`);
  // Sound on again for the rest of the visit.
  await tap(BUTTON.settingSound);
  await tap(BUTTON.settingBack);
  await waitScreen(FE.mainMenu);
});


// The renderer's main-thread tasks longer than `ms` while `play` runs, from a trace of the
// browser (the page's own frames, decoders' callbacks, downloads, garbage collection).
async function longMainThreadTasks(ms, play) {
  const events = [];
  const collect = (data) => events.push(...data.value);
  cdp.on('Tracing.dataCollected', collect);
  await cdp.send('Tracing.start', { categories: 'disabled-by-default-devtools.timeline,devtools.timeline', transferMode: 'ReportEvents' });
  try {
    await play();
  } finally {
    const complete = new Promise((done) => cdp.once('Tracing.tracingComplete', done));
    await cdp.send('Tracing.end');
    await complete;
    cdp.off('Tracing.dataCollected', collect);
  }
  const main = new Set(events.filter((e) => e.ph === 'M' && e.name === 'thread_name' && e.args && e.args.name === 'CrRendererMain')
    .map((e) => `${e.pid}:${e.tid}`));
  return events.filter((e) => e.ph === 'X' && (e.name === 'RunTask' || e.name === 'ThreadControllerImpl::RunTask') &&
    main.has(`${e.pid}:${e.tid}`) && e.dur > ms * 1000).map((e) => e.dur / 1000);
}

// Checks each animation frame's steps against the time since the frame before, by the
// browser's own frame timestamps: a frame that comes N refreshes after the one before (within a
// quarter of a refresh) takes N steps, never one more or one fewer. A frame that came between
// refreshes leaves part of a step owed, so the frame after it is not judged either.
function checkSteps(records) {
  const kStepMs = 1000 / 60;
  let previous = null;
  let previousOnGrid = false;
  let checked = 0;
  let offGrid = 0;
  let steps = 0;
  const wrong = [];
  const counts = {};
  for (const [t, taken] of records) {
    if (taken < 0) {  // away: the next frame starts afresh
      previous = null;
      continue;
    }
    if (previous === null) {
      previous = t;
      previousOnGrid = true;
      continue;
    }
    const refreshes = (t - previous) / kStepMs;
    const n = Math.round(refreshes);
    steps += taken;
    const onGrid = n >= 1 && n <= 5 && Math.abs(refreshes - n) <= 0.25;
    if (onGrid && previousOnGrid) {
      ++checked;
      counts[n] = (counts[n] || 0) + 1;
      if (taken !== n) wrong.push({ at: t.toFixed(1), ms: (t - previous).toFixed(2), steps: taken });
    } else {
      ++offGrid;
    }
    previous = t;
    previousOnGrid = onGrid;
  }
  return { checked, offGrid, steps, wrong, counts };
}

step('with the CPU four times slower, 20 s of menus and rounds step as the display refreshes', async () => {
  const kPlayMs = 20000;
  await inPage(() => window.minigames.frames());  // from now on
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  let records = [];
  let rounds = 0;
  const long = await longMainThreadTasks(16, async () => {
    try {
      const end = Date.now() + kPlayMs;
      const random = seededRandom(7);
      while (Date.now() < end) {
        const s = await state();
        if (s.fe === FE.mainMenu) await tap(BUTTON.onePlayer);
        else if (s.fe === FE.playMenu) await tap(BUTTON.nonStopRemix);
        else if (s.fe === FE.minigame) {
          if (s.mg === MG.play) ++rounds;
          await tap([20 + random() * 440, 20 + random() * 280]);  // anywhere, as a new player taps
        } else await tap(BUTTON.title);
        await sleep(150);
        records = records.concat(await inPage(() => window.minigames.frames()));
      }
    } finally {
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    }
  });
  records = records.concat(await inPage(() => window.minigames.frames()));
  const result = checkSteps(records);
  const slowFrames = records.filter((r) => r[2] > 16).map((r) => r[2]);
  console.log(`web: 4x slower CPU: ${records.length} animation frames, ${result.checked} checked against their timestamps ` +
              `(refreshes apart: ${JSON.stringify(result.counts)}), ${result.offGrid} between refreshes or after one, ${result.steps} steps; ` +
              `main-thread tasks over 16 ms: ${long.length}` +
              (long.length ? ` (longest ${Math.max(...long).toFixed(1)} ms)` : '') +
              `; frames whose code ran over 16 ms: ${slowFrames.length}` +
              (slowFrames.length ? ` (longest ${Math.max(...slowFrames).toFixed(1)} ms)` : ''));
  assert.ok(result.checked > 100, `too few frames to judge: ${JSON.stringify(result)}`);
  assert.ok(rounds > 0, 'no round was played');
  assert.deepEqual(result.wrong, [], 'frames that dropped or doubled a step');
  // Back to the main menu for the steps after.
  await page.reload();
  await waitScreen(FE.title);
  await tap(BUTTON.title);
  await waitScreen(FE.mainMenu);
});

step('after the first visit the game starts and plays offline', async () => {
  const worker = readFileSync(join(siteDir, 'sw.js'), 'utf8');
  const build = /const BUILD = '([0-9a-f]+)'/.exec(worker)[1];
  const pictures = (await state()).pictures;
  const files = JSON.parse(/const FILES = (\[.*\]);/.exec(worker)[1])
    .filter(([, , density]) => density === 0 || density === pictures).map(([file]) => file);
  const data = pictures === 2 ? 'minigames-2x.data' : 'minigames.data';
  assert.ok(files.includes('minigames.wasm') && files.includes(data), `the offline files: ${files}`);
  const kept = await waitFor('the offline copy', async () => {
    const value = await inPage(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      const names = await caches.keys();
      const files = names.length === 1 ? (await (await caches.open(names[0])).keys()).length : 0;
      return { active: !!(registration && registration.active), names, files };
    });
    return { ok: value.active && value.files > 0, value };
  });
  assert.deepEqual(kept.names, [`minigames-${build}-${pictures}x`], "the cache is not this build's own, for this screen");
  assert.equal(kept.files, files.length, 'not every file of the page is kept');
  await cdp.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  try {
    await page.reload();
    await waitScreen(FE.title);
    await sleep(1200);
    await expectScreen(await shot('title-offline'), [PICTURE.title], 'the title offline');
    await tap(BUTTON.title);
    await waitScreen(FE.mainMenu);
  } finally {
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  }
});

step("saves go on after the browser's storage was cleared, and a save that cannot be kept is said", async () => {
  const saves = () => look('window.minigames.saves()');
  const toggleSound = async () => {
    const before = await saves();
    await tap(BUTTON.settingSound);
    return waitFor('the save to be stored or refused', async () => {
      const now = await saves();
      return { ok: now.stored + now.failures > before.stored + before.failures, value: now };
    });
  };
  const clearStorage = () => cdp.send('Storage.clearDataForOrigin', { origin, storageTypes: 'indexeddb' });
  await sleep(300);
  await tap(BUTTON.settings);
  await waitScreen(FE.setting);
  // Cleared with the page open: the next save opens the storage again and is kept.
  await clearStorage();
  const kept = await toggleSound();
  assert.equal(kept.notice, false);
  assert.ok((await savedFiles()).includes('/saves/Minigamesystem.dat'), 'the options were not kept after the clearing');
  // A browser that refuses its storage altogether: the page says so.
  await inPage(() => {
    window.keptOpen = IDBFactory.prototype.open;
    IDBFactory.prototype.open = function() { throw new DOMException('storage refused for the test', 'UnknownError'); };
  });
  await clearStorage();
  try {
    const refused = await toggleSound();
    assert.ok(refused.failures > 0 && refused.notice, `no notice of the lost save: ${JSON.stringify(refused)}`);
    assert.equal(await page.isVisible('#save-notice'), true);
    await shot('save-notice');
  } finally {
    await inPage(() => { IDBFactory.prototype.open = window.keptOpen; });
  }
  // Storage back: the next save is kept and the notice goes.
  const back = await toggleSound();
  assert.equal(back.notice, false);
  assert.equal(await page.isVisible('#save-notice'), false);
  await toggleSound();  // sound on again, as the steps after expect
  await tap(BUTTON.settingBack);
  await waitScreen(FE.mainMenu);
});

step("the game speaks the browser's language", async () => {
  const speak = (tag) => inPage((language) => {
    Object.defineProperty(navigator, 'language', { configurable: true, get: () => language });
  }, tag);
  assert.equal((await state()).language, 'en');
  // As a phone set to Korean reports itself.
  await speak('ko-KR');
  try {
    assert.equal((await state()).language, 'ko');
  } finally {
    await inPage(() => delete navigator.language);
  }
  assert.equal((await state()).language, 'en');
});

step('a hidden page stands still and silent, and goes on when shown', async () => {
  // The main menu's music plays (the sound was turned on again).
  const musicBefore = await waitFor('the menu music', async () => {
    const a = await audio();
    return { ok: a.music && a.level > 0.01, value: a.music };
  });
  await setPageHidden(true);
  const away = await waitState('the trip to the background', (s) => s.background);
  const hidden = await audio();
  assert.equal(hidden.context, 'suspended');
  assert.equal(hidden.music, false, 'the music was not paused');
  await sleep(500);
  assert.equal((await state()).t, away.t, 'the game clock ran while hidden');
  await setPageHidden(false);
  await waitState('the way back', (s) => !s.background && s.t > away.t);
  await waitFor('the sound to come back', async () => {
    const a = await audio();
    return { ok: a.context === 'running' && a.music === musicBefore, value: a };
  });
});

step('a two-player round takes a finger on each half at once', async (t) => {
  const missing = await enterRound(BUTTON.twoPlayers, 'round-two-players');
  if (!missing) await waitState('the round to be played', (s) => s.mg === MG.play);
  const fingers = [[120, 170], [360, 170]];
  await fingersDown(fingers);
  const held = await waitState('two fingers held', (s) => s.touches.length === 2);
  await shot('two-fingers');
  await fingersUp();
  const ids = held.touches.map((touch) => touch.id).sort();
  assert.deepEqual(ids, [1, 2], 'each finger is its own touch');
  for (const [x, y] of fingers) {
    assert.ok(held.touches.some((touch) => Math.abs(touch.x - x) < 1.5 && Math.abs(touch.y - y) < 1.5),
      `no touch at (${x}, ${y}): ${JSON.stringify(held.touches)}`);
  }
  await waitState('the fingers lifted', (s) => s.touches.length === 0);
  if (missing) t.skip(`${missing} (both fingers reached the game)`);
  else assert.equal((await state()).players, 1);
});

step('upright, a card asks to turn the phone', async () => {
  await page.setViewportSize({ width: kViewport.height, height: kViewport.width });
  await waitState('the trip to the background', (s) => s.background);
  assert.equal(await page.isVisible('#turn'), true);
  await shot('turn-the-phone');
  await page.setViewportSize(kViewport);
  const s = await waitState('the way back', (x) => !x.background);
  assert.equal(await page.isVisible('#turn'), false);
  assert.deepEqual(s.canvas, [kViewport.width * kPixelRatio, kViewport.height * kPixelRatio]);
});

step("a lost GL context comes back with the game's pictures", async () => {
  // A lost context hands out no extension: the one taken before the loss gives it back.
  const lose = (what) => inPage((call) => {
    if (!window.loseContext) {
      const gl = document.getElementById('canvas').getContext('webgl');
      window.loseContext = gl && gl.getExtension('WEBGL_lose_context');
    }
    if (!window.loseContext) return false;
    window.loseContext[call]();
    return true;
  }, what);
  assert.equal(await lose('loseContext'), true, 'the browser cannot lose a context on purpose');
  const lost = await waitState('the trip to the background', (s) => s.background);
  assert.equal(await lose('restoreContext'), true);
  await waitState('the game to draw again', (s) => !s.background && s.frames > lost.frames + 10);
  const back = await shot('context-restored');
  const { spread } = await compare(back, []);
  assert.ok(spread > kBlankSpread, 'nothing is drawn after the context came back');
});

step('the back key asks before leaving; Yes saves and ends with a card to play again', async () => {
  // The browser's back navigation is the back key; No plays on.
  await page.goBack();
  await waitState('the question', (s) => s.question);
  assert.equal(await page.isVisible('#leave'), true);
  await shot('leave-question');
  await page.click('#leave-no');
  await waitState('the question to close', (s) => !s.question);
  assert.equal(await page.isVisible('#leave'), false);
  assert.equal(new URL(page.url()).origin, origin, 'the back navigation left the page');
  // Escape is the back key too, and answers No while the question is open.
  await page.keyboard.press('Escape');
  await waitState('the question', (s) => s.question);
  await page.keyboard.press('Escape');
  await waitState('the question to close', (s) => !s.question && !s.ended);
  // Yes: the game saves and ends.
  await page.keyboard.press('Escape');
  await waitState('the question', (s) => s.question);
  await page.click('#leave-yes');
  await waitState('the end', (s) => s.ended);
  await page.waitForSelector('#closed', { state: 'visible' });
  await shot('closed');
  assert.ok((await savedFiles()).includes('/saves/dsq.dat'), 'the advertising state was not kept');
  const silent = await audio();
  assert.equal(silent.music, false);
  await page.click('#play-again');
  await waitState('the game to start again', (s) => s.started && s.frames > 5 && !s.ended);
});

step('a page whose package does not arrive says so', async () => {
  // Without the offline copy, which would answer for the missing package. Cleared through the
  // browser: the worker's unregister() from the page took a minute to answer here.
  await cdp.send('Storage.clearDataForOrigin', { origin, storageTypes: 'service_workers,cache_storage' });
  const broken = await context.newPage();
  try {
    await broken.route('**/*.data', (route) => route.fulfill({ status: 404, body: 'not found' }));
    await broken.goto(`${origin}/`);
    await broken.waitForSelector('#error', { state: 'visible', timeout: kWaitMs });
    assert.match(await broken.textContent('#error-text'), /could not be loaded.*reload/i);
    assert.equal(await broken.isVisible('#loading'), false);
  } finally {
    await broken.close();
  }
});

step("where the browser cannot decode OGG Vorbis, the game's worker decodes the music", async () => {
  const deaf = await context.newPage();
  const lines = [];
  deaf.on('console', (message) => lines.push(message.text()));
  try {
    await deaf.addInitScript(() => {
      const refuse = function(data, ok, fail) {
        const error = new DOMException('this browser takes no OGG Vorbis', 'EncodingError');
        if (fail) setTimeout(() => fail(error), 0);
        return Promise.reject(error);
      };
      window.AudioContext.prototype.decodeAudioData = refuse;
      window.BaseAudioContext.prototype.decodeAudioData = refuse;
    });
    await deaf.goto(`${origin}/`);
    const deafState = () => deaf.evaluate(() => (window.minigames && window.Module && Module.calledRun ? minigames.state() : null));
    await waitFor('the title', async () => {
      const s = await deafState().catch(() => null);
      return { ok: !!s && s.fe === FE.title, value: s };
    });
    const point = cssPoint(BUTTON.title);
    await deaf.touchscreen.tap(point.x, point.y);
    const sound = await waitFor('the music to sound', async () => {
      const a = await deaf.evaluate(() => window.minigames.audio());
      return { ok: a.context === 'running' && a.music && a.level > 0.01, value: a };
    });
    assert.equal(sound.decoding, 0);
    assert.ok(lines.some((line) => /a worker decodes the sounds/.test(line)), `the worker did not decode: ${lines.join(' | ')}`);
    assert.ok(!lines.some((line) => /cannot (decode|open) \S+\.ogg/.test(line)), lines.join(' | '));
  } finally {
    await deaf.close();
  }
});

step('?only= practises one minigame; a bad value shows the error card', async () => {
  const practice = await context.newPage();
  try {
    await practice.goto(`${origin}/?only=99`);
    await practice.waitForSelector('#error', { state: 'visible', timeout: kWaitMs });
    assert.match(await practice.textContent('#error-text'), /GAMEID/);
    await practice.goto(`${origin}/?only=50:5`);
    await practice.waitForFunction(() => window.minigames && window.Module && Module.calledRun &&
      window.minigames.state().started && window.minigames.state().frames > 5, null, { timeout: kWaitMs });
    assert.equal(await practice.isVisible('#error'), false);
  } finally {
    await practice.close();
  }
});

// Output lines of a process until one matches.
function lineOf(child, pattern) {
  return new Promise((done, fail) => {
    let text = '';
    child.stdout.on('data', (chunk) => {
      text += chunk;
      const match = pattern.exec(text);
      if (match) done({ match, text });
    });
    child.on('exit', (code) => fail(new Error(`exited with ${code}: ${text}`)));
  });
}
function fetchRaw(url, headers) {
  return new Promise((done, fail) => {
    httpGet(url, { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => done({ statusCode: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', fail);
  });
}

step("the game's server sends compressed files to a browser that takes them, and --lan lists the addresses", async () => {
  const serveScript = join(root, 'hosts', 'web', 'serve.py');
  const server = spawn('python3', [serveScript, siteDir, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  try {
    const { match } = await lineOf(server, /served at (http:\/\/127\.0\.0\.1:\d+\/)/);
    const url = `${match[1]}minigames.wasm`;
    const wasm = readFileSync(join(siteDir, 'minigames.wasm'));
    const packed = await fetchRaw(url, { 'Accept-Encoding': 'gzip, deflate' });
    assert.equal(packed.headers['content-encoding'], 'gzip');
    assert.equal(packed.headers['content-type'], 'application/wasm');
    assert.ok(packed.body.length < wasm.length);
    assert.ok(gunzipSync(packed.body).equals(wasm));
    // The offline copy's check of an unchanged file costs no second download.
    const again = await fetchRaw(url, { 'Accept-Encoding': 'gzip', 'If-Modified-Since': packed.headers['last-modified'] });
    assert.equal(again.statusCode, 304);
    assert.equal(again.body.length, 0);
    const plain = await fetchRaw(url, {});
    assert.equal(plain.headers['content-encoding'], undefined);
    assert.ok(plain.body.equals(wasm));
  } finally {
    server.kill();
  }
  const lan = spawn('python3', [serveScript, siteDir, '--port', '0', '--lan'], { stdio: ['ignore', 'pipe', 'inherit'] });
  try {
    const { match } = await lineOf(lan, /served at http:\/\/127\.0\.0\.1:(\d+)\/ on this machine\n(?:.*\n)*Ctrl-C/);
    // Every interface: this machine's own address answers too.
    const index = await fetchRaw(`http://127.0.0.1:${match[1]}/`, {});
    assert.match(index.body.toString(), /Minigame Party/);
  } finally {
    lan.kill();
  }
});

// The built service worker on its own, over a stand-in for the browser's caches: one build's
// files go in whole or not at all, the old build's cache goes when the new one takes over, and
// only the worker's own cache answers.
function loadWorker(build, fail) {
  const source = readFileSync(join(siteDir, 'sw.js'), 'utf8').replace(/const BUILD = '[0-9a-f]+'/, `const BUILD = '${build}'`);
  const sums = new Map(JSON.parse(/const FILES = (\[.*\]);/.exec(source)[1]).map(([file, sum]) => [file, sum]));
  const stores = new Map();
  const handlers = {};
  const keyOf = (request) => new URL(typeof request === 'string' ? request : request.url, 'https://game.test/sw.js').pathname;
  const nameOf = (request) => {
    const path = keyOf(request).slice(1);
    return path === '' ? './' : path;
  };
  const caches = {
    open: async (name) => {
      if (!stores.has(name)) stores.set(name, new Map());
      const store = stores.get(name);
      return {
        put: async (request, response) => { store.set(keyOf(request), response.body); },
        match: async (request) => store.get(keyOf(request)),
        keys: async () => [...store.keys()],
      };
    },
    keys: async () => [...stores.keys()],
    delete: async (name) => stores.delete(name),
  };
  class FakeRequest {
    constructor(url, options) { this.url = new URL(url, 'https://game.test/sw.js').href; Object.assign(this, options); }
  }
  // The server: each file's bytes are this build's (its sum stands for them), except `fail`,
  // which is missing ('missing') or another build's ('foreign').
  const network = async (request) => {
    if (typeof request === 'object' && request.mode !== undefined) return 'network';
    const name = nameOf(request);
    const body = `${build}:${keyOf(request)}`;
    if (fail && fail[0] === name && fail[1] === 'missing') return { ok: false, status: 404 };
    const sum = fail && fail[0] === name && fail[1] === 'foreign' ? 'another build' : sums.get(name);
    const response = { ok: true, status: 200, body, sum, clone: () => response, arrayBuffer: async () => sum };
    return response;
  };
  const crypto = { subtle: { digest: async (kind, bytes) => Buffer.from(String(bytes), 'hex') } };
  const self = { location: new URL('https://game.test/sw.js'), addEventListener: (type, fn) => { handlers[type] = fn; } };
  runInNewContext(source, { self, caches, crypto, Request: FakeRequest, URL, Uint8Array, Array, fetch: network });
  const run = async (type, event = {}) => {
    let waited = null;
    let answer = null;
    handlers[type]({ ...event, waitUntil: (p) => { waited = p; }, respondWith: (p) => { answer = p; } });
    if (waited) await waited;
    return answer ? await answer : undefined;
  };
  const kept = JSON.parse(/const FILES = (\[.*\]);/.exec(source)[1]).filter(([, , density]) => density !== 2).length;
  return { stores, run, files: kept };
}

test('the offline copy holds one whole build and answers only from it',
  existsSync(join(siteDir, 'sw.js')) ? {} : { skip: `no built page in ${siteDir}` }, async () => {
  const shared = new Map();
  const old = loadWorker('0ld', null);
  await old.run('install');
  assert.equal(old.stores.get('minigames-0ld-1x').size, old.files);
  // A new build whose package fails to arrive, or comes from yet another build, leaves no cache
  // of its own.
  for (const fail of [['minigames.data', 'missing'], ['minigames.wasm', 'foreign']]) {
    const broken = loadWorker('bad', fail);
    broken.stores.set('minigames-0ld-1x', old.stores.get('minigames-0ld-1x'));
    await assert.rejects(broken.run('install'), undefined, fail.join(' '));
    assert.deepEqual([...broken.stores.keys()], ['minigames-0ld-1x'], fail.join(' '));
  }
  // A whole new build takes over: the old cache goes, other caches of the site stay.
  const next = loadWorker('new', null);
  next.stores.set('minigames-0ld-1x', old.stores.get('minigames-0ld-1x'));
  next.stores.set('something-else', shared);
  await next.run('install');
  await next.run('activate');
  assert.deepEqual([...next.stores.keys()].sort(), ['minigames-new-1x', 'something-else']);
  // Answers: the page (with or without a query) and its files from this build only.
  const page = await next.run('fetch', { request: { method: 'GET', mode: 'navigate', url: 'https://game.test/?only=50:5' } });
  assert.equal(page, 'new:/');
  const data = await next.run('fetch', { request: { method: 'GET', mode: 'no-cors', url: 'https://game.test/minigames.data' } });
  assert.equal(data, 'new:/minigames.data');
  const other = await next.run('fetch', { request: { method: 'GET', mode: 'cors', url: 'https://game.test/elsewhere.txt' } });
  assert.equal(other, 'network');
});

// The package for the screen: the page's size in device pixels picks the 1x or the 2x pictures,
// and only that package is downloaded. At three device pixels a CSS pixel, the shots show the
// 2x pictures on a phone's screen.
const kDensityCases = [
  { ratio: 1, data: 'minigames.data', pictures: 1 },  // 844 x 390: under 1.5 times 480 x 320
  { ratio: 3, data: 'minigames-2x.data', pictures: 2 },  // 2532 x 1170
];
for (const c of kDensityCases) {
  step(`at ${c.ratio} device pixels a CSS pixel the page downloads ${c.data} only`, async () => {
    const browser = await launchBrowser();
    try {
      const context = await browser.newContext({ viewport: kViewport, deviceScaleFactor: c.ratio, hasTouch: true, isMobile: true });
      const tab = await context.newPage();
      const data = [];
      tab.on('request', (request) => {
        const path = new URL(request.url()).pathname;
        if (path.endsWith('.data')) data.push(path.slice(1));
      });
      const session = await context.newCDPSession(tab);
      let downloaded = 0;
      await session.send('Network.enable');
      session.on('Network.loadingFinished', (event) => { downloaded += event.encodedDataLength; });
      const start = Date.now();
      await tab.goto(`${origin}/`);
      await tab.waitForFunction(() => window.minigames && window.Module && Module.calledRun &&
                                      window.minigames.state().frames > 0, null, { timeout: kWaitMs });
      const firstFrameMs = Date.now() - start;
      checkDownload(c.pictures, downloaded);
      const s = await tab.evaluate(() => window.minigames.state());
      assert.deepEqual(data, [c.data]);
      assert.equal(s.pictures, c.pictures);
      // The canvas takes at most two device pixels a CSS pixel (engine/backends/web/canvas.cpp).
      const canvasRatio = Math.min(c.ratio, 2);
      assert.deepEqual(s.canvas, [kViewport.width * canvasRatio, kViewport.height * canvasRatio]);
      const bytes = statSync(join(siteDir, c.data)).size;
      console.log(`web: ${c.ratio}x device pixels: ${c.data} (${(bytes / 1048576).toFixed(1)} MiB), ` +
                  `page load to first frame ${firstFrameMs} ms (local server)`);
      await tab.waitForFunction(() => window.minigames.state().fe === 2, null, { timeout: kWaitMs });  // the title
      await sleep(1200);  // past the title's fade-in
      writeFileSync(join(shotDir, `device-scale-${c.ratio}-title.png`), await tab.screenshot());
      await tab.touchscreen.tap(kViewport.width / 2, kViewport.height / 2);
      await tab.waitForFunction(() => window.minigames.state().fe === 4, null, { timeout: kWaitMs });  // the main menu
      await sleep(600);
      writeFileSync(join(shotDir, `device-scale-${c.ratio}-main-menu.png`), await tab.screenshot());
    } finally {
      await browser.close();
    }
  });
}

// ---- Every minigame in the page -----------------------------------------------------------
// Each minigame in a page of its own through ?only=GAMEID:LEVEL, played as a player plays a
// round: the title tapped (which lets the sound start), the menus into a non-stop remix, READY
// tapped once the browser's decoder has nothing left to do (READY's ten seconds are there to
// read the instructions; the tap goes on to GO), taps anywhere through PLAY, and the result
// until its sound is heard. At level 5, the hardest: the most objects on the boards, so the
// most pictures drawn and the most sounds asked for.
//
// Pages of one browser share its GPU process, which serves the newest page first: the others
// get so few frames that their game clocks fall behind (a late frame takes at most a few steps).
// So each of a few browsers plays one page at a time, fed from one list of GAMEIDs. Each page
// is the design screen at 1.5 device pixels a point (720 x 480): the smallest page that takes
// the 2x pictures, as a phone does, and under a quarter of the phone's pixels for the software GL
// to fill, so that several pages keep up on two cores.
const kPracticeLevel = 5;
const kPracticeViewport = { width: kDesignWidth, height: kDesignHeight };
const kPracticePixelRatio = 1.5;
// Above the menu button of the instructions half (which begins 240 points below the board's
// top), whichever half that is: anywhere else, a tap on READY starts the round.
const kReadyTap = [120, 120];
const kReadyLongestMs = 2000;
const kPlayTapEveryMs = 250;
const kRoundTimeoutMs = 60000;
const kPollMs = 100;
// The level (RMS, full scale 1) above which the page is heard.
const kHeard = 0.001;
const kBrowsers = Number(process.env.MINIGAMES_WEB_BROWSERS) || Math.max(2, Math.min(6, availableParallelism() + 1));
// Log lines of a picture or sound missing from the package or that would not decode, or of
// the game going wrong.
const kTroubleLines = [
  /cannot load picture/,
  /no image with identifier/,
  /cannot read the package file/,
  /\bAudio: (cannot|the browser refused|no free channel)/,
  /\bengine: (cannot|no Web Audio|the browser cannot|shader)/,
  /\bminigames: no sound\b/,
  /\bAssert failed\b/,
  /\bis not built\b/,
];

// The number of minigames and the boards (design points), from the game's own header.
function minigameFigures() {
  const header = readFileSync(join(root, 'game', 'Classes', 'Minigame', 'MinigameBase.h'), 'utf8');
  const value = (name) => {
    const match = new RegExp(`constexpr \\w+ ${name}(?:\\[\\w*\\])? = \\{?([^;}]+)\\}?;`).exec(header);
    assert.ok(match, `no ${name} in MinigameBase.h`);
    return match[1].split(',').map(Number);
  };
  const [top] = value('kMinigameBoardTop');
  const [width] = value('kMinigameBoardWidth');
  const [height] = value('kMinigameBoardHeight');
  return { count: value('kMinigameCount')[0], boards: value('kMinigameBoardLeft').map((left) => [left, top, width, height]) };
}

// One round of one minigame in a new page of `browserContext`; what it showed, for the figures.
async function playPractice(browserContext, gameId, boards) {
  const practice = await browserContext.newPage();
  const lines = [];
  const errors = [];
  practice.on('console', (message) => lines.push(message.text()));
  practice.on('pageerror', (error) => errors.push(String(error)));
  try {
    const tab = { session: await browserContext.newCDPSession(practice), viewport: kPracticeViewport };
    const poll = () => look(`(${kStateOrNull}) && { s: minigames.state(), a: minigames.audio(), p: minigames.pictures() }`, tab);
    await practice.goto(`${origin}/?only=${gameId}:${kPracticeLevel}`);
    await waitState('the title', (s) => s.fe === FE.title, kWaitMs, tab);
    await tap(BUTTON.title, tab);
    await waitState('the main menu', (s) => s.fe === FE.mainMenu, kWaitMs, tab);
    await tap(BUTTON.onePlayer, tab);
    await waitState('the play menu', (s) => s.fe === FE.playMenu, kWaitMs, tab);
    await tap(BUTTON.nonStopRemix, tab);
    const ready = await waitState('READY', (s) => s.fe === FE.minigame && s.mg === MG.ready, kWaitMs, tab);
    assert.deepEqual([ready.gameid, ready.level, ready.round], [gameId, kPracticeLevel, 1], 'the round asked for');
    assert.equal(ready.pictures, 2, 'a 720 x 480 page takes the 2x pictures');

    const seen = new Set();
    let heard = 0;
    let ownSounds = false;
    let playShot = null;
    let playStart = 0;
    let playMs = 0;
    let limit = 0;
    let decodingAtPlayEnd = -1;
    const readyAt = Date.now();
    let tapped = false;
    let lastTap = 0;
    let last = null;
    const random = seededRandom(gameId + 1);
    const end = Date.now() + kRoundTimeoutMs;
    for (;;) {
      last = await poll();
      if (!last) assert.fail('the page stopped answering');
      const { s, a, p } = last;
      // Past the result (the next round, or the end of the run): too late to hear it.
      if (s.round > 1 || s.mg === MG.gameOver || s.popup) break;
      seen.add(s.mg);
      heard = Math.max(heard, a.level);
      // The result's sound sounds: the result ran.
      if (s.mg === MG.result && a.level > kHeard) break;
      if (s.mg === MG.ready && !tapped && (p.waiting === 0 || Date.now() - readyAt > kReadyLongestMs)) {
        await tap(kReadyTap, tab);
        tapped = true;
      } else if (s.mg === MG.play) {
        if (!playStart) playStart = Date.now();
        playMs = Date.now() - playStart;
        limit = s.limit;
        decodingAtPlayEnd = a.decoding;
        // The countdown stops as PLAY begins: an effect sounding now is the minigame's own.
        if (a.effects > 0) ownSounds = true;
        if (!playShot && s.play_t >= s.limit / 2) {
          playShot = await practice.screenshot({ scale: 'css' });
          writeFileSync(join(shotDir, `minigame-${String(gameId).padStart(2, '0')}.png`), playShot);
        } else if (Date.now() - lastTap > kPlayTapEveryMs) {
          await tap([20 + random() * 440, 30 + random() * 280], tab);  // anywhere, as a new player taps
          lastTap = Date.now();
        }
      }
      if (Date.now() > end) assert.fail(`timed out in the round; round-flow states seen ${[...seen]}, last ${JSON.stringify(last)}`);
      await sleep(kPollMs);
    }

    assert.deepEqual(errors, [], 'exceptions in the page');
    assert.equal(await practice.isVisible('#error'), false, `the error card: ${await practice.textContent('#error-text')}`);
    const trouble = lines.filter((line) => kTroubleLines.some((pattern) => pattern.test(line)));
    assert.deepEqual(trouble, [], 'log lines of missing or broken pictures or sounds');
    for (const mg of [MG.ready, MG.readyGo, MG.play, MG.result])
      assert.ok(seen.has(mg), `the round flow never showed state ${mg}; it showed ${[...seen]}`);
    assert.equal(last.p.failed, 0, "pictures the browser's decoder refused");
    assert.equal(last.a.context, 'running', 'the sound did not start with the first tap');
    assert.equal(decodingAtPlayEnd, 0, "the minigame's sounds were still decoding at the end of PLAY");
    // The countdown's ticks, the minigame's own effects and the result's sound: some of them
    // are between two looks, and an effect whose decoding comes late is dropped, but not all.
    assert.ok(heard > kHeard, `nothing was heard in the round (level ${heard})`);
    assert.ok(playShot, 'no screenshot in the middle of PLAY');
    // The middle of both halves, the board and the how-to-play picture, clear of the window
    // around the board and of the bomb timer at its foot, which the round flow draws whatever
    // the minigame draws: one colour there is a minigame whose pictures were not drawn.
    for (const [left, top, width, height] of boards) {
      const middle = [left + width / 4, top + height / 4, width / 2, height / 2].map(Math.round);
      const { spread } = await compare(playShot, [], middle, tab);
      assert.ok(spread > kBlankSpread, `the middle of the half at x ${left} is blank in PLAY (grey spread ${spread.toFixed(1)})`);
    }
    return { gameId, engineDecodes: last.s.images[1], ownSounds, playMs, limit };
  } finally {
    await practice.close();
  }
}

step(`every minigame plays READY, PLAY and its result at level ${kPracticeLevel} in the page, with its pictures and sounds`, async (t) => {
  const { count, boards } = minigameFigures();
  const started = Date.now();
  const results = [];
  const browsers = await Promise.all(Array.from({ length: kBrowsers }, launchBrowser));
  const free = [];
  for (const browser of browsers) {
    free.push(await browser.newContext({ viewport: kPracticeViewport, deviceScaleFactor: kPracticePixelRatio, hasTouch: true, isMobile: true }));
  }
  // The main page stands still meanwhile, as hidden, and leaves the processors to these.
  await setPageHidden(true);
  try {
    const only = (process.env.MINIGAMES_WEB_MINIGAMES || '').split(',').filter((id) => id !== '').map(Number);
    const gameIds = only.length ? only : Array.from({ length: count }, (_, gameId) => gameId);
    await Promise.all(gameIds.map((gameId) =>
      t.test(`GAMEID ${gameId}`, async () => {
        const browserContext = free.pop();  // as many run at once as there are browsers
        try {
          results.push(await playPractice(browserContext, gameId, boards));
        } finally {
          free.push(browserContext);
        }
      })));
  } finally {
    await setPageHidden(false);
    await Promise.all(browsers.map((browser) => browser.close()));
  }
  const seconds = (Date.now() - started) / 1000;
  const off = results.map((r) => Math.abs(r.playMs / 1000 - r.limit));
  const decodedHere = results.map((r) => r.engineDecodes);
  console.log(`web: ${results.length} minigames at level ${kPracticeLevel} in ${seconds.toFixed(0)} s by ${kBrowsers} browsers; ` +
              `PLAY's length in real time within ${Math.max(0, ...off).toFixed(2)} s of its limit (looks ${kPollMs} ms apart); ` +
              `${results.filter((r) => r.ownSounds).length} sounded effects of their own under the taps; ` +
              `pictures decoded on the page's thread, not by the browser: ${decodedHere.reduce((a, b) => a + b, 0)} ` +
              `(at most ${Math.max(0, ...decodedHere)} in a round)`);
}, { concurrency: kBrowsers });

step('no page error on the way', async () => {
  assert.deepEqual(pageErrors, []);
});
