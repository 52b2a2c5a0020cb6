#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite, then the threaded advertising tests under
# ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
(cd build && ctest -j"$(nproc)" --output-on-failure)
./scripts/tsan.sh
