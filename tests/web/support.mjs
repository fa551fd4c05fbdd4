// Shared by the page's tests: the site served on a loopback port by the same
// server as scripts/web.sh, and Debian's Chromium driven by playwright-core.
import { spawn, execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../..');

// The Chromium on the PATH, or QUORRIN_CHROMIUM.
export function chromiumPath() {
  if (process.env.QUORRIN_CHROMIUM) return process.env.QUORRIN_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
}

// Serves `site` until stop(); resolves once it listens.
export function serve(site, port = 0) {
  return new Promise((resolve, reject) => {
    const server = spawn('/usr/bin/python3', [path.join(root, 'scripts/serve_site.py'), site,
                                              String(port)],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    // A test that dies must not leave the server behind.
    const stopOnExit = () => server.kill();
    process.on('exit', stopOnExit);
    let output = '';
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`the server ended with ${code}: ${output}`)));
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const found = /serving (http:\/\/127\.0\.0\.1:(\d+)\/)/.exec(output);
      if (found) {
        resolve({
          url: found[1],
          port: Number(found[2]),
          stop: () => new Promise((done) => {
            process.off('exit', stopOnExit);
            server.removeAllListeners('exit');
            server.on('exit', () => done());
            server.kill();
          }),
        });
      }
    });
  });
}

// Chromium without the background traffic that a closed network refuses.
export function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
}

// A page of the site, with window.print counted instead of opening a dialog,
// and the program up.
export async function openPage(context, url) {
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.__prints = 0;
    window.__printTimes = [];
    window.print = () => {
      window.__prints += 1;
      window.__printTimes.push(performance.now());
    };
  });
  await page.goto(url);
  await page.evaluate(() => window.quorrin.ready);
  await page.waitForSelector('#Form1');
  return page;
}
