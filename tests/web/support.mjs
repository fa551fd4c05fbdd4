// Shared by the page's tests: the site served on a loopback port by the same
// server as scripts/web.sh, in the engine QUORRIN_ENGINE names (chromium,
// the default, firefox or webkit; see engines.mjs).
import { spawn, execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromiumPath, engineHas, engineName, launchEngine } from './engines.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../..');

export { chromiumPath, engineHas };

// The engine the tests run in: 'chromium', 'firefox' or 'webkit'.
export const engine = engineName();

// For a test's or a describe's options: skipped, with `reason`, in an engine
// that lacks `feature` (see engines.mjs), e.g.
//   test('a tap', { skip: skipIn('touch', 'no touch emulation') }, ...)
export function skipIn(feature, reason) {
  return engineHas(feature) ? false : `${engine}: ${reason}`;
}

// For one step of a test: true, after noting `reason` in the test's output,
// when the engine lacks `feature`, so that the step is left out:
//   if (!skipUnless(t, 'touch', 'no touch emulation')) { ...the step... }
export function skipUnless(t, feature, reason) {
  if (engineHas(feature)) return false;
  t.diagnostic(`step skipped in ${engine}: ${reason}`);
  return true;
}

// Serves `site` until stop(); resolves once it listens.
export function serve(site, port = 0) {
  return new Promise((resolve, reject) => {
    const server = spawn('/usr/bin/python3', [path.join(root, 'scripts/serve_site.py'), site,
                                              String(port)],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    // A test that dies must not leave the server behind.
    const stopOnExit = () => server.kill();
    process.on('exit', stopOnExit);
    let output = '';
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`the server ended with ${code}: ${output}`)));
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const found = /serving (http:\/\/127\.0\.0\.1:(\d+)\/)/.exec(output);
      if (found) {
        resolve({
          url: found[1],
          port: Number(found[2]),
          stop: () => new Promise((done) => {
            process.off('exit', stopOnExit);
            // Stopped already: a second stop has nothing to wait for.
            if (server.exitCode !== null || server.signalCode !== null) {
              done();
              return;
            }
            server.removeAllListeners('exit');
            server.on('exit', () => done());
            server.kill();
          }),
        });
      }
    });
  });
}

// The engine's browser: Playwright's own in Chromium, the same calls over
// the other engines' drivers.
export function launch() {
  return launchEngine(engine);
}

// A page of the site, with window.print counted instead of opening a dialog,
// and the program up.
export async function openPage(context, url) {
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.__prints = 0;
    window.__printTimes = [];
    window.print = () => {
      window.__prints += 1;
      window.__printTimes.push(performance.now());
    };
  });
  await page.goto(url);
  await page.waitForFunction(() => window.quorrin !== undefined);
  await page.evaluate(() => window.quorrin.ready);
  await page.waitForSelector('#Form1');
  return page;
}

// The site under test: QUORRIN_SITE (from the working directory), else the
// web preset's.
export function sitePath() {
  return path.resolve(process.env.QUORRIN_SITE || path.join(root, 'build/web/site'));
}

// The native sheet tool the page's display lists are held to: QUORRIN_SHEET_TOOL,
// else the release preset's.
export function sheetToolPath() {
  if (process.env.QUORRIN_SHEET_TOOL) return path.resolve(process.env.QUORRIN_SHEET_TOOL);
  const tool = path.join(root, 'build/release/cli/quorrin-sheet');
  if (existsSync(tool)) return tool;
  throw new Error('no native quorrin-sheet: build the release preset or set QUORRIN_SHEET_TOOL');
}

// The native tool's display list for `args` (after --format ops).
export function nativeOps(args) {
  return execFileSync(sheetToolPath(), ['--format', 'ops', ...args],
                      { maxBuffer: 1 << 30 }).toString();
}

// One server and one browser for a test file, with `hooks` from node:test;
// `session.server` and `session.browser` are set once `before` has run.
export function useBrowser({ before, after }) {
  const session = {};
  before(async () => {
    session.server = await serve(sitePath());
    session.browser = await launch();
  });
  after(async () => {
    await session.browser?.close();
    await session.server?.stop();
  });
  return session;
}

// A page on a fresh desktop-sized context (a mouse), at `query`.
export async function desktopPage(session, query = '') {
  const context = await session.browser.newContext({ viewport: { width: 1100, height: 800 } });
  const page = await openPage(context, session.server.url + query);
  return page;
}

export const prints = (page) => page.evaluate(() => window.__prints);

// Resolves once the page has painted `frames` more frames and run the task
// queued after the last: a print the click still owed, or a second one, has
// been asked for by then, as the page prints from the frame after a click
// once its fonts are ready.
export function settle(page, frames = 2) {
  return page.evaluate((count) => new Promise((resolve) => {
    const next = (left) => {
      if (left === 0) setTimeout(resolve, 0);
      else requestAnimationFrame(() => next(left - 1));
    };
    next(count);
  }), frames);
}

// Clicks 作成 and waits for the print it asks for; gives the display list.
export async function clickAndPrint(page, timeout = 20000) {
  const before = await prints(page);
  await page.click('#Button1');
  await page.waitForFunction((count) => window.__prints > count, before, { timeout });
  return page.evaluate(() => window.quorrin.lastDisplayList());
}

// The two counts as a user types them, replacing what is there.
export async function setCounts(page, rows, cols) {
  await page.fill('#SpinEdit1 input', String(rows));
  await page.fill('#SpinEdit2 input', String(cols));
}

// The window's and the teacher's panel's choices, as a user makes them.
export async function chooseSheet(page, { rows, cols, mode, answers = false, drawHands = false,
                                   style = 'kana', ring = false, colours = false, numerals = 'all',
                                   hands = 'both', tricky = 0, ask = 'read', minutes = '',
                                   crossHour = '', amPm = false }) {
  await setCounts(page, rows, cols);
  await page.check(`#RadioGroup1 input[type=radio] >> nth=${mode}`);
  await page.setChecked('#quorrin-answers', answers);
  await page.setChecked('#quorrin-draw-hands', drawHands);
  await page.check(`input[name=quorrin-answer-style][value="${style}"]`);
  await page.setChecked('#quorrin-minute-ring', ring);
  await page.setChecked('#quorrin-hand-colours', colours);
  await page.check(`input[name=quorrin-numerals][value="${numerals}"]`);
  await page.check(`input[name=quorrin-hands][value="${hands}"]`);
  await page.fill('#quorrin-tricky', String(tricky));
  await page.dispatchEvent('#quorrin-tricky', 'change');
  await page.check(`input[name=quorrin-ask][value="${ask}"]`);
  await page.fill('#quorrin-minutes', minutes);
  await page.dispatchEvent('#quorrin-minutes', 'change');
  await page.fill('#quorrin-cross-hour', String(crossHour));
  await page.dispatchEvent('#quorrin-cross-hour', 'change');
  await page.setChecked('#quorrin-am-pm', amPm);
}

// Opens the setup dialog, picks `paper` (its label) and `orientation`, and
// closes it with `button` ('ok' or 'cancel').
export async function setUpPrinter(page, { paper, orientation = 'portrait', button = 'ok' }) {
  await page.click('#Button2');
  await page.waitForSelector('dialog#PrinterSetupDialog1[open]');
  if (paper) await page.selectOption('#PrinterSetupDialog1 select[name=paper]', paper);
  await page.check(`#PrinterSetupDialog1 input[name=orientation][value=${orientation}]`);
  await page.click(`#PrinterSetupDialog1-${button}`);
  await page.waitForSelector('dialog#PrinterSetupDialog1', { state: 'detached' });
}

// The page's print as a PDF in `dir`, with its page count and size in points.
export async function printToPdf(page, dir, name = 'print.pdf') {
  const file = path.join(dir, name);
  await page.pdf({ path: file, preferCSSPageSize: true, printBackground: true });
  const info = execFileSync('pdfinfo', [file]).toString();
  const size = /Page size:\s+([\d.]+) x ([\d.]+) pts/.exec(info);
  return { file, pages: Number(/Pages:\s+(\d+)/.exec(info)[1]),
           width: Number(size[1]), height: Number(size[2]) };
}

// Page `number` of a PDF at 72 dpi in grey, one byte a pixel (0 black).
export function grayPage(file, number = 1) {
  const pgm = execFileSync('pdftoppm', ['-r', '72', '-gray', '-f', String(number),
                                        '-l', String(number), file], { maxBuffer: 1 << 28 });
  const header = /^P5\s+(\d+)\s+(\d+)\s+(\d+)\s/.exec(pgm.toString('latin1', 0, 64));
  const width = Number(header[1]);
  const height = Number(header[2]);
  const data = pgm.subarray(header[0].length);
  return { width, height, at: (x, y) => data[y * width + x] };
}

// The clock times of a display list, as "H:M", in the order drawn.
export function clockTimes(list) {
  return [...list.matchAll(/^time (\d+) (\d+) (\d+)$/gm)].map((m) => `${m[2]}:${m[3]}`);
}
