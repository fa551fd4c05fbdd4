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
//   window.quorrin.setLesson({ answers: true, 'answer-style': 'kanji',
//                              'minute-ring': true, tricky: 30 })
//                                   sets the teacher's panel, its choices
//                                   named and spelled as the sheet tool's
//                                   options; window.quorrin.lesson() gives
//                                   them all back
//   window.quorrin.setClass({ names: 'あおい\nたろう', writeNames: true,
//                             reprint: '' })
//                                   sets the panel's class section, as its
//                                   fields take them; window.quorrin.classSet()
//                                   gives them back
//   window.quorrin.lastSavedPdf     { name, bytes } of the last "PDFで保存"
//                                   (bytes a Uint8Array), null before one
import createQuorrin from './quorrin.js';
import { version } from './version.js';

// The teacher's panel. Each control is #quorrin-NAME, NAME the sheet tool's
// option, and holds its value in the tool's words: a checkbox for a switch
// (--answers), a group of radios named after it for a choice of words
// (--answer-style kana|kanji|digits), a number field for --tricky (empty
// for a number that may be left out, data-unset: --cross-hour), a text
// field for a list (--minutes 10,20,30; empty for the default). The
// panel's choices are kept on the device and come back at the next visit;
// the window itself starts fresh, as on the desktop.
const kLessonStorage = 'quorrin-lesson';

function lessonControls() {
  return Array.from(document.querySelectorAll('#quorrin-teachers [data-lesson]'),
                    (control) => [control.id.replace(/^quorrin-/, ''), control]);
}

// A number field's text as a whole number within its bounds.
function numberIn(field, value) {
  const number = Math.round(Number(value));
  if (!Number.isFinite(number)) return Number(field.min);
  return Math.min(Number(field.max), Math.max(Number(field.min), number));
}

function readPanel() {
  const choices = {};
  for (const [name, control] of lessonControls()) {
    if (control.type === 'checkbox') {
      choices[name] = control.checked;
    } else if (control.type === 'number') {
      const unset = control.value.trim() === '' && 'unset' in control.dataset;
      choices[name] = unset ? '' : numberIn(control, control.value);
    } else if (control.type === 'text') {
      // As a Japanese keyboard may type it: wide digits, 、 or ， between them.
      choices[name] = control.value.replace(/[\s\u3000]/g, '').replace(/[、，]/g, ',')
        .replace(/[０-９]/g, (digit) => String.fromCharCode(digit.charCodeAt(0) - 0xFEE0));
    } else {
      const chosen = control.querySelector('input:checked');
      choices[name] = chosen ? chosen.value : control.querySelector('input').value;
    }
  }
  return choices;
}

// Sets the named controls; throws for a name or a value the panel has not.
function showInPanel(choices) {
  const controls = new Map(lessonControls());
  for (const [name, value] of Object.entries(choices)) {
    const control = controls.get(name);
    if (!control) throw new Error(`no lesson choice is called '${name}'`);
    if (control.type === 'checkbox') {
      if (typeof value !== 'boolean') throw new Error(`${name}: expected true or false`);
      control.checked = value;
    } else if (control.type === 'number' && value === '' && 'unset' in control.dataset) {
      control.value = '';
    } else if (control.type === 'text') {
      if (typeof value !== 'string') throw new Error(`${name}: expected a text`);
      control.value = value;
    } else if (control.type === 'number') {
      const number = Number(value);
      if (!Number.isInteger(number) || number < Number(control.min) ||
          number > Number(control.max)) {
        throw new Error(`${name}: expected a whole number from ${control.min} to ${control.max}`);
      }
      control.value = String(number);
    } else {
      const radio = Array.from(control.querySelectorAll('input')).find((r) => r.value === value);
      if (!radio) {
        const words = Array.from(control.querySelectorAll('input'), (r) => r.value);
        throw new Error(`${name}: expected ${words.join(', ')}, not '${value}'`);
      }
      radio.checked = true;
    }
  }
}

function connectTeachersPanel(program) {
  const apply = () => {
    const choices = readPanel();
    const tricky = document.getElementById('quorrin-tricky');
    tricky.value = String(choices.tricky);
    program.setLessonChoices(choices);
    try {
      localStorage.setItem(kLessonStorage, JSON.stringify(choices));
    } catch {
      // Storage can be off (a private window); the panel works without it.
    }
  };
  try {
    const kept = JSON.parse(localStorage.getItem(kLessonStorage) ?? '{}');
    // Choice by choice, so that one a later version dropped loses only itself.
    for (const [name, value] of Object.entries(kept)) {
      try {
        showInPanel({ [name]: value });
      } catch {
        // Left as the page has it.
      }
    }
  } catch {
    // Nothing kept, or unreadable: the panel's defaults.
  }
  for (const input of document.querySelectorAll('#quorrin-teachers input')) {
    input.addEventListener('change', apply);
  }
  apply();
  return {
    setLesson(choices) {
      showInPanel(choices);
      apply();
    },
    lesson: readPanel,
  };
}

// The class section: a class list (one name a line, or the number of
// children), whether the names are written, and a key's code to print one
// sheet again. The names are the children's: they go to the program in
// this page and nowhere else, and are kept on the device only while
// この端末に保存 is ticked; 名前をけす forgets them at once.
const kClassStorage = 'quorrin-class';

function connectClassSection(program) {
  const names = document.getElementById('quorrin-class');
  const writeNames = document.getElementById('quorrin-write-names');
  const keep = document.getElementById('quorrin-class-keep');
  const reprint = document.getElementById('quorrin-reprint');
  const read = () => ({
    // A number typed on a Japanese keyboard may come in wide digits.
    names: /^[\s\u3000]*[0-9０-９]+[\s\u3000]*$/.test(names.value)
      ? names.value.trim().replace(/[０-９]/g, (d) => String.fromCharCode(d.charCodeAt(0) - 0xFEE0))
      : names.value,
    writeNames: writeNames.checked,
    reprint: reprint.value.trim(),
  });
  const store = () => {
    try {
      if (keep.checked) {
        localStorage.setItem(kClassStorage,
                             JSON.stringify({ names: names.value, writeNames: writeNames.checked }));
      } else {
        localStorage.removeItem(kClassStorage);
      }
    } catch {
      // Storage can be off (a private window); the section works without it.
    }
  };
  const apply = () => {
    program.setClassChoices(read());
    store();
  };
  try {
    const kept = JSON.parse(localStorage.getItem(kClassStorage) ?? 'null');
    if (kept && typeof kept.names === 'string') {
      names.value = kept.names;
      writeNames.checked = kept.writeNames === true;
      keep.checked = true;
    }
  } catch {
    // Nothing kept, or unreadable: an empty class.
  }
  names.addEventListener('input', apply);
  reprint.addEventListener('input', apply);
  writeNames.addEventListener('change', apply);
  keep.addEventListener('change', apply);
  document.getElementById('quorrin-class-forget').addEventListener('click', () => {
    names.value = '';
    keep.checked = false;
    apply();
  });
  apply();
  return {
    setClass(chosen) {
      if ('names' in chosen) names.value = String(chosen.names);
      if ('writeNames' in chosen) writeNames.checked = chosen.writeNames === true;
      if ('reprint' in chosen) reprint.value = String(chosen.reprint);
      apply();
    },
    classSet: read,
  };
}

// "PDFで保存": the sheet 作成 would print, with the panel's choices, as a PDF
// named for the local time it was made (quorrin-20260401-0930.pdf). Where
// the device shares files (iPad, Android), the share sheet takes it, to
// Classroom, Drive or AirDrop; elsewhere it downloads. A sheet that fails
// shows its error box, as 作成 does, and nothing is saved.
function pdfName(now) {
  const two = (number) => String(number).padStart(2, '0');
  return `quorrin-${now.getFullYear()}${two(now.getMonth() + 1)}${two(now.getDate())}-` +
         `${two(now.getHours())}${two(now.getMinutes())}.pdf`;
}

function download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  // The download has taken the bytes once the click has been handled.
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

async function hand(bytes, name) {
  const blob = new Blob([bytes], { type: 'application/pdf' });
  const file = new File([blob], name, { type: 'application/pdf' });
  if (navigator.canShare?.({ files: [file] })) {
    try {
      await navigator.share({ files: [file], title: name });
      return;
    } catch (error) {
      // Closing the share sheet is the teacher's choice; anything else
      // (a browser that lets no share start here) falls back to a download.
      if (error.name === 'AbortError') return;
    }
  }
  download(blob, name);
}

function connectSaveButton(program) {
  const button = document.getElementById('quorrin-save-pdf');
  button.addEventListener('click', () => {
    const bytes = program.savePdf();
    if (!bytes) return;
    const saved = { name: pdfName(new Date()), bytes };
    window.quorrin.lastSavedPdf = saved;
    hand(saved.bytes, saved.name).catch((error) => console.error('Quorrin: not saved:', error));
  });
  button.disabled = false;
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

  // A page put away in the back-forward cache (the teacher went on to
  // another site) still holds the old version in some browsers, and the new
  // one would wait for it; it is told that this page is no longer open.
  window.addEventListener('pagehide', (event) => {
    if (event.persisted && registration.waiting) {
      registration.waiting.postMessage('quorrin-put-away');
    }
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
  const panel = { ...connectTeachersPanel(program), ...connectClassSection(program) };
  return { program, panel };
}

const ready = start();
window.quorrin = {
  version,
  ready: ready.then(() => undefined),
  lastDisplayList: () => '',
  lastSavedPdf: null,
};
ready.then(({ program, panel }) => {
  window.quorrin.lastDisplayList = () => program.lastDisplayList();
  window.quorrin.setLesson = panel.setLesson;
  window.quorrin.lesson = panel.lesson;
  window.quorrin.setClass = panel.setClass;
  window.quorrin.classSet = panel.classSet;
  connectSaveButton(program);
}, (error) => {
  console.error('Quorrin did not start:', error);
  const host = document.getElementById('quorrin-window-host');
  host.textContent = 'Quorrin を読みこめませんでした。ページを読みこみ直してください。';
});
