#include "ui/widgets/quorvel_icon_button.h"

#include "ui/widgets/quorvel_focus_ring.h"
#include "ui/widgets/return_press.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMenu>

namespace {

constexpr int diameter = 40;

class IconButtonAccessible final : public QAccessibleWidget {
public:
    explicit IconButtonAccessible(QuorvelIconButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QAccessible::Role role() const override { return menu() ? QAccessible::ButtonMenu : QAccessible::Button; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.hasPopup = menu() != nullptr;
        return state;
    }

    int childCount() const override { return menu() ? 1 : 0; }

    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && menu() ? QAccessible::queryAccessibleInterface(menu()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && menu() && child->object() == menu() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{menu() ? showMenuAction() : pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == showMenuAction()) {
            // A menu runs a loop of its own while it is open: it opens once
            // the caller has had its answer.
            QMetaObject::invokeMethod(button(), &QAbstractButton::click, Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QuorvelIconButton* button() const { return static_cast<QuorvelIconButton*>(widget()); }
    QMenu* menu() const { return button()->menu(); }
};

QAccessibleInterface* iconButtonAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(QuorvelIconButton::staticMetaObject.className())) {
        return new IconButtonAccessible(static_cast<QuorvelIconButton*>(object));
    }
    return nullptr;
}

} // namespace

QuorvelIconButton::QuorvelIconButton(MaterialIcon icon, QWidget* parent)
    : QToolButton(parent)
{
    setProperty("iconButton", true);
    setFont(materialIconFont(24));
    setGlyph(icon);
    setFixedSize(diameter, diameter);
    setCursor(Qt::PointingHandCursor);
    setAutoRaise(true);
    // Round: its state layer is a circle.
    new QuorvelFocusRing(this, diameter / 2.0);
    static const bool accessible = (QAccessible::installFactory(iconButtonAccessible), true);
    Q_UNUSED(accessible);
}

void QuorvelIconButton::setGlyph(MaterialIcon icon)
{
    setText(materialIconText(icon));
}

void QuorvelIconButton::setLabel(const QString& words)
{
    setToolTip(words);
    setAccessibleName(words);
    // An open menu is announced by the same words.
    if (menu() != nullptr) {
        menu()->setAccessibleName(words);
    }
}

void QuorvelIconButton::keyPressEvent(QKeyEvent* event)
{
    if (isReturnPress(*event)) {
        // A button with an instant menu opens it here, as a press of Space.
        click();
        event->accept();
        return;
    }
    QToolButton::keyPressEvent(event);
}
