#!/usr/bin/env bash
# Builds and runs every test: the whole suite in the dev build, the game once
# in a real window on a virtual display (scripts/window-smoke.sh), the engine
# and game tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# (each test alone, then the game tests shuffled in one process), then the
# save loader's fuzz target (clang) for a minute over the saves of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev
bash scripts/window-smoke.sh build/dev/vellora
cmake --preset asan >/dev/null
cmake --build --preset asan --target vellora_engine_tests vellora_game_tests
ctest --preset asan
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
# A fresh working corpus, so that what the fuzzer finds stays out of the
# sources; a finding stops the run with its input under build/fuzz/.
rm -rf build/fuzz/corpus && mkdir -p build/fuzz/corpus
build/fuzz/tests/vellora_save_fuzz -max_total_time=60 -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
  -artifact_prefix=build/fuzz/ build/fuzz/corpus tests/fuzz/corpus tests/core/data
