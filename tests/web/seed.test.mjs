// Without ?seed the page reads the system's counter as the desktop does,
// from whatever clock the engine gives it: from one clock to the next the
// hour, and the minute where the mode has more than one, moves as
// unpredictably as the native tool's, in every mode; and its sheets hold no
// more equal neighbours (two clocks side by side showing the same time)
// than the native tool's.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { clickAndPrint, clockTimes, desktopPage, engine, nativeOps, setCounts,
         useBrowser } from './support.mjs';

const session = useBrowser({ before, after });

// The number of minutes each mode draws from, by its item index.
const kMinuteCounts = [1, 1, 2, 6, 12, 60];

// 30 sheets of 4 x 3 in each mode, 330 pairs of clocks in drawing order.
const kStepSheets = 30;
const kStepRows = 4;
const kStepCols = 3;

// The times of one sheet's clocks in drawing order, as [hour, minute].
function sheetTimes(list) {
  return clockTimes(list).map((time) => time.split(':').map(Number));
}

// Each sheet of a display list that holds several.
function sheetsOf(list) {
  return list.split(/^begin-doc$/m).filter((sheet) => /^time /m.test(sheet));
}

// In modes 0 and 1 the repeat check leaves a sheet after the first no
// choice: it shows the times of the one before, moved on by one clock. So
// there each sheet comes from a fresh start, the page's from a reload and
// the tool's from a run of its own; in the other modes the sheets
// follow each other as clicks in a row do.
const freshStarts = (mode) => mode <= 1;

async function pageSheets(mode) {
  const sheets = [];
  const click = async (page) => {
    await page.click(`#RadioGroup1 input[value="${mode}"]`);
    await setCounts(page, kStepRows, kStepCols);
    sheets.push(sheetTimes(await clickAndPrint(page)));
  };
  const page = await desktopPage(session);
  try {
    for (let i = 0; i < kStepSheets; ++i) {
      if (i > 0 && freshStarts(mode)) {
        await page.reload();
        await page.evaluate(() => window.quorrin.ready);
        await page.waitForSelector('#Form1');
      }
      await click(page);
    }
  } finally {
    await page.context().close();
  }
  return sheets;
}

function nativeSheets(mode) {
  const args = ['--page', '4760x6814', '--rows', String(kStepRows), '--cols', String(kStepCols),
                '--mode', String(mode)];
  if (!freshStarts(mode)) {
    return sheetsOf(nativeOps([...args, '--sheets', String(kStepSheets)])).map(sheetTimes);
  }
  return Array.from({ length: kStepSheets }, () => sheetTimes(nativeOps(args)));
}

// How often each step of the hour (mod 12) and of the minute's place among
// the mode's minutes comes from one clock to the next within a sheet, and
// the largest share of any one step.
function steps(sheets, mode) {
  const minutes = kMinuteCounts[mode];
  const hour = new Array(12).fill(0);
  const minute = new Array(minutes).fill(0);
  let pairs = 0;
  for (const times of sheets) {
    assert.equal(times.length, kStepRows * kStepCols);
    for (let i = 1; i < times.length; ++i) {
      const [lastHour, lastMinute] = times[i - 1];
      const [nextHour, nextMinute] = times[i];
      ++hour[(nextHour - lastHour + 12) % 12];
      const place = (m) => Math.floor((m * minutes) / 60);
      ++minute[(place(nextMinute) - place(lastMinute) + minutes) % minutes];
      ++pairs;
    }
  }
  const largest = (counts) => {
    const most = Math.max(...counts);
    return { share: most / pairs, step: counts.indexOf(most) };
  };
  return { pairs, hour: largest(hour), minute: largest(minute) };
}

// By chance alone, one step's share in two samples of `pairs` differs with
// a standard deviation of sqrt(2 q (1 - q) / pairs), q being an even
// spread's share: the page may exceed the tool by four of them.
function allowance(values, pairs) {
  const q = 1 / values;
  return 4 * Math.sqrt((2 * q * (1 - q)) / pairs);
}

const percent = (x) => `${(100 * x).toFixed(1)} %`;

for (const mode of kMinuteCounts.keys()) {
  test(`mode ${mode}: from clock to clock the page's times move as unpredictably as the ` +
       'native tool\'s', async (t) => {
    const page = steps(await pageSheets(mode), mode);
    const native = steps(nativeSheets(mode), mode);
    assert.equal(page.pairs, native.pairs);
    const minutes = kMinuteCounts[mode];
    let figures = `${engine}, mode ${mode}, ${page.pairs} pairs: largest share of one hour ` +
                  `step: page ${percent(page.hour.share)} (step ${page.hour.step}), ` +
                  `native ${percent(native.hour.share)} (step ${native.hour.step})`;
    if (minutes > 1) {
      figures += `; of one minute step: page ${percent(page.minute.share)}, ` +
                 `native ${percent(native.minute.share)}`;
    }
    t.diagnostic(figures);
    assert.ok(page.hour.share <= native.hour.share + allowance(12, page.pairs), figures);
    if (minutes > 1) {
      assert.ok(page.minute.share <= native.minute.share + allowance(minutes, page.pairs),
                figures);
    }
  });
}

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
