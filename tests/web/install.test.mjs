// What makes the page installable and keeps it: the manifest with the icons
// ChromeOS asks for, the iPad's hint, the request to keep the storage, and
// the version the page shows.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { openPage, skipIn, useBrowser } from './support.mjs';

const session = useBrowser({ before, after });

// Counts the page's request to keep its storage, before the page runs.
async function pageAs(userAgent) {
  const context = await session.browser.newContext({ viewport: { width: 1024, height: 768 },
                                                     ...(userAgent ? { userAgent } : {}) });
  await context.addInitScript(() => {
    window.__persistAsked = 0;
    if (navigator.storage) {
      navigator.storage.persist = () => {
        window.__persistAsked += 1;
        return Promise.resolve(true);
      };
    }
  });
  return openPage(context, session.server.url);
}

test('the manifest names the page and its 192 and 512 pixel icons, which are served', async () => {
  const page = await pageAs();
  try {
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      const response = await fetch(link.href);
      return response.json();
    });
    assert.equal(manifest.lang, 'ja');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.start_url, './');
    const sizes = manifest.icons.map((icon) => icon.sizes);
    assert.ok(sizes.includes('192x192') && sizes.includes('512x512'), sizes.join(' '));
    for (const icon of manifest.icons) {
      const [width, height] = icon.sizes.split('x').map(Number);
      const drawn = await page.evaluate(async (src) => {
        const picture = new Image();
        picture.src = src;
        await picture.decode();
        return [picture.naturalWidth, picture.naturalHeight];
      }, icon.src);
      assert.deepEqual(drawn, [width, height], icon.src);
    }
  } finally {
    await page.context().close();
  }
});

// The page asks at its start, before WebKit's driver can run a script in it,
// and that driver cannot change the user agent either.
const noInitScript = skipIn('initScript', 'its WebDriver runs no script before the page\'s own');
test('an iPad shows the home-screen hint; every device asks to keep the storage',
     { skip: noInitScript }, async () => {
  const cases = [
    { name: 'iPad', userAgent: 'Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X) AppleWebKit/605.1.15 ' +
                               '(KHTML, like Gecko) Version/17.0 Mobile/15E148 Safari/604.1',
      hint: true },
    { name: 'Chromebook', userAgent: 'Mozilla/5.0 (X11; CrOS x86_64 15633.69.0) AppleWebKit/537.36 ' +
                                     '(KHTML, like Gecko) Chrome/119.0.0.0 Safari/537.36',
      hint: false },
  ];
  for (const device of cases) {
    const page = await pageAs(device.userAgent);
    try {
      const seen = await page.evaluate(() => {
        const hint = document.getElementById('quorrin-ipad-hint');
        return { hint: !hint.hidden, text: hint.textContent, persist: window.__persistAsked };
      });
      assert.equal(seen.hint, device.hint, device.name);
      assert.match(seen.text, /共有 → ホーム画面に追加/);
      assert.equal(seen.persist, 1, device.name);
    } finally {
      await page.context().close();
    }
  }
});

test('the page shows its version, the one its offline copy is kept under', async () => {
  const page = await pageAs();
  try {
    const seen = await page.evaluate(async () => ({
      shown: document.getElementById('quorrin-version').textContent,
      worker: await (await fetch('sw.js')).text(),
    }));
    assert.match(seen.shown, /^\d+\.\d+\.\d+\.\d+\+[0-9a-f]{12}$/);
    assert.ok(seen.worker.includes(`'quorrin-${seen.shown}'`), 'the cache is not named by the version');
  } finally {
    await page.context().close();
  }
});
