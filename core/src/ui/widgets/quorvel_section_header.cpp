/*
 * Styles the label once, then passes each title on in upper case.
 */
#include "ui/widgets/quorvel_section_header.h"

#include "ui/widgets/quorvel_text.h"

QuorvelSectionHeader::QuorvelSectionHeader(const QString& title, QWidget* parent)
    : QuorvelElidedLabel({}, parent)
{
    setQuorvelTextStyle(this, "labelMedium", "primary", "bold");
    // Read back after the text style is set, so the spacing adds to its size and weight.
    QFont spaced = font();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    setFont(spaced);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setTitle(title);
}

void QuorvelSectionHeader::setTitle(const QString& title)
{
    setText(title.toUpper());
}
