// Plays the page in Debian's chromium on a phone-sized touch screen: loads it, finds its
// WebGL2 context, buys in the shop (the sound runs after that first tap), taps Play, drags to aim and holds to fire, takes a
// screenshot that must show a picture, then reloads and finds the coins the purchase left.
// No console error may appear on the way. Then the built-in player plays a whole first run
// in a fresh browser, through the hints to the earnings screen. Addresses with malformed
// percent-escapes still start the game, with a warning. Last, in a browser without
// WebGL, the page must say that it needs WebGL2 and not start the game.
//   node browser_test.mjs URL OUT_DIR   (NODE_PATH holds playwright-core)
import { createRequire } from 'node:module';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');
const [url, outDir, pageFolder, pageScript] = process.argv.slice(2);
const kLoadTimeout = 90000;

const problems = [];
const fail = (what) => {
  problems.push(what);
  console.error('FAIL: ' + what);
};

// The pixels of an 8-bit RGB(A) PNG, as chromium writes its screenshots.
function decodePng(png) {
  const width = png.readUInt32BE(16), height = png.readUInt32BE(20), colorType = png[25];
  if (png[24] !== 8 || (colorType !== 2 && colorType !== 6) || png[28] !== 0) throw new Error('unexpected PNG format');
  const channels = colorType === 6 ? 4 : 3;
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at), type = png.toString('ascii', at + 4, at + 8);
    if (type === 'IDAT') chunks.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(chunks));
  const stride = width * channels, pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      pixels[y * stride + x] = (value + predicted) & 255;
    }
  }
  return { width, height, channels, pixels };
}

// Colours in steps of 16 per channel: a blank or one-colour canvas has one or two.
function distinctColours({ width, height, channels, pixels }) {
  const seen = new Set();
  for (let i = 0; i < width * height; ++i) {
    const at = i * channels;
    seen.add(((pixels[at] >> 4) << 8) | ((pixels[at + 1] >> 4) << 4) | (pixels[at + 2] >> 4));
  }
  return seen.size;
}

// No GPU here: WebGL2 through chromium's software renderer.
const kSoftwareGl = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'];
const kChromium = process.env.CK_CHROMIUM || '/usr/bin/chromium';
const launch = (args) => chromium.launch({ executablePath: kChromium, headless: true, args: [...args, '--no-sandbox'] });
const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
// Console errors and page errors fail the test, on every page.
function watch(page, where) {
  page.on('console', (message) => {
    if (message.type() === 'error') fail(`${where}: console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => fail(`${where}: page error: ${error.message}`));
  return page;
}
// Headless chromium keeps every page visible: the page is told it was hidden, or shows
// again, the way a browser tells it.
async function setHidden(page, hidden) {
  await page.evaluate((hidden) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}
const shown = async (page, label) => (await page.evaluate(() => Module.ckWidgets())).widgets.some((w) => w.label === label);
const cacheNames = (page) => page.evaluate(() => caches.keys());

// What a test does with a page: read its widget tree, tap a button by its caption, wait for
// something to hold, read the coins, wait for the start screen.
function drive(page) {
  const widgets = () => page.evaluate(() => Module.ckWidgets());
  // The button whose caption (or whose own label) reads `text`, on the screen shown now.
  async function button(text) {
    const tree = await widgets();
    const label = tree.widgets.find((w) => w.label === text);
    if (!label) return null;
    const found = tree.widgets.filter((w) => w.button && (label.path === w.path || label.path.startsWith(w.path + '/')));
    return found.length ? { tree, widget: found[found.length - 1] } : null;
  }
  // Widget rectangles are drawable pixels from the bottom-left; touches are CSS pixels.
  async function cssPoint(tree, rect) {
    const size = await page.evaluate(() => [Module.canvas.clientWidth, Module.canvas.clientHeight]);
    return {
      x: ((rect[0] + rect[2] / 2) * size[0]) / tree.screen[0],
      y: ((tree.screen[1] - (rect[1] + rect[3] / 2)) * size[1]) / tree.screen[1],
    };
  }
  // Waits for the button to be shown and to hold still (a panel may be popping in): on a
  // loaded machine the frames, and so the game's animations, come slowly.
  async function settledButton(text) {
    let last = null;
    for (const deadline = Date.now() + 30000; Date.now() < deadline; await page.waitForTimeout(250)) {
      const found = await button(text);
      const rect = found && JSON.stringify(found.widget.rect);
      if (rect && rect === last) return found;
      last = rect;
    }
    throw new Error(`no "${text}" button came to rest on the screen`);
  }
  async function tap(text) {
    const found = await settledButton(text);
    const point = await cssPoint(found.tree, found.widget.rect);
    await page.touchscreen.tap(point.x, point.y);
    await page.waitForTimeout(300);
  }
  async function waitFor(what, test) {
    for (const deadline = Date.now() + 30000; Date.now() < deadline; await page.waitForTimeout(250)) {
      if (await test()) return true;
    }
    fail(what);
    return false;
  }
  async function coins() {
    const tree = await widgets();
    const money = tree.widgets.find((w) => /Money|Balance/.test(w.path) && /^\d+$/.test(w.label || ''));
    return money ? Number(money.label) : null;
  }
  async function load() {
    await page.waitForFunction(() => window.Module && Module.calledRun && Module.ckWidgets(), null,
                               { timeout: kLoadTimeout });
    await page.waitForFunction(() => Module.ckWidgets().widgets.some((w) => w.label === 'Play'), null,
                               { timeout: kLoadTimeout });
  }
  return { widgets, button, tap, waitFor, coins, load };
}

const browser = await launch(kSoftwareGl);
try {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
  });
  const page = await context.newPage();
  page.on('console', (message) => {
    if (message.type() === 'error') fail('console error: ' + message.text());
  });
  page.on('pageerror', (error) => fail('page error: ' + error.message));

  const { widgets, tap, waitFor, coins, load } = drive(page);

  await page.goto(url);
  await load();
  const webgl2 = await page.evaluate(() => Module.canvas.getContext('webgl2') !== null);
  if (!webgl2) fail('the canvas has no WebGL2 context');
  const startCoins = await coins();
  console.log(`loaded: WebGL2 ${webgl2}, ${startCoins} coins`);

  // A purchase changes the coins at once and is saved at once.
  await tap('Shop');
  const sound = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  if (sound !== 'running') fail(`after the first tap the sound is ${sound}, not running`);
  await tap('Buy');
  let boughtCoins = null;
  await waitFor(`buying in the shop did not lower the coins from ${startCoins}`, async () => {
    boughtCoins = await coins();
    return startCoins !== null && boughtCoins !== null && boughtCoins < startCoins;
  });
  await tap('Back');

  // Play, then aim by dragging and fire by holding (the first run's hints follow along).
  await tap('Play');
  await waitFor('after Play the HUD is not shown',
                async () => (await widgets()).widgets.some((w) => /Hud\//.test(w.path)));
  const cdp = await context.newCDPSession(page);
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 6, radiusY: 6, force: 1 }],
  });
  for (let gesture = 0; gesture < 3; ++gesture) {
    await touch('touchStart', 195, 520);
    for (let step = 1; step <= 12; ++step) {
      await touch('touchMove', 195 + step * 4 * (gesture % 2 ? -1 : 1), 520 - step * 6);
      await page.waitForTimeout(40);
    }
    await page.waitForTimeout(1200);  // held: the crossbow draws and shoots
    await touch('touchEnd');
    await page.waitForTimeout(400);
  }
  const shot = await page.screenshot();
  writeFileSync(`${outDir}/battle.png`, shot);
  const colours = distinctColours(decodePng(shot));
  console.log(`screenshot ${outDir}/battle.png: ${colours} colours`);
  if (colours < 20) fail(`the screenshot is nearly blank (${colours} colours)`);

  // Everything acknowledged is in IndexedDB before the page goes.
  await page.waitForFunction(() => !Module.ckSavesPending(), null, { timeout: 10000 });
  await page.reload();
  await load();
  const reloadedCoins = await coins();
  console.log(`reloaded: ${reloadedCoins} coins`);
  if (reloadedCoins !== boughtCoins) fail(`after a reload the coins read ${reloadedCoins}, not the saved ${boughtCoins}`);
} catch (error) {
  fail(error.message);
} finally {
  await browser.close();
}

// Installed and offline, in a profile of its own (a browser offers no install in an
// incognito one): the install criteria, a start and a run with the network off, the run
// paused and the screen let go when the page hides, and a rebuilt page taking over.
const profile = await chromium.launchPersistentContext(mkdtempSync(join(tmpdir(), 'ck-profile-')), {
  executablePath: kChromium, headless: true, args: [...kSoftwareGl, '--no-sandbox'], ...kPhone,
});
try {
  profile.on('serviceworker', (worker) => worker.on('console', (message) => console.log('service worker: ' + message.text())));
  let page = watch(profile.pages()[0] || (await profile.newPage()), 'installed');
  let { tap, waitFor, load } = drive(page);
  // A phone with a notch and a home bar (CSS pixels; the screen has two pixels to each).
  const cdp = await profile.newCDPSession(page);
  const inset = { top: 47, bottom: 34, left: 0, right: 0 };
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: inset });
  async function buttonsClearOfTheNotch(where) {
    const tree = await page.evaluate(() => Module.ckWidgets());
    const under = tree.widgets.filter((w) => w.button && (w.rect[1] < inset.bottom * 2 ||
                                                          w.rect[1] + w.rect[3] > tree.screen[1] - inset.top * 2));
    if (under.length) fail(`${where}: buttons under the notch or the home bar: ${under.map((w) => w.path).join(', ')}`);
  }
  await page.goto(url);
  await load();
  await buttonsClearOfTheNotch('the start screen');
  await waitFor('the browser offers to install, and the start screen shows no Install button', () =>
    page.evaluate(() => getComputedStyle(document.getElementById('install')).display === 'block'));
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 60000 });
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const parsed = await (await fetch(link.href)).json();
    const icons = [];
    for (const icon of parsed.icons) {
      const bitmap = await createImageBitmap(await (await fetch(new URL(icon.src, link.href))).blob());
      icons.push({ sizes: icon.sizes, purpose: icon.purpose, loaded: `${bitmap.width}x${bitmap.height}` });
    }
    return { name: parsed.name, display: parsed.display, startUrl: parsed.start_url, icons };
  });
  console.log('manifest: ' + JSON.stringify(manifest));
  for (const size of ['192x192', '512x512']) {
    if (!manifest.icons.some((icon) => icon.sizes === size && icon.loaded === size)) fail(`no ${size} icon loads`);
  }
  if (!manifest.icons.every((icon) => icon.loaded === icon.sizes)) fail('an icon is not of its stated size');
  if (!['fullscreen', 'standalone'].includes(manifest.display) || !manifest.name) fail('the manifest does not make an app');
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  if (installabilityErrors.length) fail('not installable: ' + JSON.stringify(installabilityErrors));
  const builds = await cacheNames(page);
  if (builds.length !== 1) fail('the service worker keeps ' + JSON.stringify(builds));

  // The network off: the start screen, then a run past the tutorial (a save of its own).
  await profile.setOffline(true);
  await page.goto(url + '?--wave=2');
  await load();
  await tap('Play');
  await waitFor('offline, Play starts no run', () => page.evaluate(() => Module.ckScreenKeptOn()));
  await buttonsClearOfTheNotch('the run');
  console.log('offline: started and playing a run, the screen kept on, the buttons clear of the notch');

  await setHidden(page, true);
  if (!(await shown(page, 'Resume'))) fail('hiding the page does not pause the run');
  if (await page.evaluate(() => Module.ckScreenKeptOn())) fail('hidden, the page keeps the screen on');
  const sound = () => page.evaluate(() => Module.SDL2.audioContext.state);
  await waitFor('hidden, the sound goes on', async () => (await sound()) === 'suspended');
  await setHidden(page, false);
  await waitFor('back, the sound stays off', async () => (await sound()) === 'running');
  await page.waitForTimeout(500);
  if (!(await shown(page, 'Resume')) || (await page.evaluate(() => Module.ckScreenKeptOn())))
    fail('back on the page, the run went on by itself');
  await tap('Resume');
  await waitFor('after Resume the screen is not kept on', () => page.evaluate(() => Module.ckScreenKeptOn()));
  console.log('hidden: paused, sound off, screen let go; back: paused until Resume');

  // A new build on the server: the open page keeps its own build, the next start plays the new one.
  await profile.setOffline(false);
  const oldBuild = builds[0];
  const html = readFileSync(join(pageFolder, 'index.html'), 'utf8');
  writeFileSync(join(pageFolder, 'index.html'), html.replace('<title>', '<!-- rebuilt --><title>'));
  const newBuild = 'crossbow-keep-' + execFileSync(pageScript, [pageFolder], { encoding: 'utf8' }).trim();
  // The open page finds the new build (as a start would) and keeps being served its own.
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await waitFor('the new build is not installed beside the old one',
                () => page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null));
  const served = await page.evaluate(async () => (await (await fetch('index.html')).text()).includes('rebuilt'));
  if (served) fail('a page of the old build was served a file of the new one');
  // The next start, once the old page is closed: the new build takes over before the game
  // loads (the page may load again by itself). The browser lets it once the old one is
  // idle, in its own time: a start that still got the old build is closed and made again.
  let rebuilt = false;
  for (let start = 0; start < 6 && !rebuilt; ++start) {
    await page.close();
    await new Promise((resolve) => setTimeout(resolve, 3000));
    page = watch(await profile.newPage(), 'rebuilt');
    ({ load } = drive(page));
    await page.goto(url, { waitUntil: 'commit', timeout: 90000 });
    for (const deadline = Date.now() + 60000; !rebuilt && Date.now() < deadline; await page.waitForTimeout(500)) {
      rebuilt = await page.evaluate(() => document.documentElement.outerHTML.includes('rebuilt')).catch(() => false);
      if (!rebuilt && (await page.evaluate(() => window.Module && Module.calledRun).catch(() => false))) break;
    }
    if (!rebuilt) console.log('rebuilt: the old build played this start; starting again');
  }
  await load();
  const caches = await cacheNames(page);
  console.log(`rebuilt: ${oldBuild} -> ${JSON.stringify(caches)}, new page ${rebuilt}`);
  if (!rebuilt || JSON.stringify(caches) !== JSON.stringify([newBuild])) fail(`the new build did not replace ${oldBuild}`);
} catch (error) {
  fail('installed: ' + error.message);
} finally {
  await profile.close();
}

// Progress moved to a fresh browser through the Settings screen's file: a save at wave 3
// with a purchase made is exported, imported elsewhere and played on; damaged files are
// refused there and change nothing.
const mover = await launch(kSoftwareGl);
try {
  const from = watch(await (await mover.newContext(kPhone)).newPage(), 'export');
  const source = drive(from);
  await from.goto(url + '?--wave=3');
  await source.load();
  await source.tap('Shop');
  await source.tap('Buy');
  await source.tap('Back');
  const coins = await source.coins();
  await source.tap('Settings');
  const [download] = await Promise.all([from.waitForEvent('download'), source.tap('Export')]);
  const exported = join(mkdtempSync(join(tmpdir(), 'ck-progress-')), download.suggestedFilename());
  await download.saveAs(exported);
  const file = JSON.parse(readFileSync(exported, 'utf8'));
  console.log(`exported ${download.suggestedFilename()}: ${JSON.stringify(file.values)}`);
  if (file.values.Money !== coins || file.values.NumberWawe !== 3) fail(`the file holds ${JSON.stringify(file.values)}, not ${coins} coins at wave 3`);

  const to = watch(await (await mover.newContext(kPhone)).newPage(), 'import');
  const target = drive(to);
  await to.goto(url);
  await target.load();
  const wave = async () => (await target.widgets()).widgets.find((w) => /^Wave \d+$/.test(w.label || ''))?.label;
  async function pick(path) {
    await target.tap('Settings');
    const [chooser] = await Promise.all([to.waitForEvent('filechooser'), target.tap('Import')]);
    return chooser;
  }
  const chooser = await pick(exported);
  // The game starts again on the imported save.
  await Promise.all([to.waitForEvent('load', { timeout: 30000 }), chooser.setFiles(exported)]);
  await target.load();
  console.log(`imported: ${await target.coins()} coins, ${await wave()}`);
  if ((await target.coins()) !== coins || (await wave()) !== 'Wave 3') fail('the import did not bring the coins and the wave');

  const text = readFileSync(exported, 'utf8');
  const damaged = [
    ['cut short', text.slice(0, text.length / 2), 'Not a progress file'],
    ['a wave below 0', text.replace(/"NumberWawe": 3/, '"NumberWawe": -4'), 'Damaged progress file'],
  ];
  for (const [what, bytes, message] of damaged) {
    const path = exported + '.' + what.replace(/ /g, '-');
    writeFileSync(path, bytes);
    await (await pick(path)).setFiles(path);
    await target.waitFor(`a file ${what}: no "${message}"`, async () =>
      (await target.widgets()).widgets.some((w) => (w.label || '').startsWith(message)));
    await target.tap('Back');
  }
  await to.waitForFunction(() => !Module.ckSavesPending(), null, { timeout: 10000 });
  await to.reload();
  await target.load();
  if ((await target.coins()) !== coins || (await wave()) !== 'Wave 3') fail('a refused file changed the progress');
  console.log('damaged files refused, the progress kept');
} catch (error) {
  fail('progress file: ' + error.message);
} finally {
  await mover.close();
}

// On a loaded machine the software renderer draws a few frames a second: a whole run takes
// minutes of real time.
const kWholeRunTimeout = 600000;
const player = await launch(kSoftwareGl);
try {
  const context = await player.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
  });
  const page = await context.newPage();
  page.on('pageerror', (error) => fail('autoplay: page error: ' + error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') fail('autoplay: console error: ' + message.text());
  });
  await page.goto(url + '?--autoplay&--seed=1');
  await page.waitForFunction(
      () => window.Module && Module.calledRun && Module.ckWidgets() &&
            Module.ckWidgets().widgets.some((w) => w.label === 'Continue'),
      null, { timeout: kWholeRunTimeout, polling: 1000 });
  const end = await page.evaluate(() => Module.ckWidgets().widgets.map((w) => w.label).filter(Boolean));
  writeFileSync(`${outDir}/earnings.png`, await page.screenshot());
  console.log(`autoplay reached the earnings screen: ${end.join(' | ')}`);
  if (!end.some((label) => /Victory|fallen/.test(label))) fail('the earnings screen names no outcome: ' + end.join(' | '));
} catch (error) {
  fail('autoplay: ' + error.message);
} finally {
  await player.close();
}

// Malformed percent-escapes in the address: each bad part is dropped with a console
// warning and the game starts with the rest (here --wave=2 after the bad parts).
const malformed = await launch(kSoftwareGl);
try {
  for (const search of ['?%', '?--seed=%E0%A4%A&--wave=2', '?--cards&%E0&--wave=2']) {
    const page = watch(await malformed.newPage(kPhone), 'address ' + search);
    const warnings = [];
    page.on('console', (message) => {
      if (message.type() === 'warning') warnings.push(message.text());
    });
    await page.goto(url + search);
    await drive(page).load();
    const dropped = warnings.filter((text) => /not well-formed/.test(text));
    console.log(`address ${search}: the game started; ${JSON.stringify(dropped)}`);
    if (!dropped.length) fail(`address ${search}: no warning about the malformed part`);
    await page.close();
  }
} catch (error) {
  fail('malformed address: ' + error.message);
} finally {
  await malformed.close();
}

const withoutGl = await launch(['--disable-webgl']);
try {
  const page = await withoutGl.newPage();
  await page.goto(url);
  await page.waitForFunction(() => getComputedStyle(document.getElementById('notice')).display !== 'none', null, { timeout: 20000 });
  const notice = await page.evaluate(() => document.getElementById('notice').textContent);
  await page.waitForFunction(() => Module.calledRun, null, { timeout: kLoadTimeout });
  await page.waitForTimeout(1000);
  const started = await page.evaluate(() => Module.ckWidgets() !== null);  // a window opened
  console.log(`without WebGL: "${notice}"`);
  if (!/WebGL2/.test(notice) || started) fail(`without WebGL the page says "${notice}" and the game started: ${started}`);
} catch (error) {
  fail('without WebGL: ' + error.message);
} finally {
  await withoutGl.close();
}
if (problems.length) process.exit(1);
console.log('the page plays in chromium');
