// The browser build's size and speed on this machine, in headless Chromium
// (the memory and DOM figures come from its DevTools protocol), in one run
// beside the native sheet tool, each figure beside the goal it should meet:
//
// - the site's transfer size: every file of the site gzip -9'd with node's
//   zlib, summed (each file's raw and gzip size listed too); goal at most
//   300 KB (300,000 bytes);
// - from a click on "作成" to the print call: the click dispatched in the
//   page (performance.now() just before #Button1.click()) to the time the
//   counted window.print recorded. 4 x 3: median of 20 clicks, goal at most
//   50 ms; 10 x 10: median of 5, goal at most 150 ms; 100 x 100 (median of
//   3) reported. Beside each, the click to the first frame painted after the
//   print call, which holds the new sheet;
// - a 100 x 100 sheet shown: the page's DOM nodes (every node of the
//   document, text nodes included, and the DevTools count of live nodes after
//   a garbage collection), goal at most 15,000;
// - the renderer's memory: the proportional set size (PSS, from
//   /proc/PID/smaps_rollup, so that libraries shared with the browser count
//   once) of the page's renderer process, and its JavaScript heap, each
//   after a garbage collection, on a fresh page with a 4 x 3 sheet shown,
//   then a 100 x 100 sheet, then a second one; goal 100 x 100 at most twice
//   4 x 3. The page has a browser context of its own, so its renderer is one
//   of the processes that appear with it: the largest, with the program in
//   it (the others, the worker's and a spare, are listed);
// - the longest frame during a 100 x 100 click: the longest gap between
//   animation frames from the click until the sheet has been painted; goal
//   under 1 s, or the busy pointer all through it. A frame's pointer stays
//   on the screen until the next frame is painted, so a gap shows the busy
//   pointer all through when the frame that began it was painted with it
//   (html.quorrin-busy set at that frame);
// - a 100 x 100 sheet rendered for print by page.pdf against the sheet
//   tool's `--format pdf` of the same sheet, taken in turn, 3 times each,
//   medians; goal page.pdf at most 1.5 times the tool's wall time.
//
// A benchmark, not a test: it exits 0 whether or not a goal is met.
//
//     QUORRIN_SITE=build/h-web/site QUORRIN_SHEET_TOOL=build/release/cli/quorrin-sheet \
//       node bench/web_bench.mjs
//
// The site defaults to the web preset's (build/web/site), the sheet tool to
// the release preset's; the browser is the one tests/web/support.mjs
// launches (QUORRIN_CHROMIUM to choose).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import zlib from 'node:zlib';
import { serve, launch, openPage, root, settle } from '../tests/web/support.mjs';

const site = path.resolve(process.env.QUORRIN_SITE || path.join(root, 'build/web/site'));
const tool = path.resolve(process.env.QUORRIN_SHEET_TOOL ||
                          path.join(root, 'build/release/cli/quorrin-sheet'));

const kSiteGoalBytes = 300_000;
const kClickGoalMs = 50;
const kMediumClickGoalMs = 150;
const kDomGoalNodes = 15_000;
const kMemoryGoalRatio = 2;
const kFrameGoalMs = 1000;
const kPdfGoalRatio = 1.5;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function filesUnder(folder) {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(full) : [full];
  }).sort();
}

function siteSizes() {
  return filesUnder(site).map((file) => {
    const raw = fs.readFileSync(file);
    return {
      name: path.relative(site, file),
      raw: raw.length,
      gzip: zlib.gzipSync(raw, { level: 9 }).length,
    };
  });
}

async function setCounts(page, rows, cols) {
  await page.fill('#SpinEdit1 input', String(rows));
  await page.fill('#SpinEdit2 input', String(cols));
}

// One click, dispatched in the page, to the print call it leads to and to
// the first frame painted after that call (ms each). The print stub is
// wrapped for this click only, so nothing polls meanwhile.
function clickToPrint(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const counted = window.print;
    const before = window.__printTimes.length;
    const timer = setTimeout(() => {
      window.print = counted;
      reject(new Error('no print call within 120 s of the click'));
    }, 120_000);
    window.print = () => {
      counted();
      window.print = counted;
      clearTimeout(timer);
      const print = window.__printTimes[before] - start;
      // The frame's callbacks run before it is painted; the task queued from
      // them runs after.
      requestAnimationFrame(() => setTimeout(() => {
        resolve({ print, frame: performance.now() - start });
      }, 0));
    };
    const start = performance.now();
    document.getElementById('Button1').click();
  }));
}

async function clickTimes(page, rows, cols, clicks) {
  await setCounts(page, rows, cols);
  const times = [];
  for (let i = 0; i < clicks; ++i) {
    times.push(await clickToPrint(page));
    await settle(page);
  }
  return { print: times.map((time) => time.print), frame: times.map((time) => time.frame) };
}

// The gaps between animation frames from a click until two frames after its
// print call, with the busy pointer's state at each frame (ms).
function framesOfAClick(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const html = document.documentElement;
    const frames = [];
    let left = -1;  // frames still to see once the print was asked for
    const counted = window.print;
    window.print = () => {
      counted();
      window.print = counted;
      left = 2;
    };
    const frame = (now) => {
      frames.push({ at: performance.now(), busy: html.classList.contains('quorrin-busy') });
      if (left === 0) {
        const gaps = [];
        for (let i = 1; i < frames.length; ++i) {
          gaps.push({ ms: frames[i].at - frames[i - 1].at, busyBefore: frames[i - 1].busy,
                      busyAfter: frames[i].busy });
        }
        resolve(gaps);
        return;
      }
      if (left > 0) --left;
      requestAnimationFrame(frame);
    };
    requestAnimationFrame((now) => {
      frame(now);
      setTimeout(() => document.getElementById('Button1').click(), 0);
    });
  }));
}

// Every node of the document, text and comments included.
const documentNodes = (page) => page.evaluate(() => {
  const walker = document.createTreeWalker(document, NodeFilter.SHOW_ALL);
  let count = 1;
  while (walker.nextNode()) ++count;
  return count;
});

async function collectGarbage(cdp) {
  await cdp.send('HeapProfiler.collectGarbage');
  await cdp.send('HeapProfiler.collectGarbage');
}

// The renderer processes the browser has now.
async function renderers(browserCdp) {
  const { processInfo } = await browserCdp.send('SystemInfo.getProcessInfo');
  return processInfo.filter((info) => info.type === 'renderer').map((info) => info.id);
}

// The memory of the renderer process `pid`, after a garbage collection.
async function rendererMemory(pid, pageCdp) {
  await collectGarbage(pageCdp);
  const rollup = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  const kb = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(rollup)?.[1] ?? 0);
  const { metrics } = await pageCdp.send('Performance.getMetrics');
  const metric = (name) => metrics.find((m) => m.name === name)?.value ?? 0;
  const { nodes } = await pageCdp.send('Memory.getDOMCounters');
  return { pss: kb('Pss') * 1024, rss: kb('Rss') * 1024, jsHeap: metric('JSHeapUsedSize'),
           liveNodes: nodes };
}

function timeTool(output) {
  const start = performance.now();
  execFileSync(tool, ['--format', 'pdf', '--rows', '100', '--cols', '100', '--seed', '1',
                      '-o', output], { stdio: ['ignore', 'ignore', 'pipe'] });
  return performance.now() - start;
}

async function timePagePdf(page) {
  const start = performance.now();
  const pdf = await page.pdf({ preferCSSPageSize: true, printBackground: true });
  return { ms: performance.now() - start, bytes: pdf.length };
}

function pageCount(pdf) {
  return (pdf.toString('latin1').match(/\/Type\s*\/Page(?![s\w])/g) || []).length;
}

const ms = (value) => `${value.toFixed(1)} ms`;
const met = (ok) => (ok ? 'met' : 'NOT met');
const pad = (text, width) => String(text).padEnd(width);
const padLeft = (text, width) => String(text).padStart(width);

async function main() {
  if (!fs.existsSync(path.join(site, 'index.html'))) {
    console.error(`no site in ${site}: build the web preset first`);
    return;
  }
  const sizes = siteSizes();
  const rawTotal = sizes.reduce((sum, file) => sum + file.raw, 0);
  const gzipTotal = sizes.reduce((sum, file) => sum + file.gzip, 0);

  const server = await serve(site);
  const browser = await launch();
  const workDir = fs.mkdtempSync(path.join(os.tmpdir(), 'quorrin-web-bench-'));
  try {
    const context = await browser.newContext({ viewport: { width: 1100, height: 800 } });
    const page = await openPage(context, server.url + '?seed=1');
    page.on('pageerror', (error) => console.error('page error:', error.message));

    const small = await clickTimes(page, 4, 3, 20);
    const medium = await clickTimes(page, 10, 10, 5);
    const large = await clickTimes(page, 100, 100, 3);
    await page.close();

    // Memory, nodes and frames on a fresh page in a context of its own, so
    // that its renderer is a new process, the one that appears with it: 4 x 3,
    // then 100 x 100 twice.
    const browserCdp = await browser.newBrowserCDPSession();
    const before = new Set(await renderers(browserCdp));
    const measuring = await browser.newContext({ viewport: { width: 1100, height: 800 } });
    const measured = await openPage(measuring, server.url + '?seed=1');
    const fresh = (await renderers(browserCdp)).filter((pid) => !before.has(pid));
    measured.on('pageerror', (error) => console.error('page error:', error.message));
    const measuredCdp = await measuring.newCDPSession(measured);
    await measuredCdp.send('Performance.enable');
    await setCounts(measured, 4, 3);
    await clickToPrint(measured);
    await settle(measured);
    // The page's is the largest of them, with the program in it; the others
    // are the worker's and a spare.
    const freshMemory = [];
    for (const candidate of fresh) freshMemory.push(await rendererMemory(candidate, measuredCdp));
    const pid = fresh[freshMemory.indexOf(freshMemory.reduce((a, b) => (b.pss > a.pss ? b : a)))];
    const smallMemory = await rendererMemory(pid, measuredCdp);
    await setCounts(measured, 100, 100);
    const bigFrames = await framesOfAClick(measured);
    await settle(measured);
    const bigMemory = await rendererMemory(pid, measuredCdp);
    const bigNodes = await documentNodes(measured);
    const bigElements = await measured.evaluate(() => document.getElementsByTagName('*').length);
    await clickToPrint(measured);
    await settle(measured);
    const secondMemory = await rendererMemory(pid, measuredCdp);
    await measuring.close();

    // A fresh page's first sheet is the seed's own, so the page prints the
    // very sheet the tool writes with --seed 1. The tool and page.pdf take
    // turns so that both see the same load.
    const printing = await openPage(context, server.url + '?seed=1');
    printing.on('pageerror', (error) => console.error('page error:', error.message));
    await setCounts(printing, 100, 100);
    await clickToPrint(printing);
    await settle(printing);
    const toolOutput = path.join(workDir, 'sheet.pdf');
    const toolTimes = [];
    const pdfTimes = [];
    let pdfBytes = 0;
    for (let round = 0; round < 3; ++round) {
      toolTimes.push(timeTool(toolOutput));
      const rendered = await timePagePdf(printing);
      pdfTimes.push(rendered.ms);
      pdfBytes = rendered.bytes;
    }
    const toolPdf = fs.readFileSync(toolOutput);
    // Outside the timings: the page's sheet is the tool's, clock for clock.
    const toolOps = execFileSync(tool, ['--format', 'ops', '--rows', '100', '--cols', '100',
                                        '--seed', '1', '-o', '-'],
                                 { stdio: ['ignore', 'pipe', 'pipe'], maxBuffer: 1 << 30 });
    const sameSheet = toolOps.toString() ===
                      await printing.evaluate(() => window.quorrin.lastDisplayList());
    const pagePdf = await printing.pdf({ preferCSSPageSize: true, printBackground: true });

    const toolMedian = median(toolTimes);
    const pdfMedian = median(pdfTimes);
    const ratio = pdfMedian / toolMedian;

    console.log(`Quorrin in the browser, ${new Date().toISOString()}, ${os.cpus().length} CPUs, ` +
                `load ${os.loadavg().map((load) => load.toFixed(2)).join(' ')}`);
    console.log(`browser ${browser.version()}; sheet tool ${path.relative(root, tool)}`);
    console.log('');
    console.log('Site files (bytes)');
    console.log(`  ${pad('file', 24)} ${padLeft('raw', 9)} ${padLeft('gzip -9', 9)}`);
    for (const file of sizes) {
      console.log(`  ${pad(file.name, 24)} ${padLeft(file.raw, 9)} ${padLeft(file.gzip, 9)}`);
    }
    console.log(`  ${pad('total', 24)} ${padLeft(rawTotal, 9)} ${padLeft(gzipTotal, 9)}`);
    console.log('');
    const mb = (bytes) => `${(bytes / 1e6).toFixed(0)} MB`;
    const longest = bigFrames.reduce((most, gap) => (gap.ms > most.ms ? gap : most),
                                     { ms: 0, busyBefore: true, busyAfter: true });
    const longGaps = bigFrames.filter((gap) => gap.ms > 100);
    const busyThrough = bigFrames.every((gap) => gap.ms < kFrameGoalMs || gap.busyBefore);
    const memoryRatio = bigMemory.pss / smallMemory.pss;
    const rows = [
      ['site, gzip -9 total', `${(gzipTotal / 1000).toFixed(1)} KB`,
       `<= ${kSiteGoalBytes / 1000} KB`, met(gzipTotal <= kSiteGoalBytes)],
      ['click to print, 4 x 3 (median of 20)', ms(median(small.print)), `<= ${kClickGoalMs} ms`,
       met(median(small.print) <= kClickGoalMs)],
      ['  the last 10 of those 20 (median)', ms(median(small.print.slice(10))), '-', 'reported'],
      ['  click to the frame after (median)', ms(median(small.frame)), '-', 'reported'],
      ['click to print, 10 x 10 (median of 5)', ms(median(medium.print)),
       `<= ${kMediumClickGoalMs} ms`, met(median(medium.print) <= kMediumClickGoalMs)],
      ['  click to the frame after (median)', ms(median(medium.frame)), '-', 'reported'],
      ['click to print, 100 x 100 (median of 3)', ms(median(large.print)), '-', 'reported'],
      ['  click to the frame after (median)', ms(median(large.frame)), '-', 'reported'],
      ['DOM nodes, 100 x 100 shown', bigNodes, `<= ${kDomGoalNodes}`,
       met(bigNodes <= kDomGoalNodes)],
      ['  live nodes after GC (DevTools)', bigMemory.liveNodes, `<= ${kDomGoalNodes}`,
       met(bigMemory.liveNodes <= kDomGoalNodes)],
      ['  elements', bigElements, '-', 'reported'],
      ['renderer PSS, 4 x 3 shown', mb(smallMemory.pss), '-', 'reported'],
      ['renderer PSS, 100 x 100 shown', mb(bigMemory.pss), '-', 'reported'],
      ['renderer PSS, a second 100 x 100', mb(secondMemory.pss), '-', 'reported'],
      ['  100 x 100 / 4 x 3', `${memoryRatio.toFixed(2)} x`, `<= ${kMemoryGoalRatio} x`,
       met(memoryRatio <= kMemoryGoalRatio)],
      ['renderer RSS, 4 x 3 / 100 x 100 / second', `${mb(smallMemory.rss)} / ` +
       `${mb(bigMemory.rss)} / ${mb(secondMemory.rss)}`, '-', 'reported'],
      ['JS heap, 4 x 3 / 100 x 100 / second', `${mb(smallMemory.jsHeap)} / ` +
       `${mb(bigMemory.jsHeap)} / ${mb(secondMemory.jsHeap)}`, '-', 'reported'],
      ['longest frame, 100 x 100 click', ms(longest.ms), `< ${kFrameGoalMs} ms`,
       met(longest.ms < kFrameGoalMs || busyThrough)],
      ['  busy pointer all through each gap over 1 s', busyThrough ? 'yes' : 'no', '-',
       'reported'],
      ['100 x 100 PDF, sheet tool (median of 3)', ms(toolMedian), '-', 'reported'],
      ['100 x 100 PDF, page.pdf (median of 3)', ms(pdfMedian), '-', 'reported'],
      ['page.pdf / sheet tool', `${ratio.toFixed(2)} x`, `<= ${kPdfGoalRatio} x`,
       met(ratio <= kPdfGoalRatio)],
    ];
    console.log(`${pad('measure', 48)} ${padLeft('value', 18)}  ${pad('goal', 10)} result`);
    for (const [name, value, goal, result] of rows) {
      console.log(`${pad(name, 48)} ${padLeft(value, 18)}  ${pad(goal, 10)} ${result}`);
    }
    console.log('');
    const list = (times) => times.map((time) => time.toFixed(1)).join(' ');
    console.log(`the page's renderer ${pid}; renderers that came with it (PSS): ` +
                fresh.map((candidate, i) => `${candidate} ${mb(freshMemory[i].pss)}`).join(', '));
    console.log(`4 x 3 clicks to print (ms): ${list(small.print)}`);
    console.log(`10 x 10 clicks to print (ms): ${list(medium.print)}; to the frame after: ` +
                `${list(medium.frame)}`);
    console.log(`100 x 100 clicks to print (ms): ${list(large.print)}; to the frame after: ` +
                `${list(large.frame)}`);
    console.log('100 x 100 click, gaps over 100 ms between frames: ' +
                (longGaps.map((gap) => `${gap.ms.toFixed(0)} ms (busy ` +
                                       `${gap.busyBefore ? 'on' : 'off'} -> ` +
                                       `${gap.busyAfter ? 'on' : 'off'})`).join(', ') || 'none'));
    console.log(`sheet tool runs (ms): ${list(toolTimes)}`);
    console.log(`page.pdf runs (ms): ${list(pdfTimes)}`);
    console.log(`100 x 100 PDF: sheet tool ${toolPdf.length} bytes, pages ${pageCount(toolPdf)}; ` +
                `page.pdf ${pdfBytes} bytes, pages ${pageCount(pagePdf)}; ` +
                `the page's display list ${sameSheet ? 'is' : 'is NOT'} the tool's --format ops`);
  } finally {
    fs.rmSync(workDir, { recursive: true, force: true });
    await browser.close();
    await server.stop();
  }
}

try {
  await main();
} catch (error) {
  console.error('web_bench:', error);
}
process.exit(0);
