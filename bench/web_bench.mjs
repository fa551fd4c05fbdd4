// The browser build's size and speed on this machine, in headless Chromium,
// in one run, beside the goals each should meet:
//
// - the site's transfer size: every file of build/web/site gzip -9'd with
//   node's zlib, summed (each file's raw and gzip size listed too); goal at
//   most 300 KB (300,000 bytes);
// - from a click on "作成" to the print call: the click dispatched in the
//   page (performance.now() just before #Button1.click()) to the time the
//   counted window.print recorded. 4 x 3: median of 20 clicks, goal at most
//   50 ms; 10 x 10 (median of 5) and 100 x 100 (median of 3) reported only;
// - a 100 x 100 sheet rendered for print by page.pdf against the sheet
//   tool's `--format pdf` of the same sheet, taken in turn, 3 times each,
//   medians; goal page.pdf at most twice the tool's wall time.
//
// A benchmark, not a test: it exits 0 whether or not a goal is met.
//
//     node bench/web_bench.mjs
//
// The site must be built already (the web preset). The sheet tool is
// build/m-release/cli/quorrin-sheet, or QUORRIN_SHEET_TOOL; the browser is
// the one tests/web/support.mjs launches (QUORRIN_CHROMIUM to choose).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import zlib from 'node:zlib';
import { serve, launch, openPage, root } from '../tests/web/support.mjs';

const site = path.join(root, 'build/web/site');
const tool = process.env.QUORRIN_SHEET_TOOL || path.join(root, 'build/m-release/cli/quorrin-sheet');

const kSiteGoalBytes = 300_000;
const kClickGoalMs = 50;
const kPdfGoalRatio = 2;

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

// One click, dispatched in the page, to the print call it leads to (ms).
// The print stub is wrapped for this click only, so nothing polls meanwhile.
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
      resolve(window.__printTimes[before] - start);
    };
    const start = performance.now();
    document.getElementById('Button1').click();
  }));
}

// The next frame after a print, so that one click's leftovers (the busy
// pointer going, layout of the new sheet) do not fall into the next.
function settle(page) {
  return page.evaluate(() => new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(resolve, 0));
  }));
}

async function clickTimes(page, rows, cols, clicks) {
  await setCounts(page, rows, cols);
  const times = [];
  for (let i = 0; i < clicks; ++i) {
    times.push(await clickToPrint(page));
    await settle(page);
  }
  return times;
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
    const rows = [
      ['site, gzip -9 total', `${(gzipTotal / 1000).toFixed(1)} KB`,
       `<= ${kSiteGoalBytes / 1000} KB`, met(gzipTotal <= kSiteGoalBytes)],
      ['click to print, 4 x 3 (median of 20)', ms(median(small)), `<= ${kClickGoalMs} ms`,
       met(median(small) <= kClickGoalMs)],
      ['  the last 10 of those 20 (median)', ms(median(small.slice(10))), '-', 'reported'],
      ['click to print, 10 x 10 (median of 5)', ms(median(medium)), '-', 'reported'],
      ['click to print, 100 x 100 (median of 3)', ms(median(large)), '-', 'reported'],
      ['100 x 100 PDF, sheet tool (median of 3)', ms(toolMedian), '-', 'reported'],
      ['100 x 100 PDF, page.pdf (median of 3)', ms(pdfMedian), '-', 'reported'],
      ['page.pdf / sheet tool', `${ratio.toFixed(2)} x`, `<= ${kPdfGoalRatio} x`,
       met(ratio <= kPdfGoalRatio)],
    ];
    console.log(`${pad('measure', 42)} ${padLeft('value', 10)}  ${pad('goal', 10)} result`);
    for (const [name, value, goal, result] of rows) {
      console.log(`${pad(name, 42)} ${padLeft(value, 10)}  ${pad(goal, 10)} ${result}`);
    }
    console.log('');
    const list = (times) => times.map((time) => time.toFixed(1)).join(' ');
    console.log(`4 x 3 clicks (ms): ${list(small)}`);
    console.log(`10 x 10 clicks (ms): ${list(medium)}`);
    console.log(`100 x 100 clicks (ms): ${list(large)}`);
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
