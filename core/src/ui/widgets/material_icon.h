#pragma once

#include <QFont>
#include <QString>

// Glyphs of the Material icon font, by their code points in that font.
enum class MaterialIcon : char16_t {
    lightMode = 0xe518,
    darkMode = 0xe51c,
    brightnessAuto = 0xe1ab,
    language = 0xe894,
    moreVert = 0xe5d4,
    mailOutline = 0xe0e1,
};

// The icon font at a size in logical pixels. The font is loaded on first use,
// from the copy shipped beside the program when there is one, else from the
// system's fonts.
QFont materialIconFont(int pixelSize);

// The text that shows the icon in materialIconFont.
QString materialIconText(MaterialIcon icon);
