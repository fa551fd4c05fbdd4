// The panel's class section: one click prints a sheet for every child and
// then every key, as the sheet tool's --class does; a key's code in 再印刷
// prints that sheet and its key again; the names never leave the device
// and are kept on it only when asked.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { clickAndPrint, desktopPage, nativeOps, openPage, printToPdf, prints, settle,
         setUpPrinter, skipIn, useBrowser } from './support.mjs';

const session = useBrowser({ before, after });
let dir;
before(() => {
  dir = mkdtempSync(path.join(os.tmpdir(), 'quorrin-class-'));
});
after(() => rmSync(dir, { recursive: true, force: true }));

const names = Array.from({ length: 35 }, (_, i) => `こども${i + 1}`);
names[3] = '山田 花子';
names[7] = '🌸 さくら';
names[9] = 'じゅげむじゅげむごこうのすりきれかいじゃりすいぎょのすいぎょうまつ';

// The display list's pages, each from its begin-doc, with the time records
// that follow a sheet.
const pagesOf = (list) => list.split(/^(?=begin-doc$)/m).filter((page) => page !== '');
const codeOf = (page) => /^text -?\d+ -?\d+ 再印刷 (.+)$/m.exec(page)[1];

test('35 children with keys: one print of 70 pages, the sheet tool\'s class', async (t) => {
  const page = await desktopPage(session, '?seed=26');
  try {
    await page.check('#quorrin-answers');
    await page.fill('#quorrin-class', names.join('\n'));
    await page.check('#quorrin-write-names');
    const clicked = await page.evaluate(() => performance.now());
    const list = await clickAndPrint(page, 60000);
    const asked = await page.evaluate(() => window.__printTimes.at(-1));
    t.diagnostic(`from the click to the print call: ${Math.round(asked - clicked)} ms`);
    await settle(page);
    assert.equal(await prints(page), 1, 'the class is one print');
    const file = path.join(dir, 'class.txt');
    writeFileSync(file, names.join('\n') + '\n');
    assert.equal(list, nativeOps(['--class', file, '--seed', '26', '--answers', '--write-names']));
    const pages = pagesOf(list);
    assert.equal(pages.length, 70);
    assert.ok(pages[3].includes(' 山田 花子\n'), 'the name with a space is not written whole');
    assert.ok(pages[38].includes(' こたえ　山田 花子\n'), 'its key does not name it');
    const pdf = await printToPdf(page, dir, 'class.pdf');
    assert.equal(pdf.pages, 70);
  } finally {
    await page.context().close();
  }
});

test('a class by its number, and 再印刷 of a key\'s code gives its sheet and key again',
     async () => {
  const page = await desktopPage(session, '?seed=7');
  try {
    await page.check('#quorrin-answers');
    await page.check('#quorrin-draw-hands');
    await page.fill('#quorrin-class', '３');  // wide digits, as a Japanese keyboard types
    const pages = pagesOf(await clickAndPrint(page));
    assert.equal(pages.length, 6);
    assert.equal(pages.join(''), nativeOps(['--class-size', '3', '--seed', '7', '--answers',
                                             '--draw-hands']));
    // The panel's other choices are the code's to set now: they are left
    // as they are and change nothing.
    await page.uncheck('#quorrin-draw-hands');
    await page.fill('#quorrin-reprint', codeOf(pages[4]).toLowerCase());
    const again = pagesOf(await clickAndPrint(page));
    assert.deepEqual(again, [pages[1], pages[4]]);
  } finally {
    await page.context().close();
  }
});

test('a mistyped code is refused with a message and prints nothing', async () => {
  const page = await desktopPage(session, '?seed=8');
  try {
    await page.check('#quorrin-answers');
    await page.fill('#quorrin-class', '1');
    const code = codeOf(pagesOf(await clickAndPrint(page))[1]);
    const wrong = code.slice(0, 2) + code[3] + code[2] + code.slice(4);  // two swapped
    await page.fill('#quorrin-reprint', wrong === code ? `${code}X` : wrong);
    const before = await prints(page);
    await page.click('#Button1');
    await page.waitForSelector('#quorrin-error-box[open]');
    assert.match(await page.textContent('#quorrin-error-text'), /再印刷のコードがちがいます/);
    await settle(page);
    assert.equal(await prints(page), before);
  } finally {
    await page.context().close();
  }
});

test('a code prints only on its own paper, and says which to choose', async () => {
  const page = await desktopPage(session, '?seed=9');
  try {
    await page.check('#quorrin-answers');
    await page.fill('#quorrin-class', '2');
    const pages = pagesOf(await clickAndPrint(page));
    await page.fill('#quorrin-reprint', codeOf(pages[3]));
    await setUpPrinter(page, { paper: 'B5 (JIS)', orientation: 'landscape' });
    const before = await prints(page);
    await page.click('#Button1');
    await page.waitForSelector('#quorrin-error-box[open]');
    assert.match(await page.textContent('#quorrin-error-text'), /A4 縦/);
    await page.click('#quorrin-error-box button');
    await settle(page);
    assert.equal(await prints(page), before);
    await setUpPrinter(page, { paper: 'A4', orientation: 'portrait' });
    assert.deepEqual(pagesOf(await clickAndPrint(page)), [pages[1], pages[3]]);
  } finally {
    await page.context().close();
  }
});

test('the names are kept only on この端末に保存 and forgotten on 名前をけす', async () => {
  const context = await session.browser.newContext({ viewport: { width: 1100, height: 800 } });
  try {
    // Each visit a page of its own beside the last, as a second tab.
    const first = await openPage(context, session.server.url);
    const stored = (page) => page.evaluate(() => JSON.stringify(localStorage));
    await first.fill('#quorrin-class', 'あおい\nたろう');
    assert.ok(!(await stored(first)).includes('あおい'), 'kept without being asked');
    await first.check('#quorrin-class-keep');
    assert.ok((await stored(first)).includes('あおい'));
    const second = await openPage(context, session.server.url);
    assert.equal(await second.inputValue('#quorrin-class'), 'あおい\nたろう');
    assert.equal(await second.isChecked('#quorrin-class-keep'), true);
    await second.click('#quorrin-class-forget');
    assert.equal(await second.inputValue('#quorrin-class'), '');
    assert.ok(!(await stored(second)).includes('あおい'), 'still kept after 名前をけす');
    const third = await openPage(context, session.server.url);
    assert.equal(await third.inputValue('#quorrin-class'), '');
  } finally {
    await context.close();
  }
});

test('the page sends nothing with the names', { skip: skipIn('requests', 'no requests reported') },
     async () => {
  const context = await session.browser.newContext({ viewport: { width: 1100, height: 800 } });
  const requests = [];
  context.on('request', (request) => {
    // A name could only leave in a URL or in the body of a request that
    // has one; every request must be a GET.
    requests.push({ url: request.url(), method: request.method() });
  });
  try {
    const page = await openPage(context, session.server.url);
    const loaded = requests.length;
    const secret = ['ひみつのなまえ', 'Zephyrine Quaxley'];
    await page.fill('#quorrin-class', secret.join('\n'));
    await page.check('#quorrin-write-names');
    await page.check('#quorrin-answers');
    await page.check('#quorrin-class-keep');
    await clickAndPrint(page);
    await printToPdf(page, dir, 'secret.pdf');
    await page.reload();
    await page.evaluate(() => window.quorrin.ready);
    for (const request of requests) {
      for (const name of secret) {
        for (const form of [name, encodeURIComponent(name), encodeURIComponent(name).replace(/%20/g, '+')]) {
          assert.ok(!request.url.includes(form), `${request.url} carries a name`);
        }
      }
    }
    assert.deepEqual(requests.filter((r) => r.method !== 'GET'), []);
    // Between the load and the reload the page asked for nothing at all.
    const reloadAt = requests.findIndex((r, i) => i >= loaded && new URL(r.url).pathname === '/');
    assert.deepEqual(requests.slice(loaded, reloadAt === -1 ? undefined : reloadAt).map((r) => r.url), []);
  } finally {
    await context.close();
  }
});
