// A class set beside one sheet, in the page and in the sheet tool: 35
// children with their keys are 70 pages.
//   node bench/class_bench.mjs        (QUORRIN_SITE, QUORRIN_SHEET_TOOL as for
//                                       bench/web_bench.mjs)
// - in the page, from the click on 作成 to the print call (at most 2 s);
// - the page's renderer memory (PSS after garbage collection) with the set
//   shown, against one 4 x 3 sheet shown (at most 3 times);
// - in the tool, the set to PDF against one sheet to PDF (at most 35 times).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { launch, openPage, root, serve, settle } from '../tests/web/support.mjs';

const site = path.resolve(process.env.QUORRIN_SITE || path.join(root, 'build/web/site'));
const tool = path.resolve(process.env.QUORRIN_SHEET_TOOL ||
                          path.join(root, 'build/release/cli/quorrin-sheet'));
const kChildren = 35;
const kClickGoalMs = 2000;
const kMemoryGoalRatio = 3;
const kToolGoalRatio = kChildren;

const names = Array.from({ length: kChildren }, (_, i) => `こども${i + 1}`).join('\n');

async function clickToPrint(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const before = window.__prints;
    const start = performance.now();
    const poll = () => {
      if (window.__prints > before) resolve(window.__printTimes.at(-1) - start);
      else setTimeout(poll, 1);
    };
    document.getElementById('Button1').click();
    poll();
  }));
}

async function rendererMemory(pid, cdp) {
  await cdp.send('HeapProfiler.collectGarbage');
  await cdp.send('HeapProfiler.collectGarbage');
  const rollup = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  return Number(/^Pss:\s+(\d+) kB/m.exec(rollup)[1]) * 1024;
}

function bestOf(runs, run) {
  let best = Infinity;
  for (let i = 0; i < runs; ++i) {
    const start = performance.now();
    run();
    best = Math.min(best, performance.now() - start);
  }
  return best;
}

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quorrin-class-bench-'));
  const server = await serve(site);
  const browser = await launch();
  try {
    const browserCdp = await browser.newBrowserCDPSession();
    const renderers = async () => (await browserCdp.send('SystemInfo.getProcessInfo'))
      .processInfo.filter((info) => info.type === 'renderer').map((info) => info.id);
    const before = new Set(await renderers());
    const context = await browser.newContext({ viewport: { width: 1100, height: 800 } });
    const page = await openPage(context, `${server.url}?seed=1`);
    const cdp = await context.newCDPSession(page);
    const fresh = (await renderers()).filter((pid) => !before.has(pid));
    await clickToPrint(page);
    await settle(page);
    let pid = fresh[0];
    let most = 0;
    for (const candidate of fresh) {
      const pss = await rendererMemory(candidate, cdp);
      if (pss > most) [pid, most] = [candidate, pss];
    }
    const oneSheet = await rendererMemory(pid, cdp);
    await page.check('#quorrin-answers');
    await page.fill('#quorrin-class', names);
    await page.check('#quorrin-write-names');
    const clicks = [];
    for (let i = 0; i < 5; ++i) {
      clicks.push(await clickToPrint(page));
      await settle(page);
    }
    const classShown = await rendererMemory(pid, cdp);
    const pages = await page.evaluate(
      () => document.querySelectorAll('#quorrin-sheet .quorrin-page').length);
    await context.close();

    fs.writeFileSync(path.join(work, 'class.txt'), `${names}\n`);
    const one = bestOf(20, () => execFileSync(tool, ['--seed', '1', '-o', path.join(work, 'a.pdf')],
                                              { stdio: 'ignore' }));
    const set = bestOf(5, () => execFileSync(tool, ['--class', path.join(work, 'class.txt'),
                                                    '--seed', '1', '--answers', '--write-names',
                                                    '-o', path.join(work, 'b.pdf')],
                                             { stdio: 'ignore' }));
    clicks.sort((a, b) => a - b);
    const click = clicks[Math.floor(clicks.length / 2)];
    const rows = [
      ['page: click to print, 35 with keys', `${click.toFixed(0)} ms (${pages} pages)`,
       `<= ${kClickGoalMs} ms`, click <= kClickGoalMs],
      ['page: memory, set shown / one sheet',
       `${(classShown / 2 ** 20).toFixed(1)} / ${(oneSheet / 2 ** 20).toFixed(1)} MB = ` +
       `${(classShown / oneSheet).toFixed(2)}`, `<= ${kMemoryGoalRatio}`,
       classShown / oneSheet <= kMemoryGoalRatio],
      ['tool: 35 with keys to PDF / one sheet',
       `${set.toFixed(1)} / ${one.toFixed(1)} ms = ${(set / one).toFixed(1)}`,
       `<= ${kToolGoalRatio}`, set / one <= kToolGoalRatio],
    ];
    for (const [what, value, goal, ok] of rows) {
      console.log(`${what.padEnd(40)} ${value.padEnd(32)} goal ${goal.padEnd(10)} ${ok ? 'met' : 'NOT met'}`);
    }
  } finally {
    await browser.close();
    await server.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

await main();
