// "PDFで保存" saves the sheet that 作成 would print, with the teacher's
// panel's choices, as the sheet tool's PDF byte for byte for the same seed,
// named for the local time; it shares the file where the device offers to,
// works with the server stopped, and saves nothing when the sheet fails.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chooseSheet, clickAndPrint, desktopPage, engine, nativeOps, setCounts, settle,
         setUpPrinter, sheetToolPath, useBrowser } from './support.mjs';

const session = useBrowser({ before, after });
let dir;
before(() => {
  dir = mkdtempSync(path.join(os.tmpdir(), 'quorrin-save-'));
});
after(() => rmSync(dir, { recursive: true, force: true }));

const kName = /^quorrin-(\d{4})(\d{2})(\d{2})-(\d{2})(\d{2})\.pdf$/;

// The window's and the panel's choices, as a user makes them, and the class
// and the paper (through プリンタ設定) when they are named.
async function choose(page, { paper, landscape = false, classSize, ...sheet }) {
  await chooseSheet(page, sheet);
  if (classSize) await page.fill('#quorrin-class', String(classSize));
  if (paper) {
    await setUpPrinter(page, { paper: paper.label,
                               orientation: landscape ? 'landscape' : 'portrait' });
  }
}

// The tool's options for the same sheet, on the paper itself rather than
// --page: a PDF page is the whole sheet of paper.
function toolArgs({ seed, rows, cols, mode, answers = false, drawHands = false, style = 'kana',
                    ring = false, colours = false, paper, landscape = false, classSize }) {
  const args = ['--seed', String(seed), '--rows', String(rows), '--cols', String(cols),
                '--mode', String(mode)];
  if (answers) args.push('--answers');
  if (drawHands) args.push('--draw-hands');
  if (style !== 'kana') args.push('--answer-style', style);
  if (ring) args.push('--minute-ring');
  if (colours) args.push('--hand-colours');
  if (paper) args.push('--paper', paper.key);
  if (landscape) args.push('--landscape');
  if (classSize) args.push('--class-size', String(classSize));
  return args;
}

function toolPdf(args) {
  return execFileSync(sheetToolPath(), ['--format', 'pdf', '-o', '-', ...args],
                      { maxBuffer: 1 << 28, stdio: ['ignore', 'pipe', 'pipe'] });
}

// What the page handed over at its last save, as { name, bytes }, or null.
async function lastSaved(page) {
  const saved = await page.evaluate(() => {
    const last = window.quorrin.lastSavedPdf;
    if (!last) return null;
    let text = '';
    for (let i = 0; i < last.bytes.length; i += 0x8000) {
      text += String.fromCharCode(...last.bytes.subarray(i, i + 0x8000));
    }
    return { name: last.name, base64: btoa(text) };
  });
  return saved && { name: saved.name, bytes: Buffer.from(saved.base64, 'base64') };
}

// Clicks "PDFで保存" and gives what was saved. In Chromium the file is the
// browser's download, which must be what the page handed over; the other
// engines' drivers report no downloads, so there the page's hand-over is
// what is checked.
async function save(page) {
  const before = await page.evaluate(() => window.quorrin.lastSavedPdf);
  if (engine === 'chromium') {
    const [download] = await Promise.all([page.waitForEvent('download'),
                                          page.click('#quorrin-save-pdf')]);
    const file = path.join(dir, download.suggestedFilename());
    await download.saveAs(file);
    const saved = await lastSaved(page);
    assert.equal(download.suggestedFilename(), saved.name);
    assert.ok(readFileSync(file).equals(saved.bytes), 'the download is what the page made');
    return saved;
  }
  await page.click('#quorrin-save-pdf');
  await page.waitForFunction((old) => window.quorrin.lastSavedPdf !== old, before);
  return lastSaved(page);
}

function assertSameBytes(actual, expected) {
  assert.equal(actual.length, expected.length, 'the file\'s length');
  const first = actual.findIndex((byte, i) => byte !== expected[i]);
  assert.equal(first, -1, `first difference at byte ${first}`);
}

// qpdf exits 0 for a clean file, 3 for warnings, 2 for errors.
function assertCleanPdf(bytes, name) {
  const file = path.join(dir, name);
  writeFileSync(file, bytes);
  const check = spawnSync('qpdf', ['--check', file]);
  assert.equal(check.status, 0, check.stdout.toString() + check.stderr.toString());
}

const kB5 = { label: 'B5 (JIS)', key: 'b5' };

const cases = [
  { seed: 1, rows: 4, cols: 3, mode: 5 },
  { seed: 31, rows: 3, cols: 3, mode: 5, answers: true },
  { seed: 32, rows: 4, cols: 3, mode: 4, drawHands: true, style: 'kanji' },
  { seed: 52, rows: 3, cols: 2, mode: 3, ring: true, colours: true, answers: true,
    style: 'digits' },
  { seed: 70, rows: 3, cols: 4, mode: 5, paper: kB5, landscape: true, answers: true },
  // A class set is one document: every child's sheet, then every key.
  { seed: 71, rows: 4, cols: 3, mode: 4, answers: true, classSize: 3 },
];

describe('the saved file is the tool\'s PDF', () => {
  for (const sheet of cases) {
    test(toolArgs(sheet).join(' '), async () => {
      const page = await desktopPage(session, `?seed=${sheet.seed}`);
      try {
        await choose(page, sheet);
        const saved = await save(page);
        assert.match(saved.name, kName);
        assertSameBytes(saved.bytes, toolPdf(toolArgs(sheet)));
        assertCleanPdf(saved.bytes, `seed-${sheet.seed}.pdf`);
        // A save prints nothing.
        assert.equal(await page.evaluate(() => window.__prints), 0);
      } finally {
        await page.context().close();
      }
    });
  }
});

test('the name is the local date and minute of the save', async () => {
  const page = await desktopPage(session, '?seed=3');
  try {
    const clock = () => page.evaluate(() => {
      const now = new Date();
      return [now.getFullYear(), now.getMonth() + 1, now.getDate(), now.getHours(),
              now.getMinutes()];
    });
    const earlier = await clock();
    const { name } = await save(page);
    const later = await clock();
    const parts = kName.exec(name).slice(1).map(Number);
    assert.ok([earlier, later].some((time) => time.every((part, i) => part === parts[i])),
              `${name} between ${earlier} and ${later}`);
  } finally {
    await page.context().close();
  }
});

test('a save is a sheet: the next 作成 goes on from it', async () => {
  const seed = 4000000000;
  const page = await desktopPage(session, `?seed=${seed}`);
  try {
    await choose(page, { rows: 3, cols: 2, mode: 5 });
    await save(page);
    const printed = await clickAndPrint(page);
    const both = nativeOps(['--seed', String(seed), '--page', '4760x6814', '--rows', '3',
                            '--cols', '2', '--mode', '5', '--sheets', '2']);
    const second = both.slice(both.lastIndexOf('begin-doc\n'));
    assert.equal(printed, second);
  } finally {
    await page.context().close();
  }
});

test('a sheet that fails shows its error and saves nothing', async () => {
  const page = await desktopPage(session, '?seed=5');
  const downloads = [];
  if (engine === 'chromium') page.on('download', (download) => downloads.push(download));
  try {
    await setCounts(page, 0, 3);
    await page.click('#quorrin-save-pdf');
    await page.waitForSelector('dialog#quorrin-error-box[open]');
    assert.equal(await page.textContent('#quorrin-error-text'), 'ゼロによる除算.');
    await settle(page);
    assert.equal(await page.evaluate(() => window.quorrin.lastSavedPdf), null);
    assert.equal(downloads.length, 0);
    assert.equal(await page.evaluate(() => window.__prints), 0);

    // Once the box is closed the next save works.
    await page.click('#quorrin-error-box button');
    await page.waitForSelector('dialog#quorrin-error-box', { state: 'hidden' });
    await setCounts(page, 2, 2);
    const saved = await save(page);
    assertSameBytes(saved.bytes, toolPdf(['--seed', '5', '--rows', '2', '--cols', '2']));
  } finally {
    await page.context().close();
  }
});

describe('where the device shares files', () => {
  // navigator.canShare and share as a tablet has them: the files shared are
  // kept, and `outcome` says how the share sheet closes.
  const stubShare = (page, outcome) => page.evaluate((how) => {
    window.__shared = [];
    Object.defineProperty(navigator, 'canShare', {
      configurable: true,
      value: (data) => Array.isArray(data?.files) && data.files.length > 0,
    });
    Object.defineProperty(navigator, 'share', {
      configurable: true,
      value: async (data) => {
        for (const file of data.files) {
          window.__shared.push({ name: file.name, type: file.type,
                                 size: (await file.arrayBuffer()).byteLength });
        }
        if (how === 'cancel') throw new DOMException('closed', 'AbortError');
        if (how === 'refuse') throw new DOMException('not now', 'NotAllowedError');
      },
    });
  }, outcome);

  const outcomes = [
    { outcome: 'share', downloads: 0 },
    // Closing the share sheet saves nothing more.
    { outcome: 'cancel', downloads: 0 },
    // A share that cannot start falls back to the download.
    { outcome: 'refuse', downloads: 1 },
  ];
  for (const { outcome, downloads } of outcomes) {
    test(`${outcome}: the PDF goes to the share sheet, ` +
         `${downloads ? 'then downloads' : 'no download'}`, async () => {
      const page = await desktopPage(session, '?seed=8');
      const seen = [];
      if (engine === 'chromium') page.on('download', (download) => seen.push(download));
      try {
        await stubShare(page, outcome);
        await page.click('#quorrin-save-pdf');
        await page.waitForFunction(() => window.__shared.length > 0);
        await settle(page);
        const saved = await lastSaved(page);
        const shared = await page.evaluate(() => window.__shared);
        assert.deepEqual(shared, [{ name: saved.name, type: 'application/pdf',
                                    size: saved.bytes.length }]);
        assert.match(saved.name, kName);
        assertSameBytes(saved.bytes, toolPdf(['--seed', '8']));
        if (engine === 'chromium') {
          for (let tries = 0; seen.length < downloads && tries < 50; ++tries) await settle(page);
          assert.equal(seen.length, downloads);
        }
      } finally {
        await page.context().close();
      }
    });
  }
});

test('it saves with the server stopped', async () => {
  const page = await desktopPage(session, '?seed=9');
  try {
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    if (!(await page.evaluate(() => navigator.serviceWorker.controller !== null))) {
      await page.reload();
      await page.evaluate(() => window.quorrin.ready);
    }
    await session.server.stop();
    await assert.rejects(fetch(session.server.url));
    await page.reload();
    await page.evaluate(() => window.quorrin.ready);
    await page.waitForSelector('#Form1');
    const saved = await save(page);
    assertSameBytes(saved.bytes, toolPdf(['--seed', '9']));
  } finally {
    await page.context().close();
  }
});
