#pragma once

#include <QFont>
#include <QString>

// Glyphs of the outlined Material icon font, by their code points in that
// font. The font built into the program holds these glyphs only: after adding
// one here, make it again with scripts/make-icon-font-subset.sh.
enum class MaterialIcon : char16_t {
    lightMode = 0xe518,
    darkMode = 0xe51c,
    brightnessAuto = 0xe1ab,
    language = 0xe894,
    moreVert = 0xe5d4,
    mailOutline = 0xe0e1,
};

// The icon font at a size in logical pixels, loaded on first use.
QFont materialIconFont(int pixelSize);

// The text that shows the icon in materialIconFont.
QString materialIconText(MaterialIcon icon);
