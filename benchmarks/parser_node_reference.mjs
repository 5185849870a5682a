// The reference the C++ parser is measured against: the report's three
// patterns exactly as written, run by node's own regular-expression engine
// over the same steps, on the same report fixtures.
//
//   node parser_node_reference.mjs FIXTURE_FOLDER [FIXTURE_NAME...]
//
// Prints one JSON line: the mean time of one parse over all fixtures and the
// time of one parse of each fixture named, in seconds of the process's CPU time
// (the C++ benchmark's figures are CPU time too: on a shared machine the wall
// clock counts other programs' turns).

import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

const lineBreak = /\r\n|\n|\r/;
const signalPattern = /(\d{1,3})\s*%/;
const ratePattern = /(?:mbps|mbit|мбит|мбіт)[^\n:]*:\s*([\d]+(?:[.,]\d+)?)/i;
const locationRefusalPattern = /ms-settings:privacy-location|WlanQueryInterface[^\d\r\n]*5(?!\d)/;
const accessPointAddress = /^[0-9a-f]{2}(?:[:-][0-9a-f]{2}){5}$/i;

function parseNetshInterfaces(report) {
  if (locationRefusalPattern.test(report)) return { connected: false, errorCode: 'location-off' };
  let ssid;
  let bssid;
  let signal;
  const rates = [];
  for (const line of report.split(lineBreak)) {
    if (line.includes('BSSID')) {
      const pieces = line.split(':');
      if (pieces.length >= 2) bssid = pieces.slice(1).join(':').trim();
      continue;
    }
    if (line.includes('SSID')) {
      const colon = line.indexOf(':');
      if (colon >= 0) {
        const value = line.slice(colon + 1).trim();
        const accessPoint = line.slice(0, colon).trim() !== 'SSID' && accessPointAddress.test(value);
        if (accessPoint) bssid = value;
        else ssid = value;
      }
      continue;
    }
    if (signal === undefined) {
      const match = signalPattern.exec(line);
      if (match) signal = parseInt(match[1], 10);
    }
    const rate = ratePattern.exec(line);
    if (rate) {
      const value = Number(rate[1].replaceAll(',', '.'));
      if (!Number.isNaN(value)) rates.push(value);
    }
  }
  const connected = ssid !== undefined && ssid !== '';
  if (!connected && !report.includes(':')) return { connected: false, errorCode: 'no-adapter' };
  return { connected, ssid, bssid, signal, rxMbps: rates[0], txMbps: rates[1] };
}

const cpuSeconds = () => {
  const { user, system } = process.cpuUsage();
  return (user + system) / 1e6;
};

// Seconds per parse of each report in turn, after the engine has warmed up.
function secondsPerParse(reports) {
  let sink = 0;
  const run = (rounds) => {
    for (let round = 0; round < rounds; ++round) {
      for (const report of reports) sink += parseNetshInterfaces(report).connected ? 1 : 0;
    }
  };
  run(5000);
  let rounds = 1000;
  for (;;) {
    const start = cpuSeconds();
    run(rounds);
    const seconds = cpuSeconds() - start;
    if (seconds > 0.25 || sink < 0) return seconds / (rounds * reports.length);
    rounds *= 2;
  }
}

const [folder, ...named] = process.argv.slice(2);
const names = readdirSync(folder).filter((name) => name.endsWith('.txt'));
const reports = names.map((name) => readFileSync(join(folder, name), 'utf8'));
const each = {};
for (const name of named) each[name] = secondsPerParse([readFileSync(join(folder, name), 'utf8')]);
console.log(JSON.stringify({ mean: secondsPerParse(reports), each }));
