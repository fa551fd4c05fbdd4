// The teacher's panel: an answer key as the print's second page, a sheet
// of written times for the child to draw the hands on, the lesson's faces,
// and the panel kept on the device for the next visit.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { clickAndPrint, desktopPage, nativeOps, openPage, printToPdf, prints, setCounts,
         settle, useBrowser } from './support.mjs';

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

// The panel's controls are named and valued as the sheet tool's options.
const kLessonOptions = ['answers', 'draw-hands', 'answer-style', 'minute-ring', 'hand-colours',
                        'numerals', 'hands', 'tricky', 'ask', 'minutes', 'cross-hour', 'am-pm'];

test('the panel comes back on the next visit, and the window starts fresh', async () => {
  const page = await desktopPage(session, '?seed=44');
  try {
    await setCounts(page, 2, 2);
    await page.check('#quorrin-minute-ring');
    await page.check('input[name=quorrin-numerals][value="quarters"]');
    await page.check('input[name=quorrin-answer-style][value="kanji"]');
    await page.check('#quorrin-answers');
    await page.fill('#quorrin-tricky', '30');
    await page.dispatchEvent('#quorrin-tricky', 'change');
    await page.check('input[name=quorrin-ask][value="after"]');
    await page.fill('#quorrin-minutes', '10,20');
    await page.dispatchEvent('#quorrin-minutes', 'change');
    const again = await openPage(page.context(), `${session.server.url}?seed=44`);
    assert.deepEqual(await again.evaluate(() => window.quorrin.lesson()), {
      answers: true, 'draw-hands': false, 'answer-style': 'kanji', 'minute-ring': true,
      'hand-colours': false, numerals: 'quarters', hands: 'both', tricky: 30, ask: 'after',
      minutes: '10,20', 'cross-hour': '', 'am-pm': false,
    });
    assert.equal(await again.inputValue('#SpinEdit1 input'), '4');
    assert.equal(await again.inputValue('#SpinEdit2 input'), '3');
    // The choices that came back are the ones it prints with.
    assert.equal(await clickAndPrint(again),
                 nativeOps(['--seed', '44', '--page', '4760x6814', '--answers', '--answer-style',
                            'kanji', '--minute-ring', '--numerals', 'quarters', '--tricky', '30',
                            '--ask', 'after', '--minutes', '10,20']));
  } finally {
    await page.context().close();
  }
});

test('the script sets the panel in the tool\'s words and refuses others', async () => {
  const page = await desktopPage(session, '?seed=45');
  try {
    for (const name of kLessonOptions) {
      assert.equal(await page.locator(`#quorrin-${name}`).count(), 1, `#quorrin-${name}`);
    }
    assert.deepEqual(Object.keys(await page.evaluate(() => window.quorrin.lesson())).sort(),
                     [...kLessonOptions].sort());
    await page.evaluate(() => window.quorrin.setLesson({ hands: 'hour', 'hand-colours': true }));
    assert.equal(await page.isChecked('input[name=quorrin-hands][value="hour"]'), true);
    assert.equal(await page.isChecked('#quorrin-hand-colours'), true);
    assert.equal(await clickAndPrint(page),
                 nativeOps(['--seed', '45', '--page', '4760x6814', '--hand-colours', '--hands',
                            'hour']));
    for (const [bad, message] of [[{ hands: 'three' }, /hands: expected both, hour, minute/],
                                  [{ colours: true }, /no lesson choice is called 'colours'/],
                                  [{ tricky: 101 }, /tricky: expected a whole number/],
                                  [{ answers: 'yes' }, /answers: expected true or false/]]) {
      const thrown = await page.evaluate((choices) => {
        try {
          window.quorrin.setLesson(choices);
          return '';
        } catch (error) {
          return error.message;
        }
      }, bad);
      assert.match(thrown, message);
    }
    assert.equal(await page.isChecked('input[name=quorrin-hands][value="hour"]'), true);
  } finally {
    await page.context().close();
  }
});

test('the questions take their steps as a Japanese keyboard types them, and leave the share to chance', async () => {
  const page = await desktopPage(session, '?seed=46');
  try {
    await page.evaluate(() => window.quorrin.setLesson({ ask: 'before', 'am-pm': true,
                                                        answers: true }));
    // Wide digits and 、 from an IME read as the tool's list.
    await page.fill('#quorrin-minutes', '１０、２０, 90');
    await page.dispatchEvent('#quorrin-minutes', 'change');
    const lesson = await page.evaluate(() => window.quorrin.lesson());
    assert.equal(lesson.minutes, '10,20,90');
    assert.equal(lesson['cross-hour'], '', 'an empty share is chance');
    assert.equal(await clickAndPrint(page),
                 nativeOps(['--seed', '46', '--page', '4760x6814', '--answers', '--ask', 'before',
                            '--minutes', '10,20,90', '--am-pm']));
    await page.evaluate(() => window.quorrin.setLesson({ 'cross-hour': 40 }));
    assert.equal(await page.inputValue('#quorrin-cross-hour'), '40');
    await page.evaluate(() => window.quorrin.setLesson({ 'cross-hour': '' }));
    assert.equal(await page.inputValue('#quorrin-cross-hour'), '');
  } finally {
    await page.context().close();
  }
});
