// Nothing leaves the origin: the page and its worker ask only the server
// they came from, over a load and a print.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { clickAndPrint, openPage, skipIn, useBrowser } from './support.mjs';

const session = useBrowser({ before, after });

// Firefox's driver reports the page's requests but not its service worker's;
// WebKit's reports none.
const unreported = skipIn('requests', 'its WebDriver reports no requests');
test('every request of a load and a print goes to the page\'s own server', { skip: unreported },
     async () => {
  const context = await session.browser.newContext({ viewport: { width: 1100, height: 800 } });
  const requests = [];
  // The context sees the worker's requests as well as the page's.
  context.on('request', (request) => requests.push(request.url()));
  try {
    const page = await openPage(context, session.server.url);
    await page.check('#quorrin-answers');
    await clickAndPrint(page);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    await page.evaluate(() => document.fonts.ready.then(() => undefined));
    const origin = new URL(session.server.url).origin + '/';
    const elsewhere = requests.filter((url) => !url.startsWith(origin));
    assert.deepEqual(elsewhere, []);
    // The load itself was seen: the page, its script, the program and the font.
    for (const file of ['', 'main.js', 'quorrin.js', 'quorrin.wasm', 'quorrin.css',
                        'ipag-times.woff2']) {
      assert.ok(requests.includes(origin + file), `${origin + file} was never asked for`);
    }
  } finally {
    await context.close();
  }
});
