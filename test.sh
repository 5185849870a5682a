#!/usr/bin/env bash
# Builds everything and runs every test: logic tests, the same logic tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, a short run of each
# fuzz harness, view tests on the offscreen platform, the program end to end
# under a virtual display, and the Windows parts under Wine. Installs what it
# needs first.
set -uo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"

scripts/setup.sh || exit 1

failed=()
step() {
  local name=$1
  shift
  echo "== $name"
  if ! "$@"; then
    failed+=("$name")
  fi
}

step "build" scripts/build.sh build
step "tests" ctest --test-dir build --output-on-failure --parallel 2
step "sanitizer build" scripts/build.sh build-sanitize -DKORVANE_SANITIZE=ON -DKORVANE_LOGIC_ONLY=ON
step "sanitizer tests" ctest --test-dir build-sanitize --output-on-failure --parallel 2 -L logic
step "fuzz" scripts/fuzz.sh 30
for extra in scripts/test-*.sh; do
  [[ -x "$extra" ]] && step "$(basename "$extra" .sh)" "$extra"
done

if ((${#failed[@]})); then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "All test steps passed."
