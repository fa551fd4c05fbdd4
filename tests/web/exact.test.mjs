// The page draws what the native sheet tool draws: with ?seed=S the last
// print's display list is the tool's --format ops output for the same seed,
// grid, mode, paper and teacher's choices, byte for byte.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { chooseSheet, clickAndPrint, desktopPage, nativeOps, useBrowser } from './support.mjs';

const session = useBrowser({ before, after });

// A4 portrait's printable area at 600 dpi, the page's default.
const kA4 = '4760x6814';

function toolArgs({ seed, rows, cols, mode, answers = false, drawHands = false, style = 'kana',
                    sheets = 1, ring = false, colours = false, numerals = 'all', hands = 'both',
                    tricky = 0, ask = 'read', minutes = '', crossHour = '', amPm = false }) {
  const args = ['--seed', String(seed), '--page', kA4, '--rows', String(rows),
                '--cols', String(cols), '--mode', String(mode)];
  if (sheets !== 1) args.push('--sheets', String(sheets));
  if (answers) args.push('--answers');
  if (drawHands) args.push('--draw-hands');
  if (style !== 'kana') args.push('--answer-style', style);
  if (ring) args.push('--minute-ring');
  if (colours) args.push('--hand-colours');
  if (numerals !== 'all') args.push('--numerals', numerals);
  if (hands !== 'both') args.push('--hands', hands);
  if (tricky !== 0) args.push('--tricky', String(tricky));
  if (ask !== 'read') args.push('--ask', ask);
  if (minutes !== '') args.push('--minutes', minutes);
  if (crossHour !== '') args.push('--cross-hour', String(crossHour));
  if (amPm) args.push('--am-pm');
  return args;
}

// Compares line by line first, so that a failure names the first line
// that differs rather than printing two lists of thousands of lines.
function assertSameList(actual, expected) {
  const a = actual.split('\n');
  const e = expected.split('\n');
  const first = a.findIndex((line, i) => line !== e[i]);
  assert.equal(first === -1 && a.length === e.length, true,
               first === -1 ? `${a.length} lines, not ${e.length}`
                            : `line ${first + 1}: "${a[first]}", not "${e[first]}"`);
  assert.equal(actual, expected);
}

const cases = [
  { seed: 1, rows: 4, cols: 3, mode: 5 },
  { seed: 4294967295, rows: 2, cols: 2, mode: 0 },
  { seed: 777, rows: 5, cols: 4, mode: 3 },
  { seed: 90, rows: 3, cols: 1, mode: 1 },
  { seed: 12345, rows: 1, cols: 6, mode: 2 },
  { seed: 0, rows: 6, cols: 5, mode: 4 },
  { seed: 31, rows: 3, cols: 3, mode: 5, answers: true },
  { seed: 32, rows: 4, cols: 3, mode: 4, drawHands: true, style: 'kanji' },
  { seed: 33, rows: 2, cols: 3, mode: 3, answers: true, drawHands: true, style: 'kanji' },
  { seed: 34, rows: 2, cols: 2, mode: 5, answers: true, style: 'digits' },
  // Each of the lesson's faces and its share of tricky times, alone and
  // with a key, the draw-the-hands sheet and each way of writing times.
  { seed: 50, rows: 4, cols: 3, mode: 4, ring: true },
  { seed: 51, rows: 3, cols: 3, mode: 5, colours: true, answers: true, style: 'kanji' },
  { seed: 52, rows: 3, cols: 2, mode: 3, ring: true, colours: true, answers: true,
    style: 'digits' },
  { seed: 53, rows: 2, cols: 3, mode: 5, numerals: 'quarters', drawHands: true },
  { seed: 54, rows: 2, cols: 2, mode: 1, numerals: 'none', hands: 'hour', answers: true },
  { seed: 55, rows: 3, cols: 3, mode: 4, hands: 'minute', drawHands: true, answers: true,
    ring: true, colours: true, style: 'kanji' },
  { seed: 58, rows: 3, cols: 3, mode: 5, colours: true },
  { seed: 59, rows: 2, cols: 2, mode: 0, numerals: 'quarters' },
  { seed: 60, rows: 2, cols: 3, mode: 4, hands: 'minute' },
  { seed: 61, rows: 3, cols: 2, mode: 3, hands: 'hour', drawHands: true, style: 'digits' },
  { seed: 56, rows: 4, cols: 3, mode: 5, tricky: 50 },
  { seed: 57, rows: 5, cols: 4, mode: 2, tricky: 100, answers: true, style: 'digits' },
  // The questions, their steps and share across the hour, and 午前/午後,
  // with keys, the draw-the-hands sheet and each way of writing times.
  { seed: 70, rows: 4, cols: 3, mode: 3, ask: 'after', answers: true },
  { seed: 71, rows: 3, cols: 3, mode: 5, ask: 'before', minutes: '5,15,45,60,90', crossHour: 50,
    answers: true, style: 'kanji' },
  { seed: 72, rows: 4, cols: 3, mode: 4, ask: 'until', amPm: true, answers: true },
  { seed: 73, rows: 3, cols: 2, mode: 3, amPm: true, drawHands: true, answers: true,
    style: 'digits' },
  { seed: 74, rows: 2, cols: 3, mode: 4, ask: 'after', drawHands: true, crossHour: 100,
    ring: true, colours: true, answers: true },
];

describe('one click', () => {
  for (const sheet of cases) {
    test(toolArgs(sheet).join(' '), async () => {
      const page = await desktopPage(session, `?seed=${sheet.seed}`);
      try {
        await chooseSheet(page, sheet);
        assertSameList(await clickAndPrint(page), nativeOps(toolArgs(sheet)));
      } finally {
        await page.context().close();
      }
    });
  }
});

test('three clicks are the tool\'s three sheets in a row', async () => {
  const sheet = { seed: 4000000000, rows: 3, cols: 2, mode: 5 };
  const page = await desktopPage(session, `?seed=${sheet.seed}`);
  try {
    await chooseSheet(page, sheet);
    let lists = '';
    for (let click = 0; click < 3; ++click) lists += await clickAndPrint(page);
    assertSameList(lists, nativeOps(toolArgs({ ...sheet, sheets: 3 })));
  } finally {
    await page.context().close();
  }
});
