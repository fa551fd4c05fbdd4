// Without ?seed the page reads the system's counter as the desktop does:
// its sheets hold no more equal neighbours (two clocks side by side showing
// the same time) than the native tool's.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { clickAndPrint, clockTimes, desktopPage, nativeOps, setCounts,
         useBrowser } from './support.mjs';

const session = useBrowser({ before, after });

const kSheets = 10;
const kSide = 10;
// Chance alone gives about one equal pair in 720 in any-minute mode, some
// 1.2 over ten sheets of 90 pairs; a few more than the desktop are allowed.
const kSlack = 3;

// Pairs of clocks side by side in a row that show the same time; the list's
// clocks run along each row of kSide, then down.
function equalNeighbours(list) {
  const times = clockTimes(list);
  assert.equal(times.length, kSide * kSide);
  let count = 0;
  for (let i = 0; i + 1 < times.length; ++i) {
    if ((i + 1) % kSide !== 0 && times[i] === times[i + 1]) ++count;
  }
  return count;
}

test('the page\'s sheets hold no more equal neighbours than the desktop\'s', async (t) => {
  const page = await desktopPage(session);
  let inPage = 0;
  const sheets = new Set();
  try {
    await setCounts(page, kSide, kSide);
    for (let i = 0; i < kSheets; ++i) {
      const list = await clickAndPrint(page);
      inPage += equalNeighbours(list);
      sheets.add(clockTimes(list).join(' '));
    }
  } finally {
    await page.context().close();
  }
  let onDesktop = 0;
  for (let i = 0; i < kSheets; ++i) {
    onDesktop += equalNeighbours(nativeOps(['--page', '4760x6814', '--rows', String(kSide),
                                            '--cols', String(kSide), '--mode', '5']));
  }
  t.diagnostic(`equal neighbours over ${kSheets} sheets of ${kSide} x ${kSide}: ` +
               `page ${inPage}, desktop ${onDesktop}`);
  assert.equal(sheets.size, kSheets, 'two clicks gave the same sheet');
  assert.ok(inPage <= onDesktop + kSlack, `page ${inPage}, desktop ${onDesktop}`);
});
