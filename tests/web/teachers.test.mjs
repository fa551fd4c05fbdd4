// The teacher's panel: an answer key as the print's second page, and a
// sheet of written times for the child to draw the hands on.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { clickAndPrint, desktopPage, nativeOps, printToPdf, prints, setCounts, settle,
         useBrowser } from './support.mjs';

const session = useBrowser({ before, after });
let dir;
before(() => {
  dir = mkdtempSync(path.join(os.tmpdir(), 'quorrin-teachers-'));
});
after(() => rmSync(dir, { recursive: true, force: true }));

const pageTexts = (page) => page.evaluate(() => Array.from(
  document.querySelectorAll('#quorrin-sheet .quorrin-page > svg'), (svg) => svg.textContent));

test('こたえ prints the sheet and its key, two pages in one print', async () => {
  const page = await desktopPage(session, '?seed=41');
  try {
    await page.check('#quorrin-answers');
    await page.check('input[name=quorrin-answer-style][value="digits"]');
    const list = await clickAndPrint(page);
    await settle(page);
    assert.equal(await prints(page), 1);
    const texts = await pageTexts(page);
    assert.equal(texts.length, 2);
    assert.ok(!texts[0].includes('こたえ'), 'the sheet itself shows the answers');
    assert.ok(texts[1].includes('こたえ'), 'the key is not marked as one');
    // The key writes every time of the sheet, in digits.
    const times = [...list.matchAll(/^time \d+ (\d+) (\d+)$/gm)]
      .map((m) => `${m[1]}:${m[2].padStart(2, '0')}`);
    assert.equal(times.length, 12);
    for (const time of times) assert.ok(texts[1].includes(time), `${time} not in the key`);
    const pdf = await printToPdf(page, dir);
    assert.equal(pdf.pages, 2);
  } finally {
    await page.context().close();
  }
});

test('針をかく prints clocks without hands and each time written under its clock', async () => {
  const page = await desktopPage(session, '?seed=42');
  try {
    await setCounts(page, 2, 2);
    await page.check('#RadioGroup1 input[type=radio] >> nth=2');
    await page.check('#quorrin-draw-hands');
    await page.check('input[name=quorrin-answer-style][value="kanji"]');
    const list = await clickAndPrint(page);
    const args = ['--seed', '42', '--page', '4760x6814', '--rows', '2', '--cols', '2',
                  '--mode', '2'];
    assert.equal(list, nativeOps([...args, '--draw-hands', '--answer-style', 'kanji']));
    // The hands are the sheet's only polygons.
    assert.ok(/^polygon /m.test(nativeOps(args)));
    assert.ok(!/^polygon /m.test(list), 'hands drawn on a sheet for drawing them');
    const written = [...list.matchAll(/^text \d+ \d+ (.+)$/gm)].map((m) => m[1]);
    assert.equal(written.length, 4);
    for (const time of written) assert.match(time, /^\d+時(半|\d+分)?$/);
    const [svg] = await pageTexts(page);
    for (const time of written) assert.ok(svg.includes(time), `${time} not on the sheet`);
  } finally {
    await page.context().close();
  }
});

test('the panel\'s choice holds for later clicks and can be undone', async () => {
  const page = await desktopPage(session, '?seed=43');
  try {
    await page.check('#quorrin-answers');
    await clickAndPrint(page);
    await clickAndPrint(page);
    assert.equal((await pageTexts(page)).length, 2);
    await page.uncheck('#quorrin-answers');
    await clickAndPrint(page);
    assert.equal((await pageTexts(page)).length, 1);
    assert.equal(await prints(page), 3);
  } finally {
    await page.context().close();
  }
});
