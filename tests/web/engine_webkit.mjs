// WebKitGTK, the engine of Safari, behind the page calls of
// adapted_page.mjs: selenium-webdriver through WebKitWebDriver and the
// MiniBrowser that WebKitGTK ships, on an Xvfb display of their own, and
// WebKit's own print operation for the PDF (webkit_print.py).
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { AdaptedPage, kDefaultTimeout, parseSelector, sleep } from './adapted_page.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

// Each context is a WebDriver session of its own, a fresh MiniBrowser with
// its own storage, as Playwright's contexts are isolated. WebKit's WebDriver
// has no script that runs before the page's own: init scripts run once each
// navigation has loaded, before anything else the test does.

const kMiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// WebDriver's key values for Playwright's key names.
const kKeys = {
  Tab: '\uE004', Enter: '\uE007', Escape: '\uE00C', Backspace: '\uE003', Delete: '\uE017',
  End: '\uE010', Home: '\uE011', ArrowLeft: '\uE012', ArrowUp: '\uE013',
  ArrowRight: '\uE014', ArrowDown: '\uE015', Space: ' ',
};

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.unref();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Resolves once something accepts connections on `port`.
async function untilListening(port, child, timeout = 10000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    if (child.exitCode !== null) throw new Error(`WebKitWebDriver ended with ${child.exitCode}`);
    const open = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => {
        socket.end();
        resolve(true);
      });
      socket.on('error', () => resolve(false));
    });
    if (open) return;
    if (Date.now() > deadline) throw new Error(`WebKitWebDriver not listening on ${port}`);
    await sleep(50);
  }
}

class WebKitPage extends AdaptedPage {
  // `handle` is the page's window in its context's session.
  constructor(context, driver, webdriver, handle) {
    super(context);
    this._driver = driver;
    this._webdriver = webdriver;
    this._handle = handle;
    this._initScripts = [];
    this.mouse = {
      move: async (x, y) => (await this._actions()).move({
        x: Math.round(x), y: Math.round(y), duration: 0, origin: webdriver.Origin.VIEWPORT,
      }).perform(),
      down: async () => (await this._actions()).press().perform(),
      up: async () => (await this._actions()).release().perform(),
    };
  }

  // The session's commands go to its current window: this page's, first.
  async _use() {
    await this._context._switchTo(this._handle);
    return this._driver;
  }

  async _actions() {
    return (await this._use()).actions({ async: true });
  }

  async _eval(fn, arg) {
    return (await this._use()).executeScript(`return (${fn}).apply(null, arguments);`,
                                             arg === undefined ? null : arg);
  }

  async _goto(url) {
    return (await this._use()).get(url);
  }

  async _reload() {
    return (await this._use()).navigate().refresh();
  }

  async _afterNavigation() {
    // WebKit's driver can answer a navigation before the document has
    // loaded (seen on a reload served by the service worker).
    await this._waitFor("() => document.readyState === 'complete'", null, kDefaultTimeout,
                        'the document to load');
    for (const [fn, arg] of [...this._context._initScripts, ...this._initScripts]) {
      await this._eval(fn.toString(), arg);
    }
  }

  async _clickAt(x, y) {
    // selenium moves the pointer over 100 ms unless told otherwise.
    return (await this._actions()).move({ x: Math.round(x), y: Math.round(y), duration: 0,
                                          origin: this._webdriver.Origin.VIEWPORT })
      .click().perform();
  }

  async _key(key) {
    const value = kKeys[key] ?? key;
    return (await this._actions()).keyDown(value).keyUp(value).perform();
  }

  async _type(text) {
    return (await this._actions()).sendKeys(text).perform();
  }

  async url() {
    return (await this._use()).getCurrentUrl();
  }

  // This page's window alone; the context's last page ends its session.
  async close() {
    await this._context._closePage(this);
  }

  async addInitScript(fn, arg) {
    this._initScripts.push([fn, arg]);
  }

  // WebKit's own print of the document as it stands (see webkit_print.py),
  // on the paper the page's @page rule asks for.
  async pdf({ path: file } = {}) {
    const { html, base, size } = await this._eval(() => {
      const copy = document.documentElement.cloneNode(true);
      for (const script of copy.querySelectorAll('script')) script.remove();
      let found = null;
      for (const sheet of document.styleSheets) {
        let rules = [];
        try {
          rules = Array.from(sheet.cssRules);
        } catch (error) {
          rules = [];
        }
        for (const rule of rules) {
          const size = rule.type === CSSRule.PAGE_RULE && rule.style.getPropertyValue('size');
          if (size) found = size;
        }
      }
      return { html: '<!DOCTYPE html>\n' + copy.outerHTML, base: document.baseURI, size: found };
    });
    const millimetres = pageSizeInMillimetres(size);
    const dir = mkdtempSync(path.join(os.tmpdir(), 'quorrin-webkit-print-'));
    try {
      const document = path.join(dir, 'page.html');
      const out = file ? path.resolve(file) : path.join(dir, 'print.pdf');
      writeFileSync(document, html);
      execFileSync('/usr/bin/python3', [path.join(here, 'webkit_print.py'), base, document,
                                        String(millimetres[0]), String(millimetres[1]), out],
                   { stdio: ['ignore', 'inherit', 'inherit'], timeout: 90000 });
      return readFileSync(out);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  }

  async screenshot({ path: file } = {}) {
    const png = Buffer.from(await (await this._use()).takeScreenshot(), 'base64');
    if (file) writeFileSync(file, png);
    return png;
  }

  async _elementScreenshot(selector, { path: file } = {}) {
    const { css, nth } = parseSelector(selector);
    const element = (await (await this._use()).findElements(this._webdriver.By.css(css)))[nth];
    const png = Buffer.from(await element.takeScreenshot(), 'base64');
    if (file) writeFileSync(file, png);
    return png;
  }
}

// A CSS page size ("210mm 297mm", "8.5in 11in", "A4", "A4 landscape") in
// millimetres; A4 portrait when the page asks for none, as the print
// dialog's default here.
export function pageSizeInMillimetres(size) {
  const named = { a3: [297, 420], a4: [210, 297], a5: [148, 210], b4: [250, 353],
                  b5: [176, 250], letter: [215.9, 279.4], legal: [215.9, 355.6] };
  const units = { mm: 1, cm: 10, in: 25.4, pt: 25.4 / 72, px: 25.4 / 96 };
  const words = (size || 'a4').trim().toLowerCase().split(/\s+/);
  const lengths = words.map((word) => /^([\d.]+)(mm|cm|in|pt|px)$/.exec(word))
    .filter(Boolean).map(([, number, unit]) => Number(number) * units[unit]);
  let result = lengths.length === 2 ? lengths : lengths.length === 1 ? [lengths[0], lengths[0]]
                                                                     : null;
  if (!result) {
    result = [...(named[words.find((word) => named[word])] || named.a4)];
    if (words.includes('landscape')) result.reverse();
  }
  return result;
}

// A WebKitWebDriver of its own on a free port, as the driver holds one
// session at a time; stop() ends it.
// The processes `pid` started, from Linux's /proc.
function childrenOf(pid) {
  try {
    return readFileSync(`/proc/${pid}/task/${pid}/children`, 'utf8').trim().split(/\s+/)
      .filter(Boolean);
  } catch (error) {
    return [];
  }
}

// How often the watchdog looks for the driver's browser, in ms.
const kWatchMs = 500;

async function startWebKitDriver() {
  const port = await freePort();
  // Its output is dropped: a test's own output is the TAP stream, and a pipe
  // to it would hold the test runner open if the driver outlived the test.
  const child = spawn(process.env.QUORRIN_WEBKIT_DRIVER || 'WebKitWebDriver', [`--port=${port}`],
                      { stdio: 'ignore' });
  const stopOnExit = () => child.kill();
  process.on('exit', stopOnExit);
  try {
    await untilListening(port, child);
  } catch (error) {
    child.kill();
    throw error;
  }
  // A MiniBrowser that ends under a session leaves the driver's answer to
  // the command under way owed for ever: once the browser has been seen
  // and is gone, the driver is stopped, so that the command fails at once.
  let browserSeen = false;
  const watchdog = setInterval(() => {
    const alive = childrenOf(child.pid).length > 0;
    if (alive) {
      browserSeen = true;
    } else if (browserSeen) {
      process.stderr.write('WebKit\'s MiniBrowser ended under its session\n');
      child.kill();
    }
  }, kWatchMs);
  watchdog.unref();
  return {
    url: `http://127.0.0.1:${port}`,
    // The browser ends on purpose from here on.
    quitting: () => clearInterval(watchdog),
    stop: () => new Promise((resolve) => {
      clearInterval(watchdog);
      process.off('exit', stopOnExit);
      if (child.exitCode !== null || child.signalCode !== null) {
        resolve();
        return;
      }
      child.on('exit', () => resolve());
      child.kill();
    }),
  };
}

// A session usually starts in a fraction of a second. Seen once: a
// MiniBrowser that never came up, and the driver waiting for it for ever.
const kSessionStartMs = 30000;

// A WebKitWebDriver and a session on it; a session that has not started
// within kSessionStartMs is tried once more on a new driver.
async function newSession(webdriver, tries = 2) {
  const server = await startWebKitDriver();
  let timer;
  try {
    const driver = await Promise.race([
      new webdriver.Builder()
        .usingServer(server.url)
        .withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: process.env.QUORRIN_MINIBROWSER || kMiniBrowser,
                                        args: ['--automation'] },
        })
        .build(),
      new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(
          `no WebKit session after ${kSessionStartMs} ms`)), kSessionStartMs);
      }),
    ]);
    return { driver, server };
  } catch (error) {
    await server.stop();
    if (tries <= 1) throw error;
    process.stderr.write(`${error.message}; trying a new driver\n`);
    return newSession(webdriver, tries - 1);
  } finally {
    clearTimeout(timer);
  }
}

class WebKitContext {
  constructor(options) {
    this._options = options;
    this._initScripts = [];
    // One session for the context's pages, each page a window of it, so
    // that they share their storage as a browser's tabs do.
    this._session = null;
    this._current = null;
    this._pages = new Set();
  }

  async addInitScript(fn, arg) {
    this._initScripts.push([fn, arg]);
  }

  on(event) {
    throw new Error(`WebKit's WebDriver reports no ${event} events`);
  }

  async _switchTo(handle) {
    if (this._current === handle) return;
    await this._session.driver.switchTo().window(handle);
    this._current = handle;
  }

  async newPage() {
    const webdriver = await import('selenium-webdriver');
    if (!this._session) {
      this._session = await newSession(webdriver);
      // Scripts wait as long as a big sheet takes to draw.
      await this._session.driver.manage().setTimeouts({ script: 120000, pageLoad: 120000 });
    } else {
      await this._session.driver.switchTo().newWindow('window');
    }
    const { driver } = this._session;
    this._current = await driver.getWindowHandle();
    const { width, height } = this._options.viewport || { width: 1280, height: 720 };
    // The window is the viewport plus the browser's own bars: measured, then
    // the window grown by them.
    await driver.manage().window().setRect({ width, height });
    const inner = await driver.executeScript('return [innerWidth, innerHeight];');
    await driver.manage().window().setRect({ width: width + (width - inner[0]),
                                             height: height + (height - inner[1]) });
    const page = new WebKitPage(this, driver, webdriver, this._current);
    this._pages.add(page);
    return page;
  }

  async _closePage(page) {
    if (!this._pages.delete(page)) return;
    if (this._pages.size === 0) {
      await this.close();
      return;
    }
    await this._switchTo(page._handle);
    await this._session.driver.close();
    this._current = null;
  }

  async close() {
    const session = this._session;
    this._session = null;
    this._pages.clear();
    if (!session) return;
    session.server.quitting();
    await session.driver.quit().catch(() => {});
    await session.server.stop();
  }
}

// An X server of its own for WebKit's MiniBrowser, which needs a display,
// on the first free display number; stop() ends it.
function startXvfb() {
  return new Promise((resolve, reject) => {
    // -displayfd: the server picks a free number and writes it once it is up.
    const child = spawn(process.env.QUORRIN_XVFB || 'Xvfb',
                        ['-displayfd', '3', '-nolisten', 'tcp', '-screen', '0', '1600x1200x24'],
                        { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    const stopOnExit = () => child.kill();
    process.on('exit', stopOnExit);
    let written = '';
    child.on('error', reject);
    child.on('exit', (code) => reject(new Error(`Xvfb ended with ${code}`)));
    child.stdio[3].on('data', (chunk) => {
      written += chunk;
      if (!written.includes('\n')) return;
      child.removeAllListeners('exit');
      resolve({
        display: `:${written.trim()}`,
        stop: () => new Promise((done) => {
          process.off('exit', stopOnExit);
          if (child.exitCode !== null || child.signalCode !== null) {
            done();
            return;
          }
          child.on('exit', () => done());
          child.kill();
        }),
      });
    });
  });
}

export async function launchWebKit() {
  // A display of the tests' own unless one is given (DISPLAY, as under
  // xvfb-run); the drivers and the print program started later inherit it.
  const xvfb = process.env.DISPLAY ? null : await startXvfb();
  if (xvfb) process.env.DISPLAY = xvfb.display;
  const contexts = [];
  return {
    async newContext(options = {}) {
      const context = new WebKitContext(options);
      contexts.push(context);
      return context;
    },
    async close() {
      await Promise.all(contexts.map((context) => context.close()));
      if (xvfb) {
        delete process.env.DISPLAY;
        await xvfb.stop();
      }
    },
  };
}
