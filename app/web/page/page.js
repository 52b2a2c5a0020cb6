// The page around the game: reads the query's options, shows the download's progress, starts the
// module with them, unlocks sound on the first touch, and works the mute and full-screen buttons.
(function () {
  'use strict';
  const params = new URLSearchParams(location.search);
  const body = document.body;
  const canvas = document.getElementById('game');
  const progress = document.getElementById('progress');
  const progressFill = document.getElementById('progress-fill');
  const progressText = document.getElementById('progress-text');
  const muteButton = document.getElementById('mute');
  const fullScreenButton = document.getElementById('fullscreen');

  // The query's options are the command line's: ?level=N&seed=S&autoplay=1&fixedstep=1&input=URL&trace=1.
  const args = [];
  if (params.has('level')) args.push('--level', params.get('level'));
  if (params.has('seed')) args.push('--seed', params.get('seed'));
  if (params.get('autoplay') === '1') args.push('--autoplay');
  if (params.get('fixedstep') === '1') args.push('--fixed-step');
  if (params.get('trace') === '1') args.push('--trace', '/dev/stdout');
  const inputUrl = params.get('input');

  // Download progress: the module's code and its data, together.
  const bytes = { code: [0, 0], data: [0, 0] };
  function showProgress() {
    const loaded = bytes.code[0] + bytes.data[0];
    const total = bytes.code[1] + bytes.data[1];
    const percent = total > 0 ? Math.min(100, Math.round((100 * loaded) / total)) : 0;
    progressFill.style.width = percent + '%';
    progress.setAttribute('aria-valuenow', String(percent));
    progressText.textContent = total > 0 ? `Loading… ${percent}%` : 'Loading…';
  }
  function fail(message) {
    progress.hidden = false;
    progressText.textContent = message;
  }
  const errors = [];

  async function fetchWithProgress(url, slot) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
    const total = Number(response.headers.get('Content-Length')) || 0;
    if (!response.body || !total) return new Uint8Array(await response.arrayBuffer());
    bytes[slot][1] = total;
    const reader = response.body.getReader();
    const out = new Uint8Array(total);
    let at = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      out.set(value, at);
      at += value.length;
      bytes[slot][0] = at;
      showProgress();
    }
    return out;
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
      return;
    }
    const root = document.documentElement;
    if (!root.requestFullscreen) return;
    root.requestFullscreen({ navigationUI: 'hide' }).then(() => {
      if (screen.orientation && screen.orientation.lock) screen.orientation.lock('portrait').catch(() => {});
    }).catch(() => {});
  }

  // Browsers keep sound off until the player touches the page: the first touch, click or key starts it.
  function unlockSound() {
    const context = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== 'running') context.resume().catch(() => {});
  }
  for (const kind of ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown']) {
    document.addEventListener(kind, unlockSound, { capture: true, passive: true });
  }

  window.Module = {
    canvas,
    pageTest: params.get('test') === '1',
    noInitialRun: true,
    print: (line) => console.log(line),
    printErr: (line) => {
      console.error(line);
      errors.push(line);
    },
    // The data file's loader reports "Downloading data... (loaded/total)".
    setStatus: (status) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status || '');
      if (m) {
        bytes.data = [Number(m[1]), Number(m[2])];
        showProgress();
      }
    },
    instantiateWasm(imports, receive) {
      fetchWithProgress('sixtrials.wasm', 'code')
        .then((code) => WebAssembly.instantiate(code, imports))
        .then((result) => receive(result.instance, result.module))
        .catch((error) => fail(`The game could not be loaded: ${error.message}`));
      return {};
    },
    onRuntimeInitialized: start,
    showMuted(muted) {
      muteButton.setAttribute('aria-pressed', muted ? 'true' : 'false');
      muteButton.textContent = muted ? 'Sound off' : 'Sound on';
    },
    toggleFullScreen,
  };

  async function start() {
    try {
      if (inputUrl) {
        const response = await fetch(inputUrl);
        if (!response.ok) throw new Error(`${inputUrl}: ${response.status} ${response.statusText}`);
        Module.FS.writeFile('/input.script', await response.text());
        args.push('--input', '/input.script');
      }
      const code = Module.callMain(args);
      if (code) fail(errors.join('\n') || `The game stopped (exit code ${code}).`);
    } catch (error) {
      if (error && error.name === 'ExitStatus') fail(errors.join('\n') || `The game stopped (exit code ${error.status}).`);
      else fail(`The game could not start: ${error && error.message ? error.message : error}`);
    }
  }

  // The progress bar goes once the first frame is on screen.
  new MutationObserver(() => {
    if (body.dataset.state !== 'loading') progress.hidden = true;
  }).observe(body, { attributes: true, attributeFilter: ['data-state'] });

  muteButton.addEventListener('click', () => {
    unlockSound();
    if (Module._sixtrials_toggle_mute) Module._sixtrials_toggle_mute();
    muteButton.blur();
  });
  fullScreenButton.addEventListener('click', () => {
    toggleFullScreen();
    fullScreenButton.blur();
  });

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
  }

  const script = document.createElement('script');
  script.src = 'sixtrials.js';
  script.onerror = () => fail('The game could not be loaded.');
  document.body.appendChild(script);
})();
