// The page's script: starts the program, which builds its window into
// #quorrin-window-host, connects the teacher's panel, keeps the page
// working offline, offers a new version once it has arrived, and brings
// each sheet into view.
//
// For tests and for checking a sheet:
//   ?seed=S                         the seed counter reads S, S+1, S+2, ...,
//                                   as the sheet tool's --seed: reproducible,
//                                   not random-looking sheets
//   window.quorrin.lastDisplayList()  the last print as the sheet tool's
//                                   --format ops text
//   window.quorrin.ready            a promise, settled once the window is up
import createQuorrin from './quorrin.js';
import { version } from './version.js';

function connectTeachersPanel(program) {
  const answerKey = document.getElementById('quorrin-answer-key');
  const drawHands = document.getElementById('quorrin-draw-hands');
  const apply = () => {
    const writing = document.querySelector('input[name="quorrin-writing"]:checked');
    program.setLessonChoice(drawHands.checked, answerKey.checked,
                            writing ? Number(writing.value) : 0);
  };
  for (const input of document.querySelectorAll('#quorrin-teachers input')) {
    input.addEventListener('change', apply);
  }
  apply();
}

// iPadOS has no install prompt, and Safari drops a site's storage after a
// week unused unless it is on the home screen or kept as persistent.
function keepForOffline() {
  const iPad = /iPad/.test(navigator.userAgent) ||
               (navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1);
  const standalone = matchMedia('(display-mode: standalone)').matches || navigator.standalone;
  if (iPad && !standalone) document.getElementById('quorrin-ipad-hint').hidden = false;
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  if ('serviceWorker' in navigator) {
    // The worker's own script past the HTTP cache too, so that a host's
    // max-age cannot hide a new version.
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })
      .then(offerUpdates)
      .catch((error) => {
        console.warn('Quorrin: no offline copy:', error);
      });
  }
}

// Once a new version of the site has installed while this page runs an
// older one (a tab left open, or a returning visit served from the offline
// copy), a notice offers to reload into it. Nothing reloads unasked: a
// teacher may be in the middle of setting up a sheet.
function offerUpdates(registration) {
  const workers = navigator.serviceWorker;
  const notice = document.getElementById('quorrin-update');
  // The first visit's install is no update: there is no older version then.
  let controlled = workers.controller !== null;
  let takingOver = false;
  const show = () => {
    notice.hidden = false;
  };
  const watch = (worker) => {
    if (!worker) return;
    const installed = () => {
      if (worker.state === 'installed' && workers.controller) show();
    };
    installed();
    worker.addEventListener('statechange', installed);
  };
  watch(registration.waiting);
  watch(registration.installing);
  registration.addEventListener('updatefound', () => watch(registration.installing));

  // A new version that took over: this page asked for it, or another tab's
  // notice did, and this page still runs the old files.
  workers.addEventListener('controllerchange', () => {
    if (takingOver) {
      window.location.reload();
    } else if (controlled) {
      show();
    }
    controlled = true;
  });
  notice.querySelector('button').addEventListener('click', () => {
    const waiting = registration.waiting;
    if (!waiting) {
      window.location.reload();
      return;
    }
    takingOver = true;
    waiting.postMessage('quorrin-take-over');
    // A worker that does not answer must not leave the button dead.
    setTimeout(() => window.location.reload(), 3000);
  });

  // A tab left open all day is told too: the browser looks for a new
  // version only at a visit, so the page asks when it is looked at again,
  // and every hour.
  const lookForUpdate = () => registration.update().catch(() => {});
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') lookForUpdate();
  });
  setInterval(lookForUpdate, 60 * 60 * 1000);
}

// After 作成 the sheet stands in the preview. On a tablet that can be below
// the window, out of sight: it is scrolled into view, just before the print
// dialog opens, as little as shows its first page whole (or the page's top,
// when the page is taller than the screen), so that as much of the window
// as can stays in sight. A preview whose top is in the upper part of the
// screen is left where it is. The focus stays where it is, on the window,
// so the keyboard goes on working there.
function showEachSheet() {
  const preview = document.querySelector('.quorrin-preview');
  const print = window.print;
  window.print = (...args) => {
    const top = preview.getBoundingClientRect().top;
    if (top < 0 || top > window.innerHeight * 0.6) {
      const page = preview.querySelector('.quorrin-page') ?? preview;
      page.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    }
    return print.apply(window, args);
  };
}

async function start() {
  document.getElementById('quorrin-version').textContent = version;
  keepForOffline();
  showEachSheet();
  const program = await createQuorrin();
  connectTeachersPanel(program);
  return program;
}

const ready = start();
window.quorrin = {
  version,
  ready: ready.then(() => undefined),
  lastDisplayList: () => '',
};
ready.then((program) => {
  window.quorrin.lastDisplayList = () => program.lastDisplayList();
}, (error) => {
  console.error('Quorrin did not start:', error);
  const host = document.getElementById('quorrin-window-host');
  host.textContent = 'Quorrin を読みこめませんでした。ページを読みこみ直してください。';
});
