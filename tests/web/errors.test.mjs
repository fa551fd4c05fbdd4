// What goes wrong shows in the error box and prints nothing, and the window
// works again once the box is closed; a cancelled setup changes nothing.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { clickAndPrint, desktopPage, printToPdf, prints, setCounts, setUpPrinter, settle,
         useBrowser } from './support.mjs';

const session = useBrowser({ before, after });
let dir;
before(() => {
  dir = mkdtempSync(path.join(os.tmpdir(), 'quorrin-errors-'));
});
after(() => rmSync(dir, { recursive: true, force: true }));

const cases = [
  { rows: '0', cols: '3', message: 'ゼロによる除算.' },
  { rows: '4', cols: '0', message: 'ゼロによる除算.' },
  { rows: '', cols: '3', message: 'ゼロによる除算.' },
  { rows: '101', cols: '100', message: '問題数が多すぎます.' },
];

for (const { rows, cols, message } of cases) {
  test(`rows "${rows}" and cols "${cols}" give "${message}" and no print`, async () => {
    const page = await desktopPage(session);
    try {
      await setCounts(page, rows, cols);
      await page.click('#Button1');
      await page.waitForSelector('dialog#quorrin-error-box[open]');
      assert.equal(await page.textContent('#quorrin-error-text'), message);
      // The button has the focus, so Enter or Space closes the box.
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'OK');
      await settle(page);
      assert.equal(await prints(page), 0);
      assert.equal(await page.locator('#quorrin-sheet .quorrin-page').count(), 0);

      await page.click('#quorrin-error-box button');
      await page.waitForSelector('dialog#quorrin-error-box', { state: 'hidden' });
      await setCounts(page, 2, 2);
      await clickAndPrint(page);
      assert.equal(await prints(page), 1);
    } finally {
      await page.context().close();
    }
  });
}

test('Cancel in the setup dialog keeps the paper', async () => {
  const page = await desktopPage(session);
  try {
    await setUpPrinter(page, { paper: 'B5 (JIS)', orientation: 'landscape', button: 'cancel' });
    await clickAndPrint(page);
    const sheet = await page.evaluate(() => ({ ...document.getElementById('quorrin-sheet').dataset }));
    assert.deepEqual(sheet, { paper: 'a4', orientation: 'portrait', pages: '1' });
    const pdf = await printToPdf(page, dir);
    assert.ok(Math.abs(pdf.width - 595.28) <= 1 && Math.abs(pdf.height - 841.89) <= 1,
              `${pdf.width} x ${pdf.height} pt`);
    // The dialog opens again on the paper still chosen.
    await page.click('#Button2');
    await page.waitForSelector('dialog#PrinterSetupDialog1[open]');
    assert.equal(await page.inputValue('#PrinterSetupDialog1 select[name=paper]'), 'A4');
    assert.equal(await page.isChecked(
      '#PrinterSetupDialog1 input[name=orientation][value=portrait]'), true);
  } finally {
    await page.context().close();
  }
});

test('OK in the setup dialog keeps the choice for the next opening', async () => {
  const page = await desktopPage(session);
  try {
    await setUpPrinter(page, { paper: 'B5 (JIS)', orientation: 'landscape' });
    await page.click('#Button2');
    await page.waitForSelector('dialog#PrinterSetupDialog1[open]');
    assert.equal(await page.inputValue('#PrinterSetupDialog1 select[name=paper]'), 'B5 (JIS)');
    assert.equal(await page.isChecked(
      '#PrinterSetupDialog1 input[name=orientation][value=landscape]'), true);
    // Esc closes it as Cancel does.
    await page.keyboard.press('Escape');
    await page.waitForSelector('dialog#PrinterSetupDialog1', { state: 'detached' });
    await clickAndPrint(page);
    const sheet = await page.evaluate(() => ({ ...document.getElementById('quorrin-sheet').dataset }));
    assert.deepEqual(sheet, { paper: 'b5', orientation: 'landscape', pages: '1' });
  } finally {
    await page.context().close();
  }
});

// The handler that opened the dialog waits for it, as on the desktop: no
// busy pointer over the dialog meanwhile, and once OK has closed it the
// handler ends, so that the next sheet prints at once on the new paper.
test('the setup dialog holds its handler until OK, without the busy pointer', async () => {
  const page = await desktopPage(session);
  try {
    await page.click('#Button2');
    await page.waitForSelector('dialog#PrinterSetupDialog1[open]');
    const busy = () => document.documentElement.classList.contains('quorrin-busy');
    assert.equal(await page.evaluate(busy), false);
    await page.selectOption('#PrinterSetupDialog1 select[name=paper]', 'B4 (JIS)');
    await page.click('#PrinterSetupDialog1-ok');
    await page.waitForSelector('dialog#PrinterSetupDialog1', { state: 'detached' });
    await clickAndPrint(page);
    const sheet = await page.evaluate(() => ({ ...document.getElementById('quorrin-sheet').dataset }));
    assert.deepEqual(sheet, { paper: 'b4', orientation: 'portrait', pages: '1' });
    assert.equal(await page.evaluate(busy), false);
  } finally {
    await page.context().close();
  }
});
