// Prints the tonal-spot colour roles (standard contrast, light and dark) of
// the reference implementation as rows of the C++ table in
// tests/core/ui/theme/color_scheme_test.cpp. Run once after `npm install`:
//   node print_roles.mjs
import { Hct, MaterialDynamicColors, SchemeTonalSpot } from '@material/material-color-utilities';

const seeds = [0xff3d5afe, 0xff6750a4, 0xffffeb3b, 0xff0b6e4f, 0xff808080];

// The C++ member name, then the reference's role name where it differs.
const roles = [
  'primary', 'onPrimary', 'primaryContainer', 'onPrimaryContainer', 'inversePrimary',
  'primaryFixed', 'primaryFixedDim', 'onPrimaryFixed', 'onPrimaryFixedVariant',
  'secondary', 'onSecondary', 'secondaryContainer', 'onSecondaryContainer',
  'secondaryFixed', 'secondaryFixedDim', 'onSecondaryFixed', 'onSecondaryFixedVariant',
  'tertiary', 'onTertiary', 'tertiaryContainer', 'onTertiaryContainer',
  'tertiaryFixed', 'tertiaryFixedDim', 'onTertiaryFixed', 'onTertiaryFixedVariant',
  'error', 'onError', 'errorContainer', 'onErrorContainer',
  'surface', 'onSurface', 'surfaceDim', 'surfaceBright',
  'surfaceContainerLowest', 'surfaceContainerLow', 'surfaceContainer',
  'surfaceContainerHigh', 'surfaceContainerHighest',
  'surfaceVariant', 'onSurfaceVariant', 'inverseSurface', 'inverseOnSurface',
  'outline', 'outlineVariant', 'shadow', 'scrim', 'surfaceTint',
  'background', 'onBackground',
];

const hex = (argb) => '0x' + (argb >>> 0).toString(16).toUpperCase().padStart(8, '0');

for (const seed of seeds) {
  const light = new SchemeTonalSpot(Hct.fromInt(seed), false, 0.0);
  const dark = new SchemeTonalSpot(Hct.fromInt(seed), true, 0.0);
  for (const role of roles) {
    const color = MaterialDynamicColors[role];
    if (!color) throw new Error(`no role ${role}`);
    console.log(`{${hex(seed)}, "${role}", &ColorScheme::${role}, ${hex(color.getArgb(light))}, ${hex(color.getArgb(dark))}},`);
  }
}
