// "PDFで保存" of a 4 x 3 sheet in headless Chromium, beside the native sheet
// tool writing the same PDF, each figure beside its goal:
//
// - to the file: from the click on #quorrin-save-pdf (its event's time
//   stamp: a real click, as a browser lets a page start a second download
//   only from one) to the moment the page hands
//   the finished file to the browser's download (its link's click). Median
//   of 20 saves, after one that is not counted; goal at most 100 ms. Beside
//   it, the whole way from the click to the download reported to the driver,
//   as wall time in node;
// - the file's size, and the tool's `--format pdf` of the same sheet as a
//   whole process (median of 20), for scale.
//
// A benchmark, not a test: it exits 0 whether or not the goal is met.
//
//     QUORRIN_SITE=build/h-web/site QUORRIN_SHEET_TOOL=build/release/cli/quorrin-sheet \
//       node bench/save_pdf_bench.mjs
//
// The site defaults to the web preset's (build/web/site), the sheet tool to
// the release preset's; the browser is the one tests/web/support.mjs
// launches (QUORRIN_CHROMIUM to choose).
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { serve, launch, openPage, root } from '../tests/web/support.mjs';

const site = path.resolve(process.env.QUORRIN_SITE || path.join(root, 'build/web/site'));
const tool = path.resolve(process.env.QUORRIN_SHEET_TOOL ||
                          path.join(root, 'build/release/cli/quorrin-sheet'));

const kSaveGoalMs = 100;
const kSaves = 20;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => `${value.toFixed(1)} ms`;

function verdict(value, goal) {
  return value <= goal ? 'met' : 'NOT met';
}

async function main() {
  const server = await serve(site);
  const browser = await launch();
  try {
    const context = await browser.newContext({ viewport: { width: 1100, height: 800 },
                                               acceptDownloads: true });
    // A fresh page for each save: Chromium lets a page start only so many
    // downloads before it asks the user, which a headless browser cannot.
    const saveOnce = async () => {
      const page = await openPage(context, `${server.url}?seed=1`);
      await page.fill('#SpinEdit1 input', '4');
      await page.fill('#SpinEdit2 input', '3');
      // The moment of the click on the button and of the download link's
      // click, in the page's clock.
      await page.evaluate(() => {
        window.addEventListener('click', (event) => {
          if (event.target.id === 'quorrin-save-pdf') window.__clickedAt = event.timeStamp;
        }, true);
        const click = HTMLAnchorElement.prototype.click;
        HTMLAnchorElement.prototype.click = function handOver(...args) {
          if (this.download) window.__handedOverAt = performance.now();
          return click.apply(this, args);
        };
      });
      const wallStart = performance.now();
      const [download] = await Promise.all([
        page.waitForEvent('download'),
        page.click('#quorrin-save-pdf'),
      ]);
      const wallMs = performance.now() - wallStart;
      const { pageMs, size } = await page.evaluate(() => ({
        pageMs: window.__handedOverAt - window.__clickedAt,
        size: window.quorrin.lastSavedPdf.bytes.length,
      }));
      await download.delete();
      await page.close();
      return { pageMs, wallMs, size };
    };
    await saveOnce();
    const runs = [];
    for (let i = 0; i < kSaves; ++i) runs.push(await saveOnce());
    const { size } = runs[0];

    const toolRuns = [];
    for (let i = 0; i < kSaves; ++i) {
      const start = performance.now();
      execFileSync(tool, ['--format', 'pdf', '-o', '-', '--seed', '1', '--rows', '4',
                          '--cols', '3'],
                   { maxBuffer: 1 << 26, stdio: ['ignore', 'pipe', 'ignore'] });
      toolRuns.push(performance.now() - start);
    }

    const pageMedian = median(runs.map((run) => run.pageMs));
    console.log('PDFで保存, 4 x 3, median of', kSaves);
    console.log(`  click to the file handed to the download: ${ms(pageMedian)}` +
                `  (goal at most ${kSaveGoalMs} ms: ${verdict(pageMedian, kSaveGoalMs)})`);
    console.log(`  click to the download reported to the driver: ` +
                `${ms(median(runs.map((run) => run.wallMs)))}`);
    console.log(`  the file: ${size} bytes`);
    console.log(`  quorrin-sheet --format pdf, the same sheet, whole process: ` +
                `${ms(median(toolRuns))}`);
    await context.close();
  } finally {
    await browser.close();
    await server.stop();
  }
}

await main();
