// The page keeps working with the server gone: once its worker controls it,
// a reload comes from the offline copy and a click still prints once.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { clickAndPrint, desktopPage, prints, settle, useBrowser } from './support.mjs';

const session = useBrowser({ before, after });

test('the page loads and prints with the server stopped', async () => {
  const page = await desktopPage(session, '?seed=9');
  try {
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    // The first visit's worker takes the page over when it activates; a
    // reload makes sure of it.
    if (!(await page.evaluate(() => navigator.serviceWorker.controller !== null))) {
      await page.reload();
      await page.evaluate(() => window.quorrin.ready);
    }
    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
    const online = await clickAndPrint(page);

    await session.server.stop();
    // Nothing answers on the port now.
    await assert.rejects(fetch(session.server.url));
    await page.reload();
    await page.evaluate(() => window.quorrin.ready);
    await page.waitForSelector('#Form1');
    assert.equal(await page.isVisible('.quorrin-window'), true);
    assert.equal(await page.textContent('#Button1'), '作成');
    assert.equal(await prints(page), 0);
    // The same seed gives the same sheet from the offline copy.
    assert.equal(await clickAndPrint(page), online);
    await settle(page);
    assert.equal(await prints(page), 1);
  } finally {
    await page.context().close();
  }
});
