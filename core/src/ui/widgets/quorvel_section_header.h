#pragma once

#include "ui/widgets/quorvel_elided_label.h"

// A section's title: upper case, in the primary colour, bold and slightly
// spaced, on one line that ends in an ellipsis when too long.
class QuorvelSectionHeader : public QuorvelElidedLabel {
    Q_OBJECT
public:
    explicit QuorvelSectionHeader(const QString& title = {}, QWidget* parent = nullptr);

    // Shown in upper case.
    void setTitle(const QString& title);
};
