/*
 * Shows one signal measurement as a row of labels and presents the same row to assistive
 * technology as a single value with parts. setReading is where new values enter: it sets the
 * texts, shows or hides the level, realigns the row and announces what changed. The accessible
 * object is made by a factory registered with the first reading, and it keeps no copy of the
 * values but asks the widget each time. alignBaselines runs when the level appears or goes and
 * when fonts or styles change, since its margins depend on both.
 */
#include "ui/home_view/signal_reading.h"

#include "ui/home_view/quality_badge.h"
#include "ui/home_view/reading_label.h"
#include "ui/widgets/accessible_text.h"
#include "ui/widgets/quorvel_text.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Without a level the badge sits this far above the row's bottom edge.
constexpr int badgeLift = 8;

// A live measurement: a progress bar from 0 to 100, as screen readers speak
// and follow one by their own settings (the percent in their own words,
// its changes by their progress-bar updates). The level and the badge are
// its parts as shown, for a review of the screen; the percent is its value.
class SignalReadingAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SignalReadingAccessible(SignalReading* reading)
        : QAccessibleWidget(reading, QAccessible::ProgressBar)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the value interface must come before the conversion to void*: with two base
        // classes that part of the object has an address of its own, and the caller casts the bare
        // pointer straight back to it.
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) {
            return reading()->percentText();
        }
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return int(parts().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = parts();
        // Indexes count only the parts now shown: the badge is child 1 beside a level and child 0
        // without one. An index out of range gives null.
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index])
                                                  : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // A widget that is not among the shown parts, a hidden level included, gives -1.
        return child != nullptr ? int(parts().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* part = child(i);
            if (part != nullptr && part->rect().contains(x, y)) {
                return part;
            }
        }
        return nullptr;
    }

    QVariant currentValue() const override { return reading()->percent(); }
    // Read only: the system sets it.
    void setCurrentValue(const QVariant&) override { }
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    SignalReading* reading() const { return static_cast<SignalReading*>(widget()); }

    // In the order they are said: the level where shown, then the quality.
    QList<QWidget*> parts() const
    {
        QList<QWidget*> shown;
        for (QWidget* part : {reading()->levelPart(), reading()->badgePart()}) {
            // isHidden, unlike a test of isVisible, stays false for a part whose window merely is
            // not on screen, so the parts do not vanish with the window.
            if (!part->isHidden()) {
                shown << part;
            }
        }
        return shown;
    }
};

QAccessibleInterface* signalReadingAccessible(const QString& className, QObject* object)
{
    // Returning null for other classes leaves them to the remaining factories and Qt's own.
    if (className == QLatin1String(SignalReading::staticMetaObject.className())) {
        return new SignalReadingAccessible(static_cast<SignalReading*>(object));
    }
    return nullptr;
}

} // namespace

SignalReading::SignalReading(QWidget* parent)
    : QWidget(parent)
{
    // A static local is initialised once, so the factory is installed a single time however many
    // readings are made.
    static const bool accessibleAsMeasurement = (QAccessible::installFactory(signalReadingAccessible), true);
    Q_UNUSED(accessibleAsMeasurement);
    setObjectName(QStringLiteral("signalReading"));
    setFocusPolicy(Qt::TabFocus);

    percentLabel_ = new ReadingLabel;
    percentLabel_->setObjectName(QStringLiteral("signalPercent"));
    setQuorvelTextStyle(percentLabel_, "displaySmall", "primary", "extraBold");
    badge_ = new QualityBadge;
    level_ = new ReadingLabel;
    level_->setObjectName(QStringLiteral("signalLevel"));
    setQuorvelTextStyle(level_, "titleMedium", "onSurfaceVariant");
    // The hidden start matches the column's initial margin of badgeLift; the first reading with a
    // level changes both together.
    level_->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(percentLabel_, 0, Qt::AlignBottom);
    // A hidden level takes no room, and no spacing either.
    badgeAndLevel_ = new QVBoxLayout;
    badgeAndLevel_->setContentsMargins(0, 0, 0, badgeLift);
    badgeAndLevel_->setSpacing(0);
    badgeAndLevel_->addWidget(badge_, 0, Qt::AlignLeft);
    badgeAndLevel_->addWidget(level_, 0, Qt::AlignLeft);
    layout->addLayout(badgeAndLevel_);
    layout->setAlignment(badgeAndLevel_, Qt::AlignBottom);
}

void SignalReading::setReading(qint64 percent, std::optional<int> dbm, const QString& levelUnit,
    const QString& quality, const QString& spoken)
{
    percentLabel_->setText(QString::number(percent) + QLatin1Char('%'));
    badge_->setText(quality);
    level_->setText(dbm ? levelText(*dbm, levelUnit) : QString());
    // True just when the label's state disagrees with the reading: hidden though there is a level,
    // or shown though there is none. The margins depend on that state, so they are redone after it
    // changes.
    if (level_->isHidden() == dbm.has_value()) {
        level_->setVisible(dbm.has_value());
        alignBaselines();
    }
    // The member is set before the event goes out because a listener may ask for the current value
    // at once, and currentValue reads it. It starts at 0, so a first reading of 0 sends no value
    // event.
    if (percent != percent_) {
        percent_ = percent;
        QAccessibleValueChangeEvent changed(this, percent);
        QAccessible::updateAccessibility(&changed);
    }
    setAccessibleDescriptionWhenChanged(this, spoken);
}

QString SignalReading::percentText() const
{
    return percentLabel_->text();
}

QWidget* SignalReading::levelPart() const
{
    return level_;
}

QWidget* SignalReading::badgePart() const
{
    return badge_;
}

void SignalReading::setHeading(const QString& heading)
{
    setAccessibleNameWhenChanged(this, heading);
}

QString SignalReading::levelText(int dbm, const QString& unit)
{
    // Widened before the negation, since the lowest int has no positive counterpart in an int.
    // Zero and positive levels carry no sign.
    const QString number = dbm < 0 ? QChar(0x2212) + QString::number(-qint64(dbm)) : QString::number(dbm);
    return number + unit;
}

bool SignalReading::event(QEvent* event)
{
    // A new font or a new style reaches the labels before their new
    // measures reach this layout.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Polish) {
        alignBaselines();
    }
    return QWidget::event(event);
}

void SignalReading::alignBaselines()
{
    // Text bottoms are level in the row, so the smaller font's baseline would lie too low. With
    // descents of 10 and 4 the level is raised by 6; a level font with the deeper descent is not
    // moved.
    const int lift = std::max(0, percentLabel_->fontMetrics().descent() - level_->fontMetrics().descent());
    // A changed margin requests another layout, which leads back here through event(); setting it
    // only when it differs lets that round end.
    if (level_->contentsMargins().bottom() != lift) {
        level_->setContentsMargins(0, 0, 0, lift);
    }
    // Only a badge standing alone is raised by badgeLift. With the level under it the column must
    // reach the bottom edge, or the level would leave the percent's baseline.
    const int columnLift = level_->isHidden() ? badgeLift : 0;
    if (badgeAndLevel_->contentsMargins().bottom() != columnLift) {
        badgeAndLevel_->setContentsMargins(0, 0, 0, columnLift);
    }
}
