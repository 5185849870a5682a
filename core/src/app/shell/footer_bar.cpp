#include "app/shell/footer_bar.h"

#include "platform/open_url/open_url.h"
#include "ui/widgets/material_icon.h"
#include "ui/widgets/quorvel_elided_label.h"
#include "ui/widgets/quorvel_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

FooterBar::FooterBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("_FooterBar"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(barHeight);
    setCursor(Qt::PointingHandCursor);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(6);

    auto* icon = new QLabel(materialIconText(MaterialIcon::mailOutline), this);
    icon->setFont(materialIconFont(13));
    icon->setProperty("colorRole", QStringLiteral("outline"));
    icon->setFixedSize(13, 13);
    icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon, 0, Qt::AlignVCenter);

    text_ = new QuorvelElidedLabel({}, this);
    setQuorvelTextStyle(text_, "labelSmall", "outline");
    layout->addWidget(text_, 1, Qt::AlignVCenter);
}

void FooterBar::setContent(
    const AppSpec& spec, const QString& tagline, const QString& feedback, const QString& address)
{
    text_->setText(spec.company + QStringLiteral(" — ") + tagline + QStringLiteral(" · ") + feedback);
    setToolTip(address);
}

QString FooterBar::text() const
{
    return text_->text();
}

void FooterBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // A failure reaches only the error output; nothing changes on screen.
        openUrl(address());
    }
    QWidget::mouseReleaseEvent(event);
}
