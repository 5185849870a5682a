// Prints the reference's answers for the contrast and tone-pair rules on
// constructed roles, for tests/core/ui/theme/material_color/dynamic_color_test.cpp.
// The scheme's own roles all keep their declared tones at standard contrast,
// so these cases are what exercises the rules. Run once: node print_tone_cases.mjs
import { DynamicColor, Hct, SchemeTonalSpot } from '@material/material-color-utilities';

const seed = 0xff3d5afe;
const scheme = (isDark) => new SchemeTonalSpot(Hct.fromInt(seed), isDark, 0.0);
const curve = (ratio) => ({ get: () => ratio });
const fixed = (name, tone) =>
  DynamicColor.fromPalette({ name, palette: (s) => s.neutralPalette, tone: () => tone, isBackground: true });
const fg = (name, tone, background, ratio, extra = {}) =>
  DynamicColor.fromPalette({
    name, palette: (s) => s.primaryPalette, tone: () => tone,
    background: () => background, contrastCurve: curve(ratio), ...extra,
  });
const pair = (name, isDark, bgTone, toneA, ratioA, toneB, ratioB, polarity, stayTogether) => {
  const bg = fixed(`${name}-bg`, bgTone);
  const roles = {};
  const tdp = () => ({ roleA: roles.a, roleB: roles.b, delta: 10, polarity, stayTogether });
  roles.a = fg(`${name}-a`, toneA, bg, ratioA, { toneDeltaPair: tdp, isBackground: true });
  roles.b = fg(`${name}-b`, toneB, bg, ratioB, { toneDeltaPair: tdp, isBackground: true });
  const s = scheme(isDark);
  console.log(`{"${name}", ${isDark}, ${bgTone}, ${toneA}, ${ratioA}, ${toneB}, ${ratioB}, ` +
    `TonePolarity::${polarity}, ${stayTogether}, ${roles.a.getTone(s)}, ${roles.b.getTone(s)}},`);
};

console.log('// Hct of the seed: hue, chroma, tone');
const hct = Hct.fromInt(seed);
console.log(`${hct.hue}, ${hct.chroma}, ${hct.tone}`);

console.log('// foregroundTone: background tone, ratio, answer');
for (const [bgTone, ratio] of [[50, 4.5], [60, 3], [90, 7], [10, 21], [59.6, 4.5], [45, 7]]) {
  console.log(`{${bgTone}, ${ratio}, ${DynamicColor.foregroundTone(bgTone, ratio)}},`);
}

console.log('// single role: dark, background tone, tone, ratio, answer');
for (const [isDark, bgTone, tone, ratio] of [[false, 50, 60, 4.5], [true, 30, 40, 3], [false, 98, 80, 3]]) {
  const s = scheme(isDark);
  console.log(`{${isDark}, ${bgTone}, ${tone}, ${ratio}, ${fg('one', tone, fixed('bg', bgTone), ratio).getTone(s)}},`);
}

console.log('// pairs: name, dark, background tone, tone A, ratio A, tone B, ratio B, polarity, stay together, A, B');
pair('farther raised to contrast', false, 100, 90, 1, 85, 3, 'nearer', false);
pair('farther pushed out', false, 100, 90, 1, 85, 1, 'nearer', false);
pair('nearer gives way at the end', true, 0, 95, 1, 98, 1, 'nearer', false);
pair('nearer leaves the awkward band', false, 100, 55, 1, 30, 1, 'nearer', false);
pair('farther leaves the band alone', false, 100, 70, 1, 58, 1, 'nearer', false);
pair('both leave the band together', false, 100, 70, 1, 58, 1, 'nearer', true);
pair('dark nearer leaves the band', true, 0, 52, 1, 75, 1, 'nearer', false);
pair('lighter one nearer in light', false, 100, 80, 1, 85, 1, 'lighter', false);
pair('darker one nearer in dark', true, 0, 80, 1, 85, 1, 'lighter', false);
pair('raised, pushed, then out of the band', false, 100, 95, 3, 70, 1, 'nearer', false);

console.log('// two backgrounds: tone, ratio, background tone 1, background tone 2, answer');
for (const [tone, ratio, bg1, bg2] of [[50, 4.5, 80, 90], [50, 4.5, 20, 30], [50, 4.5, 40, 65], [10, 7, 80, 90], [50, 7, 60, 70]]) {
  const role = fg('two', tone, fixed('bg1', bg1), ratio, { secondBackground: () => fixed('bg2', bg2) });
  console.log(`{${tone}, ${ratio}, ${bg1}, ${bg2}, ${role.getTone(scheme(false))}},`);
}
