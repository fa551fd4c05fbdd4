// The browser engines the page is tested in, each behind the same small
// Playwright-shaped API that the page tests use: a browser with
// newContext(), a context with newPage(), addInitScript(), on('request') and
// close(), and pages with evaluate, click, fill, check, waitFor..., pdf and
// the rest. Chromium is playwright-core itself; Firefox ESR is driven by
// puppeteer-core over WebDriver BiDi; WebKitGTK by selenium-webdriver through
// WebKitWebDriver and its MiniBrowser, which need a display (xvfb-run).
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));

export const engines = ['chromium', 'firefox', 'webkit'];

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
// Shared by the Firefox and WebKit pages: Playwright's calls on top of a few
// primitives each driver gives (_eval, _clickAt, _key, _type, _goto, ...).

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Playwright's default wait, in ms.
const kDefaultTimeout = 30000;

// "css >> nth=N" is the one Playwright selector extension the tests use.
function parseSelector(selector) {
  const found = /^(.*?)\s*>>\s*nth=(-?\d+)\s*$/.exec(selector);
  return found ? { css: found[1], nth: Number(found[2]) } : { css: selector, nth: 0 };
}

// Runs in the page: the element a parsed selector names, or null.
const kFindInPage = `
  function __quorrinFind(selector) {
    const all = document.querySelectorAll(selector.css);
    const index = selector.nth < 0 ? all.length + selector.nth : selector.nth;
    return all[index] || null;
  }
  function __quorrinVisible(element) {
    if (!element || element.getClientRects().length === 0) return false;
    return getComputedStyle(element).visibility !== 'hidden';
  }`;

class AdaptedPage {
  constructor(context) {
    this._context = context;
    this.keyboard = {
      press: (key) => this._key(key),
      type: (text) => this._type(text),
    };
  }

  context() {
    return this._context;
  }

  // Playwright's evaluate: `fn` with one serialisable argument; a promise it
  // returns is awaited.
  evaluate(fn, arg) {
    return this._eval(typeof fn === 'function' ? fn.toString() : `() => (${fn})`, arg);
  }

  // A function of (element, arg) on the element `selector` names.
  async _onElement(selector, fn, arg) {
    const body = `([parsed, arg]) => { ${kFindInPage}
      const element = __quorrinFind(parsed);
      if (!element) throw new Error('no element matches ' + parsed.css);
      return (${fn.toString()})(element, arg, __quorrinVisible);
    }`;
    await this.waitForSelector(selector, { state: 'attached' });
    return this._eval(body, [parseSelector(selector), arg === undefined ? null : arg]);
  }

  async waitForSelector(selector, { state = 'visible', timeout = kDefaultTimeout } = {}) {
    const test = `(parsed) => { ${kFindInPage}
      const element = __quorrinFind(parsed);
      switch (${JSON.stringify(state)}) {
        case 'attached': return element !== null;
        case 'detached': return element === null;
        case 'hidden': return !__quorrinVisible(element);
        default: return __quorrinVisible(element);
      }
    }`;
    await this._waitFor(test, parseSelector(selector), timeout,
                        `${selector} to be ${state}`);
  }

  waitForFunction(fn, arg, { timeout = kDefaultTimeout } = {}) {
    return this._waitFor(fn.toString(), arg === undefined ? null : arg, timeout,
                         fn.toString());
  }

  // Polls in the page, frame by frame, so that a wait ends on the frame its
  // condition first holds; the driver polls again only across navigations.
  async _waitFor(test, arg, timeout, what) {
    const deadline = Date.now() + timeout;
    const body = `(arg) => new Promise((resolve) => {
      const test = ${test};
      const until = performance.now() + ${Math.min(timeout, 5000)};
      const poll = () => {
        let held = false;
        try { held = Boolean(test(arg)); } catch (error) { held = false; }
        if (held) resolve(true);
        else if (performance.now() > until) resolve(false);
        else requestAnimationFrame(poll);
      };
      poll();
    })`;
    for (;;) {
      let held = false;
      try {
        held = await this._eval(body, arg);
      } catch (error) {
        // A navigation under way destroys the script's document; try again.
        if (Date.now() > deadline) throw error;
        await sleep(50);
      }
      if (held) return;
      if (Date.now() > deadline) throw new Error(`waited ${timeout} ms for ${what}`);
    }
  }

  waitForTimeout(ms) {
    return sleep(ms);
  }

  async goto(url) {
    await this._goto(url);
    await this._afterNavigation();
  }

  async reload() {
    await this._reload();
    await this._afterNavigation();
  }

  async _afterNavigation() {}

  // Playwright's fill: the field's whole text replaced as one input, as a
  // paste or an IME commit does, so that the page's typing filter sees it.
  async fill(selector, value) {
    await this.focus(selector);
    await this._onElement(selector, (element, text) => {
      element.select();
      if (text === '') document.execCommand('delete');
      else document.execCommand('insertText', false, text);
      if (element.value !== text) {
        // execCommand is refused on a field the page has locked: say so.
        throw new Error(`fill gave "${element.value}", not "${text}"`);
      }
    }, String(value));
  }

  focus(selector) {
    return this._onElement(selector, (element) => element.focus());
  }

  async press(selector, key) {
    await this.focus(selector);
    await this._key(key);
  }

  inputValue(selector) {
    return this._onElement(selector, (element) => element.value);
  }

  textContent(selector) {
    return this._onElement(selector, (element) => element.textContent);
  }

  isChecked(selector) {
    return this._onElement(selector, (element) => element.checked);
  }

  async isVisible(selector) {
    return this._eval(`(parsed) => { ${kFindInPage}
      return __quorrinVisible(__quorrinFind(parsed)); }`, parseSelector(selector));
  }

  // Playwright's check: a click unless already checked, then it must be.
  async setChecked(selector, checked) {
    if ((await this.isChecked(selector)) !== checked) await this.click(selector);
    if ((await this.isChecked(selector)) !== checked) {
      throw new Error(`${selector} did not become ${checked ? 'checked' : 'unchecked'}`);
    }
  }

  check(selector) {
    return this.setChecked(selector, true);
  }

  uncheck(selector) {
    return this.setChecked(selector, false);
  }

  // By value or label, as Playwright's selectOption with a string.
  selectOption(selector, choice) {
    return this._onElement(selector, (select, wanted) => {
      const option = Array.from(select.options).find(
        (o) => o.value === wanted || o.label === wanted || o.textContent.trim() === wanted);
      if (!option) throw new Error(`no option ${wanted}`);
      select.value = option.value;
      select.dispatchEvent(new Event('input', { bubbles: true }));
      select.dispatchEvent(new Event('change', { bubbles: true }));
      return [option.value];
    }, choice);
  }

  boundingBox(selector) {
    return this._onElement(selector, (element, _arg, visible) => {
      if (!visible(element)) return null;
      const box = element.getBoundingClientRect();
      return { x: box.x, y: box.y, width: box.width, height: box.height };
    });
  }

  // The element scrolled into view, and the centre of its box.
  async _centre(selector) {
    await this.waitForSelector(selector);
    return this._onElement(selector, (element) => {
      element.scrollIntoView({ block: 'center', inline: 'center' });
      const box = element.getBoundingClientRect();
      return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    });
  }

  async click(selector) {
    const { x, y } = await this._centre(selector);
    await this._clickAt(x, y);
  }

  tap() {
    throw new Error(`${engineName()}'s driver cannot emulate touch`);
  }

  locator(selector) {
    return {
      count: () => this._eval(`(parsed) => document.querySelectorAll(parsed.css).length`,
                              parseSelector(selector)),
      boundingBox: () => this.boundingBox(selector),
      click: () => this.click(selector),
      fill: (value) => this.fill(selector, value),
      check: () => this.check(selector),
      isVisible: () => this.isVisible(selector),
      textContent: () => this.textContent(selector),
      inputValue: () => this.inputValue(selector),
      screenshot: (options) => this._elementScreenshot(selector, options),
    };
  }
}

// ---------------------------------------------------------------------------
// Firefox ESR through puppeteer-core over WebDriver BiDi.

class FirefoxPage extends AdaptedPage {
  constructor(context, page) {
    super(context);
    this._page = page;
    this.mouse = {
      move: (x, y) => page.mouse.move(x, y),
      down: () => page.mouse.down(),
      up: () => page.mouse.up(),
    };
  }

  _eval(fn, arg) {
    // puppeteer takes a function's source as a string expression only for
    // a function it can call with the argument.
    return this._page.evaluate(`(${fn})(${JSON.stringify(arg ?? null)})`);
  }

  _goto(url) {
    return this._page.goto(url);
  }

  _reload() {
    return this._page.reload();
  }

  _clickAt(x, y) {
    return this._page.mouse.click(x, y);
  }

  _key(key) {
    return this._page.keyboard.press(key);
  }

  _type(text) {
    return this._page.keyboard.type(text);
  }

  url() {
    return this._page.url();
  }

  addInitScript(fn, arg) {
    return this._page.evaluateOnNewDocument(fn, arg);
  }

  pdf(options = {}) {
    return this._page.pdf(options);
  }

  screenshot(options = {}) {
    return this._page.screenshot(options);
  }

  async _elementScreenshot(selector, options = {}) {
    const { css, nth } = parseSelector(selector);
    const element = (await this._page.$$(css))[nth];
    return element.screenshot(options);
  }
}

class FirefoxContext {
  constructor(context, options) {
    this._context = context;
    this._options = options;
    this._initScripts = [];
    this._requestListeners = [];
  }

  async addInitScript(fn, arg) {
    this._initScripts.push([fn, arg]);
  }

  on(event, listener) {
    if (event !== 'request') throw new Error(`no ${event} events in this harness`);
    this._requestListeners.push(listener);
  }

  async newPage() {
    const page = await this._context.newPage();
    const { viewport = { width: 1280, height: 720 }, userAgent } = this._options;
    await page.setViewport(viewport);
    if (userAgent) await page.setUserAgent(userAgent);
    for (const [fn, arg] of this._initScripts) await page.evaluateOnNewDocument(fn, arg);
    // Firefox also reports data: URLs, which Chromium does not: they are
    // no requests, as nothing is fetched.
    page.on('request', (request) => {
      if (/^(data|blob):/.test(request.url())) return;
      for (const listener of this._requestListeners) listener(request);
    });
    return new FirefoxPage(this, page);
  }

  close() {
    return this._context.close();
  }
}

async function launchFirefox() {
  const { default: puppeteer } = await import('puppeteer-core');
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.QUORRIN_FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    // No update checks or telemetry towards a network the tests close.
    extraPrefsFirefox: {
      'app.update.enabled': false,
      'browser.safebrowsing.malware.enabled': false,
      'browser.safebrowsing.phishing.enabled': false,
      'datareporting.policy.dataSubmissionEnabled': false,
      'network.captive-portal-service.enabled': false,
    },
  });
  return {
    async newContext(options = {}) {
      return new FirefoxContext(await browser.createBrowserContext(), options);
    },
    close: () => browser.close(),
  };
}

// ---------------------------------------------------------------------------
// WebKitGTK through selenium-webdriver and WebKitWebDriver. Each context is
// a WebDriver session of its own, a fresh MiniBrowser with its own storage,
// as Playwright's contexts are isolated. WebKit's WebDriver has no script
// that runs before the page's own: init scripts run once each navigation
// has loaded, before anything else the test does.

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
  constructor(context, driver, webdriver) {
    super(context);
    this._driver = driver;
    this._webdriver = webdriver;
    this._initScripts = [];
    this.mouse = {
      move: (x, y) => this._actions().move({ x: Math.round(x), y: Math.round(y),
                                             origin: webdriver.Origin.VIEWPORT }).perform(),
      down: () => this._actions().press().perform(),
      up: () => this._actions().release().perform(),
    };
  }

  _actions() {
    return this._driver.actions({ async: true });
  }

  _eval(fn, arg) {
    return this._driver.executeScript(`return (${fn}).apply(null, arguments);`,
                                      arg === undefined ? null : arg);
  }

  _goto(url) {
    return this._driver.get(url);
  }

  _reload() {
    return this._driver.navigate().refresh();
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

  _clickAt(x, y) {
    return this._actions().move({ x: Math.round(x), y: Math.round(y),
                                  origin: this._webdriver.Origin.VIEWPORT })
      .click().perform();
  }

  _key(key) {
    const value = kKeys[key] ?? key;
    return this._actions().keyDown(value).keyUp(value).perform();
  }

  _type(text) {
    return this._actions().sendKeys(text).perform();
  }

  url() {
    return this._driver.getCurrentUrl();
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
    const png = Buffer.from(await this._driver.takeScreenshot(), 'base64');
    if (file) writeFileSync(file, png);
    return png;
  }

  async _elementScreenshot(selector, { path: file } = {}) {
    const { css, nth } = parseSelector(selector);
    const element = (await this._driver.findElements(this._webdriver.By.css(css)))[nth];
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
async function startWebKitDriver() {
  const port = await freePort();
  const child = spawn(process.env.QUORRIN_WEBKIT_DRIVER || 'WebKitWebDriver', [`--port=${port}`],
                      { stdio: ['ignore', 'ignore', 'inherit'] });
  const stopOnExit = () => child.kill();
  process.on('exit', stopOnExit);
  try {
    await untilListening(port, child);
  } catch (error) {
    child.kill();
    throw error;
  }
  return {
    url: `http://127.0.0.1:${port}`,
    stop: () => new Promise((resolve) => {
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

class WebKitContext {
  constructor(options) {
    this._options = options;
    this._initScripts = [];
    this._sessions = [];
  }

  async addInitScript(fn, arg) {
    this._initScripts.push([fn, arg]);
  }

  on(event) {
    throw new Error(`WebKit's WebDriver reports no ${event} events`);
  }

  async newPage() {
    const webdriver = await import('selenium-webdriver');
    const server = await startWebKitDriver();
    let driver;
    try {
      driver = await new webdriver.Builder()
        .usingServer(server.url)
        .withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: process.env.QUORRIN_MINIBROWSER || kMiniBrowser,
                                        args: ['--automation'] },
        })
        .build();
    } catch (error) {
      await server.stop();
      throw error;
    }
    this._sessions.push({ driver, server });
    // Scripts wait as long as a big sheet takes to draw.
    await driver.manage().setTimeouts({ script: 120000, pageLoad: 120000 });
    const { width, height } = this._options.viewport || { width: 1280, height: 720 };
    // The window is the viewport plus the browser's own bars: measured, then
    // the window grown by them.
    await driver.manage().window().setRect({ width, height });
    const inner = await driver.executeScript('return [innerWidth, innerHeight];');
    await driver.manage().window().setRect({ width: width + (width - inner[0]),
                                             height: height + (height - inner[1]) });
    return new WebKitPage(this, driver, webdriver);
  }

  async close() {
    const sessions = this._sessions.splice(0);
    await Promise.all(sessions.map(async ({ driver, server }) => {
      await driver.quit().catch(() => {});
      await server.stop();
    }));
  }
}

async function launchWebKit() {
  if (!process.env.DISPLAY) {
    throw new Error('WebKit\'s MiniBrowser needs a display: run the tests under xvfb-run');
  }
  const contexts = [];
  return {
    async newContext(options = {}) {
      const context = new WebKitContext(options);
      contexts.push(context);
      return context;
    },
    close: () => Promise.all(contexts.map((context) => context.close())),
  };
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
export function launchEngine(name = engineName()) {
  switch (name) {
    case 'firefox': return launchFirefox();
    case 'webkit': return launchWebKit();
    default: return launchChromium();
  }
}
