// A new version of the site reaching pages of the old one, from a host that
// lets browsers keep every file ten minutes (GitHub Pages sends
// max-age=600): the new offline copy holds the new files only, a returning
// visitor runs them by the second visit, and an open tab shows a notice
// whose button reloads into them, never reloading by itself.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { appendFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync,
         statSync, utimesSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { clickAndPrint, launch, openPage, root, sitePath, skipUnless } from './support.mjs';

const sha256 = (data) => createHash('sha256').update(data).digest('hex');

// A wasm custom section named "build" holding `text`: the module loads as
// before, with other bytes.
function customSection(text) {
  const name = Buffer.from('build');
  const payload = Buffer.concat([Buffer.from([name.length]), name, Buffer.from(text)]);
  return Buffer.concat([Buffer.from([0, payload.length]), payload]);
}

// A build of the site marked `build`: every file that a page runs, except the
// pictures and the font, has other bytes, and make_site.py gives it its own
// version and cache name, as a new release does.
function makeBuild(folder, build) {
  cpSync(sitePath(), folder, { recursive: true });
  appendFileSync(path.join(folder, 'index.html'), `<!-- build ${build} -->\n`);
  for (const file of ['quorrin.css', 'main.js', 'quorrin.js']) {
    appendFileSync(path.join(folder, file), `/* build ${build} */\n`);
  }
  appendFileSync(path.join(folder, 'quorrin.wasm'), customSection(build));
  appendFileSync(path.join(folder, 'manifest.webmanifest'), ' '.repeat(build.length));
  const shipped = readFileSync(path.join(sitePath(), 'version.js'), 'utf8');
  const projectVersion = /"([^"+]+)\+/.exec(shipped)[1];
  execFileSync('/usr/bin/python3', [path.join(root, 'web/make_site.py'), folder, projectVersion,
                                    path.join(root, 'web/sw.js.in')]);
  const version = /"([^"]+)"/.exec(readFileSync(path.join(folder, 'version.js'), 'utf8'))[1];
  const files = new Map(readdirSync(folder).map((name) => [name,
    sha256(readFileSync(path.join(folder, name)))]));
  files.set('', files.get('index.html'));
  return { folder, version, files };
}

// The host: `top` served with max-age=600, the site in its folder site/, as
// a project's pages are; the host's root is outside the worker's scope.
function host(top) {
  return new Promise((resolve, reject) => {
    const server = spawn('/usr/bin/python3', [path.join(root, 'scripts/serve_site.py'),
                                              '--max-age', '600', top, '0'],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    const stopOnExit = () => server.kill();
    process.on('exit', stopOnExit);
    server.on('error', reject);
    let output = '';
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const found = /serving (http:\/\/127\.0\.0\.1:\d+\/)/.exec(output);
      if (found) {
        resolve({ url: found[1], site: `${found[1]}site/`, stop: () => {
          process.off('exit', stopOnExit);
          server.kill();
        } });
      }
    });
  });
}

// Puts `build` on the host over what is there. The new files keep the old
// files' modification times, as a rewrite within the same second gives:
// only their bytes tell them apart.
function deploy(live, build) {
  const times = new Map();
  for (const name of readdirSync(live)) times.set(name, statSync(path.join(live, name)).mtime);
  cpSync(build.folder, live, { recursive: true });
  for (const [name, time] of times) utimesSync(path.join(live, name), time, time);
}

// Records what each file of the site that the context's pages run holds,
// from the network or the worker; null where the engine's driver gives no
// answers' bodies (Chromium's DevTools do).
function recordFilesRun(t, context, site) {
  if (skipUnless(t, 'cdp', 'the bodies of the answers a page is given are read through ' +
                           'Chromium\'s DevTools')) {
    return null;
  }
  const seen = new Map();
  context.on('response', async (response) => {
    const url = response.url().split('?')[0];
    if (!url.startsWith(site) || response.status() !== 200) return;
    const name = url.slice(site.length);
    try {
      seen.set(name, sha256(await response.body()));
    } catch {
      seen.set(name, 'no body');
    }
  });
  return seen;
}

// Every entry of every cache the site's worker keeps, by name and hash.
const cacheContents = (page) => page.evaluate(async () => {
  const contents = {};
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    contents[name] = {};
    for (const request of await cache.keys()) {
      const bytes = await (await cache.match(request)).arrayBuffer();
      const digest = await crypto.subtle.digest('SHA-256', bytes);
      const file = new URL(request.url).pathname.replace(/^\/site\//, '');
      contents[name][file] = Array.from(new Uint8Array(digest),
                                        (b) => b.toString(16).padStart(2, '0')).join('');
    }
  }
  return contents;
});

// Asks the page, across a navigation under way, until `fn` gives `wanted`.
async function until(page, fn, wanted, what, timeout = 20000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    let got;
    try {
      got = await page.evaluate(fn);
    } catch {
      // The old document is gone and the new one not yet there.
    }
    if (got === wanted) return;
    if (Date.now() > deadline) throw new Error(`waited ${timeout} ms for ${what}: ${got}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// The page runs `build` whole: its version, one cache holding `build`'s
// files, and, where the answers can be read, every file it ran (a sheet
// made too, so that the font is asked for).
async function assertRuns(page, seen, build) {
  assert.equal(await page.evaluate(() => window.quorrin.version), build.version);
  const cached = await cacheContents(page);
  assert.deepEqual(Object.keys(cached), [`quorrin-${build.version}`]);
  const files = cached[`quorrin-${build.version}`];
  // The whole site but the worker itself, "./" for the page.
  assert.deepEqual(Object.keys(files).sort(),
                   [...build.files.keys()].filter((file) => file !== 'sw.js').sort());
  for (const [file, hash] of Object.entries(files)) {
    assert.equal(hash, build.files.get(file), `the offline copy holds another version's ${file}`);
  }
  assert.equal(await page.isVisible('#quorrin-update'), false);
  if (!seen) return;
  await clickAndPrint(page);
  await page.waitForTimeout(300);
  for (const file of ['', 'quorrin.css', 'main.js', 'version.js', 'quorrin.js', 'quorrin.wasm']) {
    assert.ok(seen.has(file), `the page did not run "${file}": ${[...seen.keys()].join(' ')}`);
  }
  for (const [file, hash] of seen) {
    assert.equal(hash, build.files.get(file), `the page ran another version's ${file || './'}`);
  }
}

// The first visit's worker controls the page once it activates.
async function controlled(page) {
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  if (!(await page.evaluate(() => navigator.serviceWorker.controller !== null))) {
    await page.reload();
    await page.evaluate(() => window.quorrin.ready);
  }
  assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
}

// The server tells a file by its bytes: a file rewritten within the same
// second as the last has the same modification time, and a browser asking
// whether it changed must still get it.
test('the server revalidates by content, not by time', async () => {
  const top = mkdtempSync(path.join(os.tmpdir(), 'quorrin-etag-'));
  const file = path.join(top, 'sw.js');
  const server = await host(top);
  try {
    writeFileSync(file, 'old');
    const first = await fetch(`${server.url}sw.js`);
    assert.equal(await first.text(), 'old');
    assert.equal(first.headers.get('cache-control'), 'max-age=600');
    assert.equal(first.headers.get('last-modified'), null);
    const tag = first.headers.get('etag');
    const time = statSync(file).mtime;
    const ask = (headers) => fetch(`${server.url}sw.js`, { headers });

    const unchanged = await ask({ 'If-None-Match': tag });
    assert.equal(unchanged.status, 304);
    assert.equal(await unchanged.text(), '');

    writeFileSync(file, 'new');
    utimesSync(file, time, time);
    const cases = [
      { name: 'the old tag', headers: { 'If-None-Match': tag } },
      { name: 'a weak old tag', headers: { 'If-None-Match': `W/${tag}` } },
      { name: 'the old time', headers: { 'If-Modified-Since': new Date(time.getTime() + 5000)
                                                               .toUTCString() } },
    ];
    for (const { name, headers } of cases) {
      const rewritten = await ask(headers);
      assert.equal(rewritten.status, 200, name);
      assert.equal(await rewritten.text(), 'new', name);
      assert.notEqual(rewritten.headers.get('etag'), tag, name);
    }
  } finally {
    server.stop();
    rmSync(top, { recursive: true, force: true });
  }
});

describe('a new version', () => {
  let work;
  let browser;
  let builds;
  before(async () => {
    work = mkdtempSync(path.join(os.tmpdir(), 'quorrin-update-'));
    builds = [makeBuild(path.join(work, 'v1'), 'one'), makeBuild(path.join(work, 'v2'), 'two')];
    assert.notEqual(builds[0].version, builds[1].version);
    browser = await launch();
  });
  after(async () => {
    await browser?.close();
    rmSync(work, { recursive: true, force: true });
  });

  // A host of its own, with version 1 on it, and a fresh browser profile.
  async function start(name) {
    const top = path.join(work, name);
    mkdirSync(path.join(top, 'site'), { recursive: true });
    deploy(path.join(top, 'site'), builds[0]);
    const server = await host(top);
    const context = await browser.newContext({ viewport: { width: 1100, height: 800 } });
    return { live: path.join(top, 'site'), server, context };
  }

  test('a returning visitor is told at the first visit and runs it whole at the second',
       async (t) => {
    const { live, server, context } = await start('returning');
    try {
      const page = await openPage(context, server.site);
      await controlled(page);
      assert.equal(await page.evaluate(() => window.quorrin.version), builds[0].version);
      // The first install is no new version.
      assert.equal(await page.isVisible('#quorrin-update'), false);
      // Away from the site: the host's own root is outside the worker's folder.
      await page.goto(server.url);

      deploy(live, builds[1]);
      // The first visit comes from the offline copy, and the browser finds
      // the new version meanwhile.
      await page.goto(server.site);
      await page.evaluate(() => window.quorrin.ready);
      assert.equal(await page.evaluate(() => window.quorrin.version), builds[0].version);
      await page.waitForSelector('#quorrin-update', { state: 'visible', timeout: 20000 });
      assert.equal(await page.textContent('#quorrin-update button'), '更新');

      // With no page of the old version open, the new one takes over.
      await page.goto(server.url);
      await until(page, async () => {
        const registration = await navigator.serviceWorker.getRegistration('site/');
        return Boolean(registration && !registration.waiting && !registration.installing &&
                       registration.active.state === 'activated');
      }, true, 'the new version to take over');

      const seen = recordFilesRun(t, context, server.site);
      await page.goto(server.site);
      await page.evaluate(() => window.quorrin.ready);
      await assertRuns(page, seen, builds[1]);
    } finally {
      await context.close();
      server.stop();
    }
  });

  test('an open tab shows the notice, stays as it is, and its button reloads into the new version',
       async (t) => {
    const { live, server, context } = await start('open');
    try {
      const page = await openPage(context, server.site);
      await controlled(page);
      await page.fill('#SpinEdit1 input', '7');
      deploy(live, builds[1]);
      // The page looks for a new version when it is looked at again.
      await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
      await page.waitForSelector('#quorrin-update', { state: 'visible', timeout: 20000 });
      // Nothing reloads under the teacher: the typed count is still there,
      // and what the page still asks for comes from its own version.
      await page.waitForTimeout(1000);
      assert.equal(await page.inputValue('#SpinEdit1 input'), '7');
      assert.equal(await page.evaluate(() => window.quorrin.version), builds[0].version);
      const asked = await page.evaluate(async () => {
        const bytes = await (await fetch('quorrin.css')).arrayBuffer();
        return Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', bytes)),
                          (b) => b.toString(16).padStart(2, '0')).join('');
      });
      assert.equal(asked, builds[0].files.get('quorrin.css'), 'the open page was given new files');

      const seen = recordFilesRun(t, context, server.site);
      await page.evaluate(() => { window.__before = true; });
      await page.click('#quorrin-update button');
      await until(page, () => !window.__before && window.quorrin !== undefined &&
                               window.quorrin.version, builds[1].version, 'the reload');
      await page.evaluate(() => window.quorrin.ready);
      await page.waitForSelector('#Form1');
      assert.equal(await page.inputValue('#SpinEdit1 input'), '4');
      await assertRuns(page, seen, builds[1]);
    } finally {
      await context.close();
      server.stop();
    }
  });
});
