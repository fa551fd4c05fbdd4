// The window as a user meets it: its size, captions, colours and places,
// where the focus starts and goes, the counts' editing, and its growth on a
// touch screen.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { desktopPage, openPage, root, skipIn, useBrowser } from './support.mjs';

const session = useBrowser({ before, after });
const updateDocs = process.env.QUORRIN_UPDATE_DOCS === '1';

// The element's box in CSS pixels relative to #Form1's, at the window's scale.
function boxIn(page, selector) {
  return page.evaluate((inner) => {
    const form = document.getElementById('Form1').getBoundingClientRect();
    const box = document.querySelector(inner).getBoundingClientRect();
    return { left: box.left - form.left, top: box.top - form.top,
             width: box.width, height: box.height };
  }, selector);
}

const value = (page, which) => page.inputValue(`#${which} input`);
const focusedId = (page) => page.evaluate(() => {
  const active = document.activeElement;
  return active.id || `${active.closest('[id]').id} ${active.tagName.toLowerCase()}` +
                      (active.type === 'radio' ? ` ${active.value}` : '');
});

describe('the window with a mouse', () => {
  let page;
  before(async () => {
    page = await desktopPage(session);
  });

  test('the client box is 337 x 338 CSS pixels at scale 1', async () => {
    const box = await boxIn(page, '#Form1');
    assert.deepEqual({ width: box.width, height: box.height }, { width: 337, height: 338 });
    assert.equal(await page.evaluate(
      () => getComputedStyle(document.querySelector('.quorrin-window')).zoom), '1');
  });

  test('captions and colours', async () => {
    const seen = await page.evaluate(() => {
      const text = (id) => document.getElementById(id).textContent;
      const colour = (id, property = 'color') =>
        getComputedStyle(document.getElementById(id))[property];
      return {
        button1: text('Button1'), button2: text('Button2'),
        label1: text('Label1'), label2: text('Label2'),
        form: colour('Form1', 'backgroundColor'),
        label1Colour: colour('Label1'), label2Colour: colour('Label2'),
        label3Colour: colour('Label3'),
      };
    });
    assert.deepEqual(seen, {
      button1: '作成', button2: 'プリンタ設定', label1: 'たて問題数', label2: 'よこ問題数',
      form: 'rgb(0, 128, 0)', label1Colour: 'rgb(255, 255, 255)',
      label2Colour: 'rgb(255, 255, 255)', label3Colour: 'rgb(255, 255, 0)',
    });
  });

  test('controls sit where the design puts them', async () => {
    const places = [
      ['#Button1', { left: 176, top: 112, width: 137, height: 41 }],
      ['#Button2', { left: 240, top: 80, width: 73, height: 25 }],
      ['#SpinEdit1', { left: 272, top: 16, width: 41, height: 26 }],
      ['#SpinEdit2', { left: 272, top: 48, width: 41, height: 26 }],
      ['#RadioGroup1', { left: 8, top: 8, width: 137, height: 217 }],
    ];
    for (const [selector, expected] of places) {
      assert.deepEqual(await boxIn(page, selector), expected, selector);
    }
  });

  test('the pictures the sheet uses stay hidden', async () => {
    const shown = await page.evaluate(() => Array.from({ length: 13 }, (_, i) => i + 1)
      .filter((n) => document.getElementById(`Image${n}`).getClientRects().length > 0));
    assert.deepEqual(shown, []);
  });

  test('the sixth mode is chosen at the start', async () => {
    const checked = await page.evaluate(() => Array.from(
      document.querySelectorAll('#RadioGroup1 input[type=radio]'), (radio) => radio.checked));
    assert.deepEqual(checked, [false, false, false, false, false, true]);
  });

  test('the focus starts on 作成 and Tab follows the design order', async () => {
    // Before any key: the window's first focus is the design's.
    assert.equal(await focusedId(page), 'Button1');
    const order = [];
    for (let i = 0; i < 4; ++i) {
      await page.keyboard.press('Tab');
      order.push(await focusedId(page));
    }
    assert.deepEqual(order, ['SpinEdit1 input', 'SpinEdit2 input', 'Button2',
                             'RadioGroup1 input 5']);
  });

  test('the counts take digits and signs, and refuse letters', async () => {
    const edit = '#SpinEdit1 input';
    await page.fill(edit, '12');
    await page.focus(edit);
    await page.keyboard.press('End');
    await page.keyboard.type('a');
    assert.equal(await value(page, 'SpinEdit1'), '12');
    await page.fill(edit, '');
    await page.keyboard.type('-7');
    assert.equal(await value(page, 'SpinEdit1'), '-7');
  });

  test('arrow keys step the count, wrapping round the 32-bit range', async () => {
    const edit = '#SpinEdit2 input';
    const cases = [
      ['3', 'ArrowUp', '4'],
      ['3', 'ArrowDown', '2'],
      ['-7', 'ArrowUp', '-6'],
      ['2147483647', 'ArrowUp', '-2147483648'],
      ['-2147483648', 'ArrowDown', '2147483647'],
    ];
    for (const [start, key, expected] of cases) {
      await page.fill(edit, start);
      await page.press(edit, key);
      assert.equal(await value(page, 'SpinEdit2'), expected, `${start} ${key}`);
    }
  });

  test('a click on the up half steps once, on release, and focuses the edit', async () => {
    await page.fill('#SpinEdit1 input', '4');
    await page.focus('#Button1');
    const half = await page.locator('#SpinEdit1 .quorrin-spin-up').boundingBox();
    await page.mouse.move(half.x + half.width / 2, half.y + half.height / 2);
    await page.mouse.down();
    assert.equal(await value(page, 'SpinEdit1'), '4', 'no step on the press');
    assert.equal(await focusedId(page), 'SpinEdit1 input');
    await page.mouse.up();
    assert.equal(await value(page, 'SpinEdit1'), '5');
    // No repeat was left running behind the release.
    await page.waitForTimeout(700);
    assert.equal(await value(page, 'SpinEdit1'), '5');
  });

  test('the down half steps down', async () => {
    await page.fill('#SpinEdit2 input', '3');
    await page.click('#SpinEdit2 .quorrin-spin-down');
    assert.equal(await value(page, 'SpinEdit2'), '2');
  });

  test('Enter clicks the focused button, and Esc does nothing', async () => {
    const fresh = await desktopPage(session, '?seed=3');
    try {
      await fresh.keyboard.press('Escape');
      assert.equal(await focusedId(fresh), 'Button1');
      assert.equal(await fresh.evaluate(() => document.querySelectorAll('dialog[open]').length), 0);
      await fresh.keyboard.press('Enter');
      await fresh.waitForFunction(() => window.__prints === 1, null, { timeout: 20000 });
      // Enter on プリンタ設定 opens its dialog, not a sheet.
      await fresh.focus('#Button2');
      await fresh.keyboard.press('Enter');
      await fresh.waitForSelector('dialog#PrinterSetupDialog1[open]');
      await fresh.keyboard.press('Escape');
      await fresh.waitForSelector('dialog#PrinterSetupDialog1', { state: 'detached' });
      assert.equal(await fresh.evaluate(() => window.__prints), 1);
    } finally {
      await fresh.context().close();
    }
  });

  test('the window picture for the documentation', { skip: !updateDocs }, async () => {
    const fresh = await desktopPage(session);
    await fresh.locator('.quorrin-window').screenshot({ path: path.join(root, 'docs/window-web.png') });
    await fresh.context().close();
  });
});

// Only Chromium's driver emulates a touch screen; Firefox's and WebKit's
// pages keep a fine pointer whatever the viewport.
const touch = skipIn('touch', 'its driver emulates no touch screen');
describe('the window on a tablet', { skip: touch }, () => {
  let page;
  before(async () => {
    const context = await session.browser.newContext({
      viewport: { width: 1024, height: 768 }, hasTouch: true, isMobile: true,
    });
    page = await openPage(context, session.server.url);
  });

  test('a coarse pointer scales the window past 1.5', async () => {
    const seen = await page.evaluate(() => ({
      coarse: matchMedia('(pointer: coarse)').matches,
      zoom: Number(getComputedStyle(document.querySelector('.quorrin-window')).zoom),
    }));
    assert.equal(seen.coarse, true, 'the emulated tablet has no coarse pointer');
    assert.ok(seen.zoom > 1.5, `zoom ${seen.zoom}`);
  });

  test('each spin half is at least 16 x 24 on screen', async () => {
    const halves = await page.evaluate(() => Array.from(
      document.querySelectorAll('.quorrin-spin-up, .quorrin-spin-down'), (half) => {
        const box = half.getBoundingClientRect();
        return { width: box.width, height: box.height };
      }));
    assert.equal(halves.length, 4);
    for (const half of halves) {
      assert.ok(half.width >= 16 && half.height >= 24, JSON.stringify(half));
    }
  });

  test('a tap on the up half steps once', async () => {
    await page.fill('#SpinEdit1 input', '4');
    await page.tap('#SpinEdit1 .quorrin-spin-up');
    assert.equal(await page.inputValue('#SpinEdit1 input'), '5');
  });

  // The viewport alone: a capture beyond it resizes the page with the
  // emulated pointer fine, and the window falls back to scale 1.
  test('the page picture at tablet size', { skip: !updateDocs }, async () => {
    mkdirSync(path.join(root, 'docs'), { recursive: true });
    await page.fill('#SpinEdit1 input', '4');
    await page.screenshot({ path: path.join(root, 'docs/web-ipad.png') });
    const zoom = await page.evaluate(() => document.querySelector('.quorrin-window').style.zoom);
    assert.ok(Number(zoom) > 1.5, `the picture shows the window at scale ${zoom}`);
  });
});
