#pragma once

#include <QWidget>

#include <optional>

class QBoxLayout;
class QualityBadge;
class ReadingLabel;

// The signal's row: the percent, its quality class on a badge and, where
// the system gives it, the level in dBm in a quieter style. The level stands
// on the percent's baseline, and the badge then sits above it, so the row is
// no wider with it than without; without a level the row is as it always
// was, to the pixel. Assistive technology reads the percent and the level as
// one text, "70%, −65 dBm", and then the badge.
class SignalReading : public QWidget {
    Q_OBJECT
public:
    explicit SignalReading(QWidget* parent = nullptr);

    void setReading(qint64 percent, std::optional<int> dbm, const QString& quality);

    // The level as shown: "−65 dBm", with a minus sign rather than a hyphen.
    static QString levelText(int dbm);

protected:
    bool event(QEvent* event) override;

private:
    // Both the percent and the level stand on the row's bottom edge: the
    // level is lifted by the difference of the fonts' descents.
    void alignBaselines();

    ReadingLabel* percent_;
    ReadingLabel* level_;
    QualityBadge* badge_;
    QBoxLayout* badgeAndLevel_;
};
