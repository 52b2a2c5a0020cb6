// The page around the game: reads the query's options, fetches the module's code, script and data
// at once and side by side (counting their real bytes for the progress bar), compiles the code as
// it streams in, starts the module with the options, keeps its own controls off the game's view,
// and tells the player in plain words when a link asks for something the game does not have.
(function () {
  'use strict';
  const params = new URLSearchParams(location.search);
  const root = document.documentElement;
  const body = document.body;
  const canvas = document.getElementById('game');
  const progress = document.getElementById('progress');
  const progressFill = document.getElementById('progress-fill');
  const progressText = document.getElementById('progress-text');
  const problem = document.getElementById('problem');
  const controls = document.getElementById('controls');
  const muteButton = document.getElementById('mute');
  const fullScreenButton = document.getElementById('fullscreen');
  const installButton = document.getElementById('install');
  const turnCard = document.getElementById('turn-phone');

  // The build's files carry its version in their addresses, so a new build is new addresses.
  const build = root.dataset.build || 'dev';
  const sizes = JSON.parse(root.dataset.sizes || '{}');
  const versioned = (name) => `${name}?v=${build}`;

  // Three device pixels to a CSS pixel draw 2.25 times the pixels of two for no text a player can
  // tell apart: the canvas is sized at two at most (the browser's backend reads this to size it).
  // ?maxpixelratio=N moves the cap, for measurements.
  const devicePixels = window.devicePixelRatio || 1;
  const canvasPixelRatio = Math.min(devicePixels, Number(params.get('maxpixelratio')) || 2);
  Object.defineProperty(window, 'devicePixelRatio', { get: () => canvasPixelRatio, configurable: true });

  // The query's options are the command line's: ?level=N&seed=S&autoplay=1&fixedstep=1&input=URL&trace=1.
  const GAME_OPTIONS = { level: 'level', seed: 'seed', autoplay: 'autoplay', 'fixed-step': 'fixedstep',
    input: 'input', trace: 'trace' };
  const args = [];
  if (params.has('level')) args.push('--level', params.get('level'));
  if (params.has('seed')) args.push('--seed', params.get('seed'));
  if (params.get('autoplay') === '1') args.push('--autoplay');
  if (params.get('fixedstep') === '1') args.push('--fixed-step');
  if (params.get('trace') === '1') args.push('--trace', '/dev/stdout');
  const inputUrl = params.get('input');

  // Download progress: the uncompressed bytes that have arrived, of the sizes the build wrote down.
  // A host may compress (its Content-Length then counts other bytes) or send no length at all.
  const arrived = { 'sixtrials.wasm': 0, 'sixtrials.data': 0, 'sixtrials.js': 0 };
  function showProgress() {
    let loaded = 0;
    let total = 0;
    for (const name of Object.keys(arrived)) {
      const size = sizes[name] || 0;
      loaded += Math.min(arrived[name], size);
      total += size;
    }
    const percent = total > 0 ? Math.floor((100 * loaded) / total) : 0;
    progressFill.style.width = percent + '%';
    progress.setAttribute('aria-valuenow', String(percent));
    progressText.textContent = total > 0 ? `Loading… ${percent}%` : 'Loading…';
  }

  // A response whose body is counted as it passes on to its reader, of the type its name says
  // (a host may not know WebAssembly's, which a streaming compile needs).
  async function fetchCounted(name, type) {
    const response = await fetch(versioned(name));
    if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
    if (!response.body || typeof TransformStream === 'undefined') {
      const whole = await response.arrayBuffer();  // no stream to count: all at once
      arrived[name] = whole.byteLength;
      showProgress();
      return new Response(whole, { headers: { 'Content-Type': type } });
    }
    const counter = new TransformStream({
      transform(chunk, controller) {
        arrived[name] += chunk.byteLength;
        showProgress();
        controller.enqueue(chunk);
      },
    });
    return new Response(response.body.pipeThrough(counter), { headers: { 'Content-Type': type } });
  }

  const errorLines = [];
  function showProblem(title, detail, cleanQuery) {
    progress.hidden = true;
    problem.hidden = false;
    problem.querySelector('.title').textContent = title;
    problem.querySelector('.detail').textContent = detail || '';
    const link = problem.querySelector('a.start');
    link.hidden = cleanQuery === null;
    if (cleanQuery !== null) {
      const query = cleanQuery.toString();
      link.href = location.pathname + (query ? `?${query}` : '');
    }
    console.warn(`Six Trials: ${title} ${detail || ''}`.trim());
  }
  function showLoadFailure(error) {
    showProblem('The game could not be loaded.', 'Check the connection and reload the page.', null);
    console.warn(error);
  }

  // The query without the options the game refused: the one its message names, or all of them.
  function queryWithout(message) {
    const clean = new URLSearchParams(params);
    const named = /--([a-z-]+)/.exec(message) || (/^sixtrials: (level) /.exec(message));
    const option = named && GAME_OPTIONS[named[1]];
    const drop = option ? [option] : Object.values(GAME_OPTIONS);
    for (const key of drop) clean.delete(key);
    return clean;
  }
  function gameStopped(code) {
    const message = errorLines.join('\n');
    if (code === 2) {
      showProblem("This link asks for something the game doesn't have.", message, queryWithout(message));
    } else {
      showProblem('The game stopped.', message || `(exit code ${code})`, new URLSearchParams());
    }
  }

  // Everything starts downloading at once: the code (compiled while it streams in), the script and
  // the data. The script runs once the data is in, which it then takes without a download of its own.
  const compiled = fetchCounted('sixtrials.wasm', 'application/wasm').then((response) =>
    WebAssembly.compileStreaming ? WebAssembly.compileStreaming(response)
      : response.arrayBuffer().then((code) => WebAssembly.compile(code)));
  const data = fetchCounted('sixtrials.data', 'application/octet-stream').then((response) => response.arrayBuffer());
  const script = fetchCounted('sixtrials.js', 'text/javascript').then((response) => response.text());
  compiled.catch(showLoadFailure);

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
      return;
    }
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

  let muted = false;
  window.Module = {
    canvas,
    pageTest: params.get('test') === '1',
    noInitialRun: true,
    print: (line) => console.log(line),
    // The game's own notes go to the console as notes; a refused option is told on the page.
    printErr: (line) => {
      console.info(line);
      errorLines.push(line);
    },
    getPreloadedPackage: () => preloadedData,
    instantiateWasm(imports, receive) {
      compiled
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch(showLoadFailure);
      return {};
    },
    onRuntimeInitialized: start,
    showMuted(isMuted) {
      muted = isMuted;
      muteButton.setAttribute('aria-pressed', muted ? 'true' : 'false');
      muteButton.textContent = muted ? 'Sound off' : 'Sound on';
    },
    toggleFullScreen,
  };
  let preloadedData = null;

  async function start() {
    try {
      if (inputUrl) {
        let text;
        try {
          const response = await fetch(inputUrl);
          if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
          text = await response.text();
        } catch (error) {
          showProblem("This link's replay could not be fetched.", `${inputUrl}: ${error.message}`,
            queryWithout('--input'));
          return;
        }
        Module.FS.writeFile('/input.script', text);
        args.push('--input', '/input.script');
      }
      errorLines.length = 0;
      const code = Module.callMain(args);
      if (code) gameStopped(code);
    } catch (error) {
      if (error && error.name === 'ExitStatus') gameStopped(error.status);
      else showProblem('The game could not start.', String(error && error.message ? error.message : error), null);
    }
  }

  Promise.all([script, data]).then(([text, bytes]) => {
    preloadedData = bytes;
    const element = document.createElement('script');
    element.src = URL.createObjectURL(new Blob([text], { type: 'text/javascript' }));
    document.body.appendChild(element);
  }).catch(showLoadFailure);

  // The page's controls sit where the game's view is not: in a band beside it when the window is
  // wide enough, else above it, the canvas then starting below them. The game's own buttons (an
  // advertisement's Close among them) are all inside its view, so nothing of the page covers one.
  const VIEW_ASPECT = 9 / 16;
  function layOut() {
    const width = window.innerWidth;
    const height = window.innerHeight;
    const margin = 6;
    const controlsWidth = controls.offsetWidth + 2 * margin;
    const controlsHeight = controls.offsetHeight + 2 * margin;
    const viewWidth = Math.min(width, height * VIEW_ASPECT);
    const sideBand = (width - viewWidth) / 2;
    const topBand = (height - width / VIEW_ASPECT) / 2;
    let canvasTop = 0;
    if (sideBand < controlsWidth && topBand < controlsHeight) canvasTop = controlsHeight;
    if (canvas.style.top !== `${canvasTop}px`) {
      canvas.style.top = `${canvasTop}px`;
      canvas.style.height = `${height - canvasTop}px`;
      // The browser's backend sizes the drawing from the canvas on a resize.
      window.dispatchEvent(new Event('resize'));
    }
  }
  window.addEventListener('resize', layOut);
  new ResizeObserver(layOut).observe(controls);
  layOut();

  // A phone on its side is too low for the game's upright view: a card asks to turn it, and the
  // game waits beneath it as it does while the page is hidden.
  const sideways = window.matchMedia('(orientation: landscape) and (pointer: coarse) and (max-height: 540px)');
  function followOrientation() {
    turnCard.hidden = !sideways.matches;
    if (Module._sixtrials_set_covered) Module._sixtrials_set_covered(sideways.matches ? 1 : 0);
  }
  sideways.addEventListener('change', followOrientation);

  // The progress bar goes once the first frame is on screen; then the service worker may keep
  // the files this visit fetched. A lost game gives a phone a short buzz, unless the sound is off.
  let offeredWorker = false;
  new MutationObserver(() => {
    if (body.dataset.state !== 'loading') {
      if (!body.dataset.firstFrameMs) body.dataset.firstFrameMs = String(Math.round(performance.now()));
      progress.hidden = true;
      followOrientation();
      if (!offeredWorker && 'serviceWorker' in navigator) {
        offeredWorker = true;
        navigator.serviceWorker.register('sw.js').catch(() => {});
      }
    }
  }).observe(body, { attributes: true, attributeFilter: ['data-state'] });
  let lastResult = '';
  new MutationObserver(() => {
    const result = body.dataset.result || '';
    if (result === 'lose' && lastResult !== 'lose' && !muted && navigator.vibrate) navigator.vibrate(200);
    lastResult = result;
  }).observe(body, { attributes: true, attributeFilter: ['data-result'] });

  muteButton.addEventListener('click', () => {
    unlockSound();
    if (Module._sixtrials_toggle_mute) Module._sixtrials_toggle_mute();
    muteButton.blur();
  });
  fullScreenButton.addEventListener('click', () => {
    toggleFullScreen();
    fullScreenButton.blur();
  });

  // Where the browser offers to install the page as an app, the page offers it too.
  let installOffer = null;
  window.addEventListener('beforeinstallprompt', (event) => {
    event.preventDefault();
    installOffer = event;
    installButton.hidden = false;
  });
  installButton.addEventListener('click', () => {
    if (!installOffer) return;
    installOffer.prompt();
    installOffer.userChoice.finally(() => {
      installOffer = null;
      installButton.hidden = true;
    });
  });
  window.addEventListener('appinstalled', () => {
    installButton.hidden = true;
  });
})();
