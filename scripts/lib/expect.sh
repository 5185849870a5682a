# Sourced by the test scripts: a check of the script's own, counted in the
# totals the sourcing script keeps (passed_cases, failed_cases, failed).
expect() {
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
    passed_cases=$((passed_cases + 1))
  else
    echo "FAIL: $what"
    failed_cases=$((failed_cases + 1))
    failed+=("$what")
  fi
}
