// Firefox ESR through puppeteer-core over WebDriver BiDi, behind the page
// calls of adapted_page.mjs. No geckodriver and no downloaded browser.
import { AdaptedPage, parseSelector } from './adapted_page.mjs';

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
    // `fn` is a function's source: called in the page with its argument
    // written as JSON, one expression that puppeteer evaluates and awaits.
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

  close() {
    return this._page.close();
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

export async function launchFirefox() {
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
