// The browser engines the page is tested in, each behind the same small
// Playwright-shaped API that the page tests use: a browser with
// newContext(), a context with newPage(), addInitScript(), on('request') and
// close(), and pages with evaluate, click, fill, check, waitFor..., pdf and
// the rest. Chromium is playwright-core itself; Firefox ESR is driven by
// puppeteer-core over WebDriver BiDi; WebKitGTK by selenium-webdriver through
// WebKitWebDriver and its MiniBrowser, on an Xvfb display of their own.
import { execFileSync } from 'node:child_process';

export const engines = ['chromium', 'firefox', 'webkit'];

// A test stopped by a signal (ctest's timeout, Ctrl-C) exits through
// process.exit, so that the 'exit' hooks stop the browsers, drivers, X
// servers and site servers it started; node's default would leave them.
for (const [signal, number] of [['SIGTERM', 15], ['SIGINT', 2], ['SIGHUP', 1]]) {
  if (process.listenerCount(signal) === 0) process.once(signal, () => process.exit(128 + number));
}

// QUORRIN_ENGINE, else Chromium.
export function engineName() {
  const name = process.env.QUORRIN_ENGINE || 'chromium';
  if (!engines.includes(name)) {
    throw new Error(`QUORRIN_ENGINE=${name}: not one of ${engines.join(', ')}`);
  }
  return name;
}

// What each engine's driver can do beyond loading, scripting and input.
//   touch:      emulates a touch screen, so that the page sees a coarse pointer;
//   initScript: runs a script in each new document before the page's own;
//   requests:   reports the page's requests (context.on('request'));
//   workerRequests: reports the service worker's requests too;
//   cdp:        Chromium's DevTools protocol (IME composition, memory);
//   userAgent:  overrides the user agent a page sees.
const kFeatures = {
  chromium: new Set(['touch', 'initScript', 'requests', 'workerRequests', 'cdp', 'userAgent']),
  firefox: new Set(['initScript', 'requests', 'userAgent']),
  webkit: new Set([]),
};

export function engineHas(feature) {
  return kFeatures[engineName()].has(feature);
}

// ---------------------------------------------------------------------------

// The Chromium on the PATH, or QUORRIN_CHROMIUM.
export function chromiumPath() {
  if (process.env.QUORRIN_CHROMIUM) return process.env.QUORRIN_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
}

// Chromium without the background traffic that a closed network refuses.
async function launchChromium() {
  const { chromium } = await import('playwright-core');
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
}

// The engine's browser, with newContext() and close().
export async function launchEngine(name = engineName()) {
  switch (name) {
    case 'firefox': return (await import('./engine_firefox.mjs')).launchFirefox();
    case 'webkit': return (await import('./engine_webkit.mjs')).launchWebKit();
    default: return launchChromium();
  }
}
