#!/usr/bin/env bash
# Builds the program and starts it. Installs what it needs first.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
scripts/setup.sh
scripts/build.sh build
exec build/tools/korvane-report --monitor
