// The counts as Japanese users and screen readers meet them: text that an
// IME commits keeps only what typing takes, with the beep for the rest; the
// fields ask a tablet for its digit keys; and the counts and the radio group
// have the names of what they set.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { clickAndPrint, clockTimes, desktopPage, engine, skipIn,
         useBrowser } from './support.mjs';

const session = useBrowser({ before, after });

// Counts the beeps from here on: each is one tone from the page's audio.
function countBeeps(page) {
  return page.evaluate(() => {
    window.__beeps = 0;
    const Real = window.AudioContext || window.webkitAudioContext;
    const Counting = class extends Real {
      createOscillator() {
        window.__beeps += 1;
        return super.createOscillator();
      }
    };
    window.AudioContext = Counting;
    window.webkitAudioContext = Counting;
  });
}
const beeps = (page) => page.evaluate(() => window.__beeps);

test('the counts ask for the digit keyboard', async () => {
  const page = await desktopPage(session);
  try {
    const modes = await page.evaluate(() => ['SpinEdit1', 'SpinEdit2'].map(
      (id) => document.querySelector(`#${id} input`).inputMode));
    assert.deepEqual(modes, ['numeric', 'numeric']);
  } finally {
    await page.context().close();
  }
});

// Chromium's DevTools protocol composes as an IME does: each update shows
// in the field, and inserting the text commits it.
describe('text an IME commits into a count', { skip: skipIn('cdp', 'its driver has no IME') },
         () => {
  let page;
  let cdp;
  before(async () => {
    page = await desktopPage(session);
    cdp = await page.context().newCDPSession(page);
    await countBeeps(page);
  });
  after(() => page.context().close());

  const edit = '#SpinEdit1 input';
  // The text before, the caret in it, what the IME shows as the user types
  // (the last is what it commits), and what the field then holds, with the
  // caret, and the beeps.
  const cases = [
    { name: 'full-width digits are dropped', text: '', caret: 0,
      updates: ['１', '１２'], held: '', heldCaret: 0, beeps: 1 },
    { name: 'what typing takes stays', text: '', caret: 0,
      updates: ['1', '12'], held: '12', heldCaret: 2, beeps: 0 },
    { name: 'only the refused characters go', text: '', caret: 0,
      updates: ['1', '1２', '1２3'], held: '13', heldCaret: 2, beeps: 1 },
    { name: 'the text around the composition stays, pasted letters too', text: 'a4b', caret: 2,
      updates: ['５', '５6'], held: 'a46b', heldCaret: 3, beeps: 1 },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      // Set as a paste would be, which typing's filter lets through whole.
      await page.focus(edit);
      await page.evaluate(([selector, text, caret]) => {
        const field = document.querySelector(selector);
        field.value = text;
        field.setSelectionRange(caret, caret);
      }, [edit, c.text, c.caret]);
      const before = await beeps(page);
      for (const update of c.updates) {
        await cdp.send('Input.imeSetComposition',
                       { text: update, selectionStart: update.length, selectionEnd: update.length });
      }
      // While it composes, the field shows what the IME shows, unrefused.
      const last = c.updates.at(-1);
      assert.equal(await page.inputValue(edit),
                   c.text.slice(0, c.caret) + last + c.text.slice(c.caret));
      assert.equal(await beeps(page), before);
      await cdp.send('Input.insertText', { text: last });
      await page.waitForFunction(([selector, held]) =>
        document.querySelector(selector).value === held, [edit, c.held], { timeout: 5000 })
        .catch(async () => assert.fail(`the field holds "${await page.inputValue(edit)}"`));
      // A task after the commit has run: no beep comes late.
      await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 50)));
      assert.equal(await beeps(page) - before, c.beeps);
      assert.equal(await page.evaluate(
        (selector) => document.querySelector(selector).selectionStart, edit), c.heldCaret);
    });
  }

  test('after a dropped commit the count typed again prints', async () => {
    await page.fill(edit, '');
    await page.fill('#SpinEdit2 input', '3');
    await page.focus(edit);
    await cdp.send('Input.imeSetComposition', { text: '２', selectionStart: 1, selectionEnd: 1 });
    await cdp.send('Input.insertText', { text: '２' });
    await page.waitForFunction((selector) => document.querySelector(selector).value === '',
                               edit, { timeout: 5000 });
    await page.keyboard.type('2');
    assert.equal(await page.inputValue(edit), '2');
    assert.equal(clockTimes(await clickAndPrint(page)).length, 2 * 3);
  });
});

// Playwright finds elements by their role and accessible name as a screen
// reader would; the other engines' drivers have no such query.
const byRole = engine === 'chromium' ? false : `${engine}: its driver finds nothing by role`;
describe('what a screen reader calls the controls', { skip: byRole }, () => {
  let page;
  before(async () => {
    page = await desktopPage(session);
  });
  after(() => page.context().close());

  // The component whose element holds the one match of `role` and `name`.
  async function componentNamed(role, name) {
    const found = page.getByRole(role, { name, exact: true });
    assert.equal(await found.count(), 1, `${role} "${name}"`);
    return found.evaluate((element) => element.closest('[id]').id);
  }

  test('each count by the label beside it', async () => {
    assert.equal(await componentNamed('textbox', 'たて問題数'), 'SpinEdit1');
    assert.equal(await componentNamed('textbox', 'よこ問題数'), 'SpinEdit2');
  });

  test('the radio group by what it chooses, each radio by its caption', async () => {
    assert.equal(await componentNamed('radiogroup', '時こくの細かさ'), 'RadioGroup1');
    const group = page.getByRole('radiogroup', { name: '時こくの細かさ' });
    for (const caption of ['何時', '何時半', '何時･何時半', '１０分単位', '５分単位', '１分単位']) {
      assert.equal(await group.getByRole('radio', { name: caption, exact: true }).count(), 1,
                   caption);
    }
  });
});
