#!/usr/bin/env bash
# Builds and runs every test: the whole suite in the dev build, then the
# engine tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev
cmake --preset asan >/dev/null
cmake --build --preset asan --target vellora_engine_tests
ctest --preset asan
