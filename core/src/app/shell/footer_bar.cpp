#include "app/shell/footer_bar.h"

#include "platform/open_url/open_url.h"
#include "ui/widgets/accessible_text.h"
#include "ui/widgets/material_icon.h"
#include "ui/widgets/quorvel_color_role.h"
#include "ui/widgets/quorvel_elided_label.h"
#include "ui/widgets/quorvel_focus_ring.h"
#include "ui/widgets/quorvel_text.h"
#include "ui/widgets/return_press.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace {

// The footer as assistive technology sees it: a link, which its press
// action follows. Its name says all there is: the icon and the text inside
// are its picture, not parts to read once more.
class FooterLinkAccessible final : public QAccessibleWidget {
public:
    explicit FooterLinkAccessible(FooterBar* footer)
        : QAccessibleWidget(footer, QAccessible::Link)
    {
    }

    // It is announced by its words. The address that a hover shows would be
    // read out as its description, to the last tracking parameter, on every
    // visit; a screen reader's user asks for where a link leads as anyone
    // does, by following it.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description) {
            return widget()->accessibleDescription();
        }
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction()) {
            static_cast<const FooterBar*>(widget())->follow();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* footerLinkAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(FooterBar::staticMetaObject.className())) {
        return new FooterLinkAccessible(static_cast<FooterBar*>(object));
    }
    return nullptr;
}

} // namespace

FooterBar::FooterBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("_FooterBar"));
    setQuorvelBackground(this, "surfaceContainerLowest");
    setFixedHeight(barHeight);
    setCursor(Qt::PointingHandCursor);
    // In the Tab order, as a link of a page is; a click does not focus it.
    setFocusPolicy(Qt::TabFocus);
    static const bool accessibleAsLink = (QAccessible::installFactory(footerLinkAccessible), true);
    Q_UNUSED(accessibleAsLink);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(6);

    icon_ = new QLabel(materialIconText(MaterialIcon::mailOutline), this);
    icon_->setFont(materialIconFont(13));
    setQuorvelTextColor(icon_, "outline");
    icon_->setFixedSize(13, 13);
    icon_->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon_, 0, Qt::AlignVCenter);

    text_ = new QuorvelElidedLabel({}, this);
    setQuorvelTextStyle(text_, "labelSmall", "outline");
    layout->addWidget(text_, 1, Qt::AlignVCenter);

    focusRing_ = new QuorvelFocusRing(
        this, [this] { return linkArea(); }, 4);
}

QRect FooterBar::linkArea() const
{
    const int shownText = std::min(text_->width(), text_->fontMetrics().horizontalAdvance(text_->text()));
    const QRect text(text_->x(), text_->y(), shownText, text_->height());
    return (icon_->geometry() | text).adjusted(-4, -2, 4, 2);
}

void FooterBar::setContent(
    const AppSpec& spec, const QString& tagline, const QString& feedback, const QString& address)
{
    text_->setText(spec.company + QStringLiteral(" — ") + tagline + QStringLiteral(" · ") + feedback);
    setAccessibleNameWhenChanged(this, text_->text());
    setToolTip(address);
    focusRing_->follow();
}

QString FooterBar::text() const
{
    return text_->text();
}

void FooterBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        follow();
    }
    QWidget::mouseReleaseEvent(event);
}

void FooterBar::keyPressEvent(QKeyEvent* event)
{
    // A link follows Space too.
    if (isReturnPress(*event) || (event->key() == Qt::Key_Space && !event->isAutoRepeat())) {
        follow();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FooterBar::follow() const
{
    // A failure reaches only the error output; nothing changes on screen.
    openUrl(address());
}
