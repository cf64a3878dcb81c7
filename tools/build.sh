#!/usr/bin/env bash
# Installs what is missing, then configures and builds avrpilot into build/ (run folder:
# build/run).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
