// The page's script: starts the program, which builds its window into
// #quorrin-window-host, connects the teacher's panel, and keeps the page
// working offline.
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
    navigator.serviceWorker.register('sw.js').catch((error) => {
      console.warn('Quorrin: no offline copy:', error);
    });
  }
}

async function start() {
  document.getElementById('quorrin-version').textContent = version;
  keepForOffline();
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
