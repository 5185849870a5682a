#include "ui/widgets/quorvel_icon_button.h"

#include "ui/widgets/accessible_text.h"
#include "ui/widgets/quorvel_focus_ring.h"
#include "ui/widgets/quorvel_style.h"
#include "ui/widgets/quorvel_theme_scope.h"
#include "ui/widgets/return_press.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int diameter = 40;

class IconButtonAccessible final : public QAccessibleWidget {
public:
    explicit IconButtonAccessible(QuorvelIconButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QAccessible::Role role() const override { return menu() ? QAccessible::ButtonMenu : QAccessible::Button; }

    // The tooltip is the button's name already; spoken again as its
    // description it would only repeat it.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description) {
            return widget()->accessibleDescription();
        }
        return QAccessibleWidget::text(kind);
    }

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
            button()->menuFromKeyboard();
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

// The entry a menu opened by the keyboard starts on.
QAction* currentEntry(const QMenu& menu)
{
    QAction* first = nullptr;
    for (QAction* entry : menu.actions()) {
        if (entry->isSeparator() || !entry->isVisible() || !entry->isEnabled()) {
            continue;
        }
        if (entry->isChecked()) {
            return entry;
        }
        if (first == nullptr) {
            first = entry;
        }
    }
    return first;
}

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
    // Before anything is set that assistive technology hears of, which would
    // make it read the button through the toolkit's own interface for good.
    static const bool accessible = (QAccessible::installFactory(iconButtonAccessible), true);
    Q_UNUSED(accessible);
    setFont(materialIconFont(24));
    setGlyph(icon);
    setFixedSize(diameter, diameter);
    setCursor(Qt::PointingHandCursor);
    setAutoRaise(true);
    // Round: its state layer is a circle.
    new QuorvelFocusRing(this, diameter / 2.0);
}

void QuorvelIconButton::setGlyph(MaterialIcon icon)
{
    setText(materialIconText(icon));
}

void QuorvelIconButton::setLabel(const QString& words)
{
    setToolTip(words);
    setAccessibleNameWhenChanged(this, words);
    // An open menu is announced by the same words.
    if (menu() != nullptr) {
        setAccessibleNameWhenChanged(menu(), words);
    }
}

void QuorvelIconButton::menuFromKeyboard()
{
    if (menu() != nullptr) {
        openingFromKeyboard_ = true;
        menu()->installEventFilter(this);
    }
}

bool QuorvelIconButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == menu() && event->type() == QEvent::Show && openingFromKeyboard_) {
        openingFromKeyboard_ = false;
        // Opened by the keyboard, the menu starts on its current entry, the
        // checked one, or else the first, so that a screen reader has the menu
        // and that entry to announce and the arrows move from there. The menu
        // takes the entry once it is up; before, it starts with none.
        QMenu* shown = menu();
        QMetaObject::invokeMethod(
            shown, [shown] { shown->setActiveAction(currentEntry(*shown)); }, Qt::QueuedConnection);
    }
    return QToolButton::eventFilter(watched, event);
}

void QuorvelIconButton::mousePressEvent(QMouseEvent* event)
{
    openingFromKeyboard_ = false;
    QToolButton::mousePressEvent(event);
}

void QuorvelIconButton::keyPressEvent(QKeyEvent* event)
{
    if (isReturnPress(*event) || event->key() == Qt::Key_Space) {
        menuFromKeyboard();
    }
    if (isReturnPress(*event)) {
        // A button with an instant menu opens it here, as a press of Space.
        click();
        event->accept();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void QuorvelIconButton::paintEvent(QPaintEvent* /*event*/)
{
    const ColorScheme& colors = QuorvelThemeScope::colorsOf(this);
    QPainter painter(this);
    // The state layer over the whole round button; pressed while its menu
    // is open.
    QStyle::State state = QStyle::State_None;
    state.setFlag(QStyle::State_Enabled, isEnabled());
    state.setFlag(QStyle::State_Sunken, isDown());
    state.setFlag(QStyle::State_MouseOver, underMouse());
    const QColor layer = QuorvelStyle::stateLayer(colors.onSurface, state);
    if (layer.alpha() != 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(layer);
        painter.drawEllipse(QRectF(rect()));
    }
    painter.setPen(colors.onSurfaceVariant);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}
