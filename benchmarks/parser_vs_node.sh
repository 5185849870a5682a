#!/usr/bin/env bash
# Sets the parser's time per report beside node running the same three
# patterns over the same steps on the same fixtures. The two run alternately,
# so that both see the same load of a shared machine; prints the median of each
# and the ratio node / C++. Not a test: nothing here passes or fails.
#
#   benchmarks/parser_vs_node.sh [build folder, default build] [runs, default 7]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
runs=${2:-7}
benchmark=$root/$build/benchmarks/parser_benchmark
fixtures=$root/tests/fixtures/netsh
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

for run in $(seq "$runs"); do
  "$benchmark" --benchmark_filter='^parse/(mean over all fixtures|en_windows11\.txt)$' \
    --benchmark_min_time=0.25 --benchmark_format=json >"$results/cpp_$run.json"
  node "$root/benchmarks/parser_node_reference.mjs" "$fixtures" en_windows11.txt >"$results/node_$run.json"
done

node - "$results" "$runs" <<'SCRIPT'
const { readFileSync } = require('node:fs');
const [folder, runs] = process.argv.slice(2);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const cpp = { mean: [], windows11: [] };
const node = { mean: [], windows11: [] };
for (let run = 1; run <= Number(runs); ++run) {
  for (const b of JSON.parse(readFileSync(`${folder}/cpp_${run}.json`)).benchmarks) {
    if (b.name === 'parse/mean over all fixtures') cpp.mean.push(b.per_report);
    if (b.name === 'parse/en_windows11.txt') cpp.windows11.push(b.cpu_time * { ns: 1e-9, us: 1e-6, ms: 1e-3 }[b.time_unit]);
  }
  const reference = JSON.parse(readFileSync(`${folder}/node_${run}.json`));
  node.mean.push(reference.mean);
  node.windows11.push(reference.each['en_windows11.txt']);
}
const micro = (seconds) => `${(seconds * 1e6).toFixed(3)} µs`;
console.log(`medians of ${runs} alternated runs, CPU time per parse`);
for (const [label, key] of [['mean over all fixtures', 'mean'], ['en_windows11.txt', 'windows11']]) {
  const c = median(cpp[key]);
  const n = median(node[key]);
  console.log(`${label.padEnd(24)} C++ ${micro(c)}   node ${micro(n)}   node / C++ = ${(n / c).toFixed(2)}`);
}
SCRIPT
