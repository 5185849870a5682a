# Sourced by the Wine test steps: a fresh prefix, running test programs that
# end with "N passed, M failed", and the totals for the closing summary line.
# The sourcing script defines summary() to print its own summary line.

failed=()
passed_cases=0
failed_cases=0
output=$(mktemp)

# Makes a new, empty prefix at $WINEPREFIX; the caller exports WINEPREFIX,
# WINEDEBUG and WINEDLLOVERRIDES first.
fresh_wine_prefix() {
  rm -rf "$WINEPREFIX"
  echo "-- preparing a fresh Wine prefix"
  if ! wineboot --init >/dev/null 2>&1; then
    summary "FAILED (wineboot)"
    exit 1
  fi
}

# Runs a test program and adds the counts of its closing line.
run() {
  local name=$1
  shift
  echo "== $name"
  if ! timeout 300 "$@" | tee "$output"; then
    failed+=("$name")
  fi
  local counts
  counts=$(tr -d '\r' <"$output" | grep -E '^[0-9]+ passed, [0-9]+ failed$' | tail -n 1)
  if [[ -n "$counts" ]]; then
    passed_cases=$((passed_cases + ${counts%% *}))
    counts=${counts#*, }
    failed_cases=$((failed_cases + ${counts%% *}))
  fi
}

# Prints the summary line and exits 1 when anything failed; the text given
# follows the counts on success.
finish() {
  rm -f "$output"
  if ((${#failed[@]})); then
    summary "$passed_cases passed, $failed_cases failed; FAILED: ${failed[*]}"
    exit 1
  fi
  summary "$passed_cases passed, $failed_cases failed${1:+; $1}"
  exit 0
}
