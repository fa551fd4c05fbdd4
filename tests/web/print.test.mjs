// One click on 作成, one print: the page asks the browser to print once, and
// the print is one page of the chosen paper with the sheet where the
// geometry puts it and nothing on the printer's unprintable edge. The
// browser's own print command prints the chosen paper too, before any sheet.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { clickAndPrint, desktopPage, grayPage, printToPdf, prints, settle, setUpPrinter,
         useBrowser } from './support.mjs';

const session = useBrowser({ before, after });
let dir;
before(() => {
  dir = mkdtempSync(path.join(os.tmpdir(), 'quorrin-print-'));
});
after(() => rmSync(dir, { recursive: true, force: true }));

// Device pixels at 600 dpi to PDF points, with the printable area 1/6 inch
// (100 device pixels) in from the paper's top left corner.
const kDpi = 600;
const kEdge = 100;
const toPoints = (device) => ((device + kEdge) * 72) / kDpi;
// Points of the unprintable edge all round: 1/6 inch.
const kEdgePoints = 12;
// Points of slack around each rim vertex: the sheet prints at true size,
// and anti-aliasing spreads an 8-pixel line (one point) over two.
const kSlack = 2;
// Grey levels: ink is darker than kInk, paper lighter than kPaper.
const kInk = 160;
const kPaper = 250;

// The first clock's rim: the first path drawn with an 8-pixel pen, as the
// moveto before it and the linetos that follow it.
function firstRim(list) {
  const lines = list.split('\n');
  const pen = lines.indexOf('pen-width 8');
  assert.ok(pen > 0 && lines[pen - 1].startsWith('moveto '), 'no rim in the display list');
  const points = [];
  for (let i = pen - 1; i < lines.length; ++i) {
    const [op, x, y] = lines[i].split(' ');
    if (op === 'moveto' && i !== pen - 1) break;
    if (op === 'moveto' || op === 'lineto') points.push([Number(x), Number(y)]);
  }
  return points;
}

function darkest(picture, x, y, radius) {
  let least = 255;
  for (let v = Math.max(0, y - radius); v <= Math.min(picture.height - 1, y + radius); ++v) {
    for (let u = Math.max(0, x - radius); u <= Math.min(picture.width - 1, x + radius); ++u) {
      least = Math.min(least, picture.at(u, v));
    }
  }
  return least;
}

function inkOnTheEdge(picture) {
  let count = 0;
  for (let y = 0; y < picture.height; ++y) {
    for (let x = 0; x < picture.width; ++x) {
      const inside = x >= kEdgePoints && x < picture.width - kEdgePoints &&
                     y >= kEdgePoints && y < picture.height - kEdgePoints;
      if (!inside && picture.at(x, y) < kPaper) ++count;
    }
  }
  return count;
}

const cases = [
  { name: 'A4 portrait', paper: null, key: 'a4', orientation: 'portrait',
    points: [595.28, 841.89] },
  { name: 'A4 landscape', paper: 'A4', key: 'a4', orientation: 'landscape',
    points: [841.89, 595.28] },
  { name: 'B5 (JIS) portrait', paper: 'B5 (JIS)', key: 'b5', orientation: 'portrait',
    points: [515.91, 728.5] },
  { name: 'Letter portrait', paper: 'Letter', key: 'letter', orientation: 'portrait',
    points: [612, 792] },
];

for (const paper of cases) {
  test(`one click prints once, on one page of ${paper.name}`, async () => {
    const page = await desktopPage(session, '?seed=7');
    try {
      if (paper.paper) {
        await setUpPrinter(page, { paper: paper.paper, orientation: paper.orientation });
      }
      const list = await clickAndPrint(page);
      // A second print would come within a frame or two of the first.
      await settle(page);
      assert.equal(await prints(page), 1);
      const sheet = await page.evaluate(() => ({ ...document.getElementById('quorrin-sheet').dataset,
        count: document.querySelectorAll('#quorrin-sheet .quorrin-page > svg').length }));
      assert.deepEqual(sheet, { paper: paper.key, orientation: paper.orientation, pages: '1',
                                count: 1 });

      const pdf = await printToPdf(page, dir, `${paper.key}-${paper.orientation}.pdf`);
      assert.equal(pdf.pages, 1);
      assert.ok(Math.abs(pdf.width - paper.points[0]) <= 1 &&
                Math.abs(pdf.height - paper.points[1]) <= 1,
                `${pdf.width} x ${pdf.height} pt, not ${paper.points.join(' x ')}`);

      const picture = grayPage(pdf.file);
      const rim = firstRim(list);
      assert.ok(rim.length > 30, `a rim of ${rim.length} points`);
      const missed = rim.filter(([x, y]) =>
        darkest(picture, Math.round(toPoints(x)), Math.round(toPoints(y)), kSlack) >= kInk);
      assert.deepEqual(missed, [], 'rim vertices with no ink near them');
      assert.equal(inkOnTheEdge(picture), 0, 'ink on the unprintable edge');
    } finally {
      await page.context().close();
    }
  });
}

// The browser's own print command (Ctrl+P, or its menu) prints what the page
// holds for the chosen paper: before the first sheet, and once another paper
// is chosen under a sheet, one page of that paper saying that 作成 makes the
// sheet; the sheet again once its own paper is chosen back.
const kNoSheetYet = '「作成」をおすと、プリントができます。';
const kOtherPaper = '用紙を変えました。「作成」をおすと、新しい用紙のプリントができます。';
const kA4 = [595.28, 841.89];

// The PDF's text, without the spaces and line breaks a layout puts in.
const pdfText = (file) => execFileSync('pdftotext', [file, '-']).toString().replace(/\s+/g, '');

const menuCases = [
  { name: 'before the first sheet', steps: [], points: kA4, notice: kNoSheetYet },
  { name: 'after B5 (JIS) landscape is chosen, before the first sheet',
    steps: [{ paper: 'B5 (JIS)', orientation: 'landscape' }], points: [728.5, 515.91],
    notice: kNoSheetYet },
  { name: 'after Letter is chosen under an A4 sheet', steps: ['sheet', { paper: 'Letter' }],
    points: [612, 792], notice: kOtherPaper },
  { name: 'after A4 landscape is chosen under an A4 sheet',
    steps: ['sheet', { paper: 'A4', orientation: 'landscape' }], points: [841.89, 595.28],
    notice: kOtherPaper },
  { name: 'after A4 is chosen back under an A4 sheet',
    steps: ['sheet', { paper: 'Letter' }, { paper: 'A4' }], points: kA4, notice: null },
  { name: 'after Letter is chosen and cancelled under an A4 sheet',
    steps: ['sheet', { paper: 'Letter', button: 'cancel' }], points: kA4, notice: null },
];

for (const menu of menuCases) {
  test(`the browser's print command ${menu.name}: one page of the chosen paper, ` +
       `${menu.notice ? 'the notice' : 'the sheet'}`, async () => {
    const page = await desktopPage(session, '?seed=7');
    try {
      let list = null;
      for (const step of menu.steps) {
        if (step === 'sheet') list = await clickAndPrint(page);
        else await setUpPrinter(page, step);
      }
      const pdf = await printToPdf(page, dir, 'menu.pdf');
      assert.equal(pdf.pages, 1);
      assert.ok(Math.abs(pdf.width - menu.points[0]) <= 1 &&
                Math.abs(pdf.height - menu.points[1]) <= 1,
                `${pdf.width} x ${pdf.height} pt, not ${menu.points.join(' x ')}`);
      const text = pdfText(pdf.file);
      const picture = grayPage(pdf.file);
      if (menu.notice) {
        assert.equal(text, menu.notice);
        // The notice stands at the top; a sheet would fill the page below.
        let inkBelow = 0;
        for (let y = Math.round(picture.height / 4); y < picture.height; ++y) {
          for (let x = 0; x < picture.width; ++x) inkBelow += picture.at(x, y) < kPaper;
        }
        assert.equal(inkBelow, 0, 'ink below the notice');
      } else {
        assert.equal(text, '');
        const rim = firstRim(list);
        const missed = rim.filter(([x, y]) =>
          darkest(picture, Math.round(toPoints(x)), Math.round(toPoints(y)), kSlack) >= kInk);
        assert.deepEqual(missed, [], 'rim vertices with no ink near them');
      }
    } finally {
      await page.context().close();
    }
  });
}

// A browser paints nothing while a command runs, so the click shows the busy
// pointer and lets a frame be painted before the sheet is made; the pointer
// is back once the sheet is done, before the print dialog opens.
test('the busy pointer shows from the click until the sheet is made', async () => {
  const page = await desktopPage(session, '?seed=7');
  try {
    const seen = await page.evaluate(() => new Promise((resolve) => {
      const html = document.documentElement;
      const busy = () => html.classList.contains('quorrin-busy');
      const seenAt = {};
      const print = window.print;
      window.print = () => {
        seenAt.print = busy();
        print();
        resolve(seenAt);
      };
      document.getElementById('Button1').click();
      seenAt.click = busy();
      seenAt.pointer = getComputedStyle(document.getElementById('Form1')).cursor;
      seenAt.printedAtClick = window.__prints;
      requestAnimationFrame(() => {
        seenAt.frame = busy();
        seenAt.printedInFrame = window.__prints;
      });
    }));
    assert.deepEqual(seen, { click: true, pointer: 'progress', printedAtClick: 0, frame: true,
                             printedInFrame: 0, print: false });
  } finally {
    await page.context().close();
  }
});
