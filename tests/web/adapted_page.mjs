// Playwright's page calls that the page tests use, for the engines that
// Playwright does not drive here: each engine's page gives a few primitives
// (_eval, _clickAt, _key, _type, _goto, _reload) and this builds the rest
// on them, with the waits done in the page, frame by frame.

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Playwright's default wait, in ms.
export const kDefaultTimeout = 30000;

// "css >> nth=N" is the one Playwright selector extension the tests use.
export function parseSelector(selector) {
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

export class AdaptedPage {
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

  // A function of (element, arg) on the element `selector` names, once
  // it is there (or visible, with state 'visible'): one round trip to the
  // driver, as each costs milliseconds.
  async _onElement(selector, fn, arg, state = 'attached') {
    const body = `([parsed, arg, state, chunk]) => new Promise((resolve, reject) => {
      ${kFindInPage}
      const until = performance.now() + chunk;
      const poll = () => {
        const element = __quorrinFind(parsed);
        if (element && (state !== 'visible' || __quorrinVisible(element))) {
          // The function may answer later (a promise), or ask to be
          // called again on a later frame ({ again: true }).
          new Promise((answer) => answer((${fn.toString()})(element, arg, __quorrinVisible)))
            .then((value) => {
              if (value && value.again === true) requestAnimationFrame(poll);
              else resolve({ value });
            }, reject);
        } else if (performance.now() > until) {
          resolve({ missing: true });
        } else {
          requestAnimationFrame(poll);
        }
      };
      poll();
    })`;
    const deadline = Date.now() + kDefaultTimeout;
    for (;;) {
      const answer = await this._eval(body, [parseSelector(selector), arg ?? null, state, 5000]);
      if (!answer.missing) return answer.value ?? null;
      if (Date.now() > deadline) {
        throw new Error(`waited ${kDefaultTimeout} ms for ${selector} to be ${state}`);
      }
    }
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
    await this._onElement(selector, (element, text) => {
      element.focus();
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

  // Playwright's dispatchEvent: an event of `type` that bubbles, of the
  // class its type has.
  dispatchEvent(selector, type, init = {}) {
    return this._onElement(selector, (element, [name, options]) => {
      const classes = [[/^(click|dblclick|mouse|contextmenu)/, MouseEvent],
                       [/^pointer/, PointerEvent], [/^key/, KeyboardEvent],
                       [/^(focus|blur)/, FocusEvent], [/^(input|beforeinput)$/, InputEvent]];
      const found = classes.find(([pattern]) => pattern.test(name));
      const Kind = found ? found[1] : Event;
      element.dispatchEvent(new Kind(name, { bubbles: true, cancelable: true, composed: true,
                                             ...options }));
    }, [type, init]);
  }

  boundingBox(selector) {
    return this._onElement(selector, (element, _arg, visible) => {
      if (!visible(element)) return null;
      const box = element.getBoundingClientRect();
      return { x: box.x, y: box.y, width: box.width, height: box.height };
    });
  }

  // The element scrolled into view, and the centre of its box.
  // Scrolled only when not wholly in view, as Playwright does, and given
  // once a painted frame shows it there and a point at its centre hits it:
  // Firefox scrolls on a later frame, and a click straight after a scroll
  // lands where the element was.
  _centre(selector) {
    return this._onElement(selector, (element) => {
      const box = element.getBoundingClientRect();
      if (box.top < 0 || box.left < 0 || box.bottom > innerHeight || box.right > innerWidth) {
        element.scrollIntoView({ block: 'center', inline: 'center' });
        return { again: true };
      }
      return new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => {
        const now = element.getBoundingClientRect();
        const x = now.x + now.width / 2;
        const y = now.y + now.height / 2;
        const hit = document.elementFromPoint(x, y);
        const still = now.x === box.x && now.y === box.y;
        resolve(still && hit && (hit === element || element.contains(hit)) ? { x, y }
                                                                            : { again: true });
      })));
    }, null, 'visible');
  }

  async click(selector) {
    const { x, y } = await this._centre(selector);
    await this._clickAt(x, y);
  }

  tap() {
    throw new Error('this engine\'s driver cannot emulate touch');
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
