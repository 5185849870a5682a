#!/usr/bin/env bash
# Makes core/fonts/material-icons-outlined-subset.otf: the outlined Material
# icon font cut down to the glyphs the frame shows, so that the build and the
# shipped program need neither the network nor the whole font. The code points
# are read from core/src/ui/widgets/material_icon.h; run this again after
# adding an icon there, and commit the font it writes.
#
# Needs npm (the font comes from the npm package below) and fontTools' subsetter
# with Brotli for the package's WOFF2 file (Debian: python3-fonttools,
# python3-brotli).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
package=@material-design-icons/font@0.14.15
fonts=$root/core/fonts

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

codepoints=$(grep -o '= 0x[0-9a-fA-F]*' "$root/core/src/ui/widgets/material_icon.h" | sed 's/= 0x//' | paste -sd, -)
if [[ -z "$codepoints" ]]; then
  echo "No code points found in material_icon.h" >&2
  exit 1
fi

(cd "$work" && npm pack --silent "$package" >/dev/null && tar xzf ./*.tgz)

# Plain OpenType (Qt reads no WOFF2), the code points only: no ligature table,
# since the program asks for glyphs by code point, not by icon name.
/usr/bin/python3 -m fontTools.subset "$work/package/material-icons-outlined.woff2" \
  --unicodes="$codepoints" \
  --layout-features='' \
  --name-IDs='*' \
  --flavor= \
  --output-file="$fonts/material-icons-outlined-subset.otf"
cp "$work/package/LICENSE" "$fonts/material-icons-outlined-LICENSE.txt"
echo "Wrote $fonts/material-icons-outlined-subset.otf (U+${codepoints//,/, U+}) from $package"
