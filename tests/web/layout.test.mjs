// The page around the window on an iPad, both ways up, and on a desktop:
// the window whole on the screen at its own scale, the teacher's panel in
// sight from the start, and each sheet in sight once 作成 has made it, with
// the focus still on the window.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { openPage, root, skipIn, useBrowser } from './support.mjs';

const session = useBrowser({ before, after });
const updateDocs = process.env.QUORRIN_UPDATE_DOCS === '1';

const iPadAgent = 'Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X) AppleWebKit/605.1.15 ' +
                  '(KHTML, like Gecko) Version/17.0 Mobile/15E148 Safari/604.1';
const tablet = (width, height) => ({
  viewport: { width, height }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  userAgent: iPadAgent,
});
const noTouch = skipIn('touch', 'an iPad needs a touch screen, which only Chromium emulates here');

// `scale`: the window's own growth on a touch screen, to the viewport less
// 16 pixels, in tenths, at most 2.5; a mouse keeps the design's size.
// `windowStays`: the window is still whole in sight with the sheet, where
// there is room beside it for the sheet.
const devices = [
  { name: 'an iPad in landscape, 1024 x 768', context: tablet(1024, 768), scale: 2,
    windowStays: true, picture: 'docs/web-ipad.png', skip: noTouch },
  { name: 'an iPad in portrait, 768 x 1024', context: tablet(768, 1024), scale: 2.2,
    windowStays: false, picture: 'docs/web-ipad-portrait.png', skip: noTouch },
  { name: 'a desktop, 1100 x 800', context: { viewport: { width: 1100, height: 800 } }, scale: 1,
    windowStays: true, skip: false },
];

// Boxes in the viewport's CSS pixels.
const boxes = (page) => page.evaluate(() => {
  const box = (selector) => {
    const found = document.querySelector(selector);
    if (!found) return null;
    const { left, top, right, bottom, width, height } = found.getBoundingClientRect();
    return { left, top, right, bottom, width, height };
  };
  return {
    viewport: { width: window.innerWidth, height: window.innerHeight },
    scrollWidth: document.scrollingElement.scrollWidth,
    window: box('.quorrin-window'),
    client: box('#Form1'),
    heading: box('#quorrin-teachers-title'),
    sheet: box('#quorrin-sheet .quorrin-page'),
    focus: document.activeElement.id,
  };
});

const inside = (box, viewport) => box.left >= 0 && box.top >= 0 &&
  box.right <= viewport.width && box.bottom <= viewport.height;

for (const device of devices) {
  test(`${device.name}: the window and the panel in sight, and the sheet after 作成`,
       { skip: device.skip }, async () => {
    const context = await session.browser.newContext(device.context);
    try {
      const page = await openPage(context, session.server.url);
      const load = await boxes(page);
      const { viewport } = load;
      assert.ok(inside(load.window, viewport), `the window at ${JSON.stringify(load.window)}`);
      assert.ok(inside(load.heading, viewport), `the panel's heading at ${JSON.stringify(load.heading)}`);
      assert.ok(load.scrollWidth <= viewport.width, `the page is ${load.scrollWidth} wide`);
      // The window is as the design and its growth make it, whatever the page does.
      assert.ok(Math.abs(load.client.width - 337 * device.scale) < 0.5, `width ${load.client.width}`);
      assert.ok(Math.abs(load.client.height - 338 * device.scale) < 0.5, `height ${load.client.height}`);

      const before = await page.evaluate(() => window.__prints);
      if (device.context.hasTouch) await page.tap('#Button1');
      else await page.click('#Button1');
      await page.waitForFunction((count) => window.__prints > count, before, { timeout: 20000 });
      const made = await boxes(page);
      assert.ok(made.sheet, 'no sheet in the preview');
      assert.ok(made.sheet.top >= 0 && made.sheet.top < viewport.height,
                `the sheet's top at ${made.sheet.top} of ${viewport.height}`);
      assert.equal(made.focus, 'Button1');
      if (device.windowStays) {
        assert.ok(inside(made.window, viewport), `the window at ${JSON.stringify(made.window)}`);
      }
      // The keyboard still works the window: Enter on 作成 makes the next sheet.
      await page.keyboard.press('Enter');
      await page.waitForFunction((count) => window.__prints > count + 1, before, { timeout: 20000 });

      if (updateDocs && device.picture) {
        await page.screenshot({ path: path.join(root, device.picture), scale: 'css' });
      }
    } finally {
      await context.close();
    }
  });
}
