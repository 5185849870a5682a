#pragma once

#include "ui/home_view/reading_label.h"

// The signal's quality class on a pill: its ends are half circles whatever
// height the font gives the badge, which a fixed corner radius cannot
// follow.
class QualityBadge : public ReadingLabel {
    Q_OBJECT
public:
    explicit QualityBadge(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
