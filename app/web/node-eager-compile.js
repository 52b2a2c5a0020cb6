// The Node game: V8 compiles the whole module with its optimising compiler before the game starts,
// so a bot run of a few hundred milliseconds plays at full speed from its first frame, instead of
// spending it in the baseline compiler while the optimised code is made. Flags of V8's own on
// node's command line (--liftoff, --wasm-lazy-compilation...) win: a run that only wants the
// outcome quickly can ask for the fast start back.
if (typeof process === 'object' && typeof require === 'function' &&
    !process.execArgv.some((flag) => /liftoff|wasm-lazy-compilation/.test(flag))) {
  const v8 = require('v8');
  v8.setFlagsFromString('--no-liftoff');
  v8.setFlagsFromString('--no-wasm-lazy-compilation');
}
