// The largest sheet the window takes, 100 x 100 clocks, prints once, and the
// page holding it stays small.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { clickAndPrint, clockTimes, desktopPage, nativeOps, prints, setCounts, settle,
         useBrowser } from './support.mjs';

const digest = (text) => createHash('sha256').update(text).digest('hex');

const session = useBrowser({ before, after });

test('a 100 x 100 sheet prints once', { timeout: 90000 }, async () => {
  const page = await desktopPage(session, '?seed=100');
  try {
    await setCounts(page, 100, 100);
    const list = await clickAndPrint(page, 60000);
    await settle(page);
    assert.equal(await prints(page), 1);
    assert.equal(clockTimes(list).length, 10000);
    // Some 50 MB: compared by digest, so that a failure does not print it.
    const expected = nativeOps(['--seed', '100', '--page', '4760x6814', '--rows', '100',
                                '--cols', '100', '--mode', '5']);
    assert.equal(list.length, expected.length);
    assert.equal(digest(list), digest(expected));
    assert.equal(await page.locator('#quorrin-sheet .quorrin-page').count(), 1);
    // Its clocks are a few thousand paths, not seven elements each, so that
    // a small Chromebook can hold the page (70,009 elements and 140,220
    // nodes were some 440 MB of renderer).
    const nodes = await page.evaluate(() => {
      const walker = document.createTreeWalker(document, NodeFilter.SHOW_ALL);
      let count = 1;
      while (walker.nextNode()) ++count;
      return count;
    });
    assert.ok(nodes <= 15000, `${nodes} nodes in the page`);
    assert.equal(await page.evaluate(() => document.querySelector('dialog[open]')), null);
  } finally {
    await page.context().close();
  }
});
