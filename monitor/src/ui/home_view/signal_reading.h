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
// was, to the pixel.
//
// To the keyboard the reading is a stop of its own; to assistive technology
// a live measurement, a progress bar whose value is the percent, named by
// its heading and described by what a screen reader says after the value:
// the level in words and the quality; the level and the badge as shown are
// its parts. Each is announced only when it changed.
class SignalReading : public QWidget {
    Q_OBJECT
public:
    explicit SignalReading(QWidget* parent = nullptr);

    // spoken: the level and quality as a screen reader says them.
    void setReading(qint64 percent, std::optional<int> dbm, const QString& levelUnit, const QString& quality,
        const QString& spoken);
    // The heading a screen reader names the reading by.
    void setHeading(const QString& heading);

    qint64 percent() const { return percent_; }
    // The percent as shown, "70%".
    QString percentText() const;
    QWidget* levelPart() const;
    QWidget* badgePart() const;

    // The level as shown: "−65 dBm", with a minus sign rather than a hyphen;
    // the unit, which starts with its space, is the language's.
    static QString levelText(int dbm, const QString& unit);

protected:
    bool event(QEvent* event) override;

private:
    // Both the percent and the level stand on the row's bottom edge: the
    // level is lifted by the difference of the fonts' descents.
    void alignBaselines();

    qint64 percent_ = 0;
    ReadingLabel* percentLabel_;
    ReadingLabel* level_;
    QualityBadge* badge_;
    QBoxLayout* badgeAndLevel_;
};
