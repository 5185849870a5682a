#include "ui/home_view/signal_reading.h"

#include "ui/home_view/quality_badge.h"
#include "ui/home_view/reading_label.h"
#include "ui/widgets/quorvel_text.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Without a level the badge sits this far above the row's bottom edge.
constexpr int badgeLift = 8;

// The percent and the level are one text; the labels that show them are not
// read apart. The badge is read after it, as its one part.
class SignalReadingAccessible final : public QAccessibleWidget {
public:
    explicit SignalReadingAccessible(QWidget* reading)
        : QAccessibleWidget(reading, QAccessible::StaticText)
    {
    }

    int childCount() const override { return 1; }

    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(badge()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child->object() == badge() ? 0 : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* badgeRead = child(0);
        return badgeRead != nullptr && badgeRead->rect().contains(x, y) ? badgeRead : nullptr;
    }

private:
    QWidget* badge() const { return widget()->findChild<QualityBadge*>(); }
};

QAccessibleInterface* signalReadingAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(SignalReading::staticMetaObject.className())) {
        return new SignalReadingAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

SignalReading::SignalReading(QWidget* parent)
    : QWidget(parent)
{
    static const bool accessibleAsOneText = (QAccessible::installFactory(signalReadingAccessible), true);
    Q_UNUSED(accessibleAsOneText);
    setObjectName(QStringLiteral("signalReading"));

    percent_ = new ReadingLabel;
    percent_->setObjectName(QStringLiteral("signalPercent"));
    setQuorvelTextStyle(percent_, "displaySmall", "primary", "extraBold");
    badge_ = new QualityBadge;
    level_ = new ReadingLabel;
    level_->setObjectName(QStringLiteral("signalLevel"));
    setQuorvelTextStyle(level_, "titleMedium", "onSurfaceVariant");
    level_->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(percent_, 0, Qt::AlignBottom);
    // A hidden level takes no room, and no spacing either.
    badgeAndLevel_ = new QVBoxLayout;
    badgeAndLevel_->setContentsMargins(0, 0, 0, badgeLift);
    badgeAndLevel_->setSpacing(0);
    badgeAndLevel_->addWidget(badge_, 0, Qt::AlignLeft);
    badgeAndLevel_->addWidget(level_, 0, Qt::AlignLeft);
    layout->addLayout(badgeAndLevel_);
    layout->setAlignment(badgeAndLevel_, Qt::AlignBottom);
}

void SignalReading::setReading(qint64 percent, std::optional<int> dbm, const QString& quality)
{
    const QString percentText = QString::number(percent) + QLatin1Char('%');
    percent_->setText(percentText);
    badge_->setText(quality);
    level_->setText(dbm ? levelText(*dbm) : QString());
    if (level_->isHidden() == dbm.has_value()) {
        level_->setVisible(dbm.has_value());
        alignBaselines();
    }
    setAccessibleName(dbm ? percentText + QStringLiteral(", ") + level_->text() : percentText);
}

QString SignalReading::levelText(int dbm)
{
    const QString number = dbm < 0 ? QChar(0x2212) + QString::number(-qint64(dbm)) : QString::number(dbm);
    return number + QStringLiteral(" dBm");
}

bool SignalReading::event(QEvent* event)
{
    // Fonts come from the style sheet: a new theme or a new style reaches
    // the labels before their new measures reach this layout.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Polish) {
        alignBaselines();
    }
    return QWidget::event(event);
}

void SignalReading::alignBaselines()
{
    const int lift = std::max(0, percent_->fontMetrics().descent() - level_->fontMetrics().descent());
    if (level_->contentsMargins().bottom() != lift) {
        level_->setContentsMargins(0, 0, 0, lift);
    }
    const int columnLift = level_->isHidden() ? badgeLift : 0;
    if (badgeAndLevel_->contentsMargins().bottom() != columnLift) {
        badgeAndLevel_->setContentsMargins(0, 0, 0, columnLift);
    }
}
