#!/usr/bin/env bash
# Builds avrpilot and runs every test (unit, window and end-to-end tests under CTest).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 300
