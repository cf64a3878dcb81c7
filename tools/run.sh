#!/usr/bin/env bash
# Builds avrpilot and starts it from its run folder with the bundled catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
exec build/run/avrpilot "$@"
