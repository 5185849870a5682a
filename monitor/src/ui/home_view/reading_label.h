#pragma once

#include <QHash>
#include <QLabel>
#include <QSize>
#include <QString>

// A label for a reading that changes every second among a few texts that
// keep coming back (the percentages, the quality classes). Measuring a text
// lays it out in full, and a label measures anew on every change; this one
// keeps each text's measure until its font, style or margins change.
class ReadingLabel : public QLabel {
    Q_OBJECT
public:
    explicit ReadingLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;

private:
    mutable QHash<QString, QSize> sizeHints_;
    mutable QHash<QString, QSize> minimumSizeHints_;
};
