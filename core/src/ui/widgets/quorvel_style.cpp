/*
 * Draws push buttons, menus, tooltips and scroll bars itself and hands what it does not handle to
 * the platform style it wraps. Once install() has put it in force, polish() prepares fonts and
 * palettes, sizeFromContents() and pixelMetric() reserve room, and the draw methods fill that
 * room. Measuring and drawing share the constants below, so a padding changed for one has to stay
 * right for the other. Calls from one drawing step to another go through proxy(), so that they
 * reach the outermost style.
 */
#include "ui/widgets/quorvel_style.h"

#include "ui/theme/quorvel_theme.h"
#include "ui/widgets/quorvel_color_role.h"
#include "ui/widgets/quorvel_outlined_button.h"
#include "ui/widgets/quorvel_theme_scope.h"

#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

#include <algorithm>

namespace {

// Text buttons: the words' room around them.
constexpr int buttonPaddingX = 16;
constexpr int buttonPaddingY = 8;
// Applies to the words alone, before the padding: the narrowest button is 48 + 2 * 16 = 80 wide.
constexpr int buttonMinimumWidth = 48;

// Menus: a rounded surface with room above and below its entries, which
// leave room on their left for the mark of the checked one.
constexpr int menuRadius = 4;
// Also the room above and below the line of a separator.
constexpr int menuPaddingY = 8;
constexpr int entryPaddingY = 8;
constexpr int entryPaddingLeft = 36;
constexpr int entryPaddingRight = 24;
// The mark covers 12 to 28 from the left edge of the entry, clear of the words, which start at 36
// + 16 = 52 in an entry that can be checked.
constexpr int entryMarkLeft = 12;
constexpr int entryMarkSize = 16;
// Counts only towards the width of an entry, not towards where its words start.
constexpr int entryMarkSpacing = 4;

// Tooltips: a small rounded inverse surface.
constexpr int tooltipRadius = 4;
constexpr int tooltipFontPixels = 12;
// Inside the label's own margin, one pixel more than its frame width.
constexpr int tooltipFrameWidth = 8;
constexpr int tooltipPaddingX = 8;
constexpr int tooltipPaddingY = 4;

// Scroll bars: a slim rounded handle on no track.
constexpr int scrollBarWidth = 8;
constexpr int scrollBarEndMargin = 4;
constexpr int scrollBarSideMargin = 2;
// Half of the 6 pixels left of the bar's 8 after the side margin, so the ends of the handle are
// half circles.
constexpr int scrollHandleRadius = 3;
constexpr int scrollHandleMinimum = 24;

// Fills a rounded area, with a border one pixel wide unless that is transparent. Painter state is
// saved and restored, so callers keep their own pen, brush and hints.
void fillRounded(QPainter* painter, const QRectF& area, qreal radius, const QColor& fill,
    const QColor& border = Qt::transparent)
{
    if (fill.alpha() == 0 && border.alpha() == 0) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (border.alpha() != 0) {
        painter->setPen(QPen(border, 1));
        painter->setBrush(fill);
        // The pen is centred on its path: moved in by half a pixel, the border covers whole pixels
        // inside the area and stays sharp.
        painter->drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    } else {
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(area, radius, radius);
    }
    painter->restore();
}

} // namespace

QColor QuorvelStyle::stateLayer(const QColor& content, State state)
{
    if (!(state & State_Enabled)) {
        return Qt::transparent;
    }
    // In whole steps of alpha, as the colour blends on screen.
    QColor layer = content;
    // Tested before hover, since a pressed control is usually under the pointer too and should get
    // the stronger layer. The alphas come to 0.12 * 255 = 30.6, so 31, and 0.08 * 255 = 20.4, so
    // 20.
    if (state & (State_Sunken | State_On)) {
        layer.setAlpha(qRound(0.12 * 255));
    } else if (state & State_MouseOver) {
        layer.setAlpha(qRound(0.08 * 255));
    } else {
        return Qt::transparent;
    }
    return layer;
}

QuorvelStyle::QuorvelStyle()
    : QProxyStyle(QApplication::style() ? QApplication::style()->name() : QString())
{
}

void QuorvelStyle::install()
{
    // Without this test a second call would wrap this style in another of its kind. The
    // application takes ownership of the new one.
    if (qobject_cast<QuorvelStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new QuorvelStyle);
    }
}

void QuorvelStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QPushButton*>(widget) != nullptr) {
        // A button's words are the system's font as the platform sizes it,
        // in medium weight, whatever size the text around the button has.
        QFont medium = QApplication::font(widget);
        medium.setWeight(QFont::Medium);
        // Marks every property as set on purpose, so that nothing of a parent's font is inherited
        // in its place.
        medium.setResolveMask(QFont::AllPropertiesResolved);
        widget->setFont(medium);
        // Has the button repainted as the pointer enters and leaves, which the hover layer depends
        // on.
        widget->setAttribute(Qt::WA_Hover);
    } else if (qobject_cast<QDialog*>(widget) != nullptr) {
        // Dialogs, the toolkit's own included, stand on a raised surface.
        setQuorvelBackground(widget, "surfaceContainerHigh");
    } else if (widget->inherits("QTipLabel")) {
        const ColorScheme& colors = QuorvelThemeScope::colorsOf(widget);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::ToolTipBase, colors.inverseSurface);
        palette.setColor(QPalette::ToolTipText, colors.inverseOnSurface);
        palette.setColor(QPalette::Window, colors.inverseSurface);
        palette.setColor(QPalette::WindowText, colors.inverseOnSurface);
        widget->setPalette(palette);
        QFont small = widget->font();
        small.setPixelSize(tooltipFontPixels);
        widget->setFont(small);
        widget->setContentsMargins(tooltipPaddingX, tooltipPaddingY, tooltipPaddingX, tooltipPaddingY);
    }
}

void QuorvelStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case PE_PanelMenu: {
        const ColorScheme& colors = QuorvelThemeScope::colorsOf(widget);
        fillRounded(painter, option->rect, menuRadius, colors.surfaceContainer, colors.outlineVariant);
        return;
    }
    case PE_FrameMenu:
        // Drawn with the panel, whose outline it is.
        return;
    case PE_PanelTipLabel:
        fillRounded(painter, option->rect, tooltipRadius, option->palette.color(QPalette::ToolTipBase));
        return;
    case PE_PanelButtonCommand: {
        const ColorScheme& colors = QuorvelThemeScope::colorsOf(widget);
        // State_On is masked out because stateLayer() treats it like a press: a checked button
        // would otherwise keep the pressed layer at rest.
        fillRounded(painter, option->rect, QuorvelTheme::controlRadius,
            stateLayer(colors.primary, option->state & ~State_On));
        return;
    }
    case PE_FrameFocusRect:
        // Buttons show the focus ring of the frame instead.
        if (qobject_cast<const QPushButton*>(widget) != nullptr) {
            return;
        }
        break;
    case PE_FrameDefaultButton:
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void QuorvelStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case CE_PushButtonBevel:
        // The bevel is the state layer alone; at rest that is transparent and nothing is painted.
        proxy()->drawPrimitive(PE_PanelButtonCommand, option, painter, widget);
        return;
    case CE_PushButtonLabel:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            const QColor primary = QuorvelThemeScope::colorsOf(widget).primary;
            QPalette palette = button->palette;
            palette.setColor(QPalette::ButtonText, primary);
            proxy()->drawItemText(painter, button->rect, Qt::AlignCenter | Qt::TextShowMnemonic, palette,
                button->state & State_Enabled, button->text, QPalette::ButtonText);
        }
        return;
    case CE_MenuEmptyArea:
        return;
    case CE_MenuItem:
        if (const auto* entry = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            const ColorScheme& colors = QuorvelThemeScope::colorsOf(widget);
            if (entry->menuItemType == QStyleOptionMenuItem::Separator) {
                // A separator is 17 high, so the line falls on row 8, with 8 pixels free above it
                // and 8 below.
                const int y = entry->rect.center().y();
                painter->fillRect(
                    QRect(entry->rect.left(), y, entry->rect.width(), 1), colors.outlineVariant);
                return;
            }
            const bool enabled = entry->state & State_Enabled;
            if (enabled && (entry->state & State_Selected)) {
                // The selected entry may have been reached by the arrow keys as well as the
                // pointer. stateLayer() does not look at State_Selected, so hover is passed in its
                // place and both look the same.
                painter->fillRect(entry->rect, stateLayer(colors.onSurface, State_Enabled | State_MouseOver));
            }
            if (entry->checkType != QStyleOptionMenuItem::NotCheckable && entry->checked) {
                // The option is const, so the mark gets a copy with its own area, state and
                // colours, and the platform's style draws the shape. In an entry 36 high the mark
                // starts (36 - 16) / 2 = 10 below the top.
                QStyleOptionMenuItem mark = *entry;
                mark.rect = QRect(entry->rect.left() + entryMarkLeft,
                    entry->rect.top() + (entry->rect.height() - entryMarkSize) / 2, entryMarkSize,
                    entryMarkSize);
                // Keeps the platform's style from drawing the mark in its colours for a selected
                // entry, which are not those of the layer painted above.
                mark.state = entry->state & ~State_Selected;
                // Styles differ in the role they draw a mark with, so the usual ones all get the
                // same colour.
                mark.palette.setColor(QPalette::Text, colors.onSurface);
                mark.palette.setColor(QPalette::WindowText, colors.onSurface);
                mark.palette.setColor(QPalette::ButtonText, colors.onSurface);
                proxy()->drawPrimitive(PE_IndicatorMenuCheckMark, &mark, painter, widget);
            }
            QPalette palette = entry->palette;
            palette.setColor(QPalette::WindowText, colors.onSurface);
            const int markRoom = entry->checkType != QStyleOptionMenuItem::NotCheckable ? entryMarkSize : 0;
            const QRect words = entry->rect.adjusted(
                entryPaddingLeft + markRoom, entryPaddingY, -entryPaddingRight, -entryPaddingY);
            // The toolkit puts an entry's shortcut after a tab in its text; only the words before
            // the tab are drawn.
            const QString text = entry->text.section(QLatin1Char('\t'), 0, 0);
            painter->save();
            painter->setFont(entry->font);
            proxy()->drawItemText(painter, words, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                palette, enabled, text, QPalette::WindowText);
            painter->restore();
        }
        return;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void QuorvelStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    if (control == CC_ScrollBar && qstyleoption_cast<const QStyleOptionSlider*>(option) != nullptr) {
        // The same geometry that answers the toolkit's hit tests, so the handle is painted where
        // it can be grabbed.
        const QRect handle = proxy()->subControlRect(control, option, SC_ScrollBarSlider, widget);
        if (handle.isValid()) {
            fillRounded(
                painter, handle, scrollHandleRadius, QuorvelThemeScope::colorsOf(widget).outlineVariant);
        }
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// Lays out the scroll bar: the groove is the bar less its margins, the handle is a part of it, and
// the page areas fill what is left on either side. Other controls keep the platform's geometry.
QRect QuorvelStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
    SubControl subControl, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || bar == nullptr) {
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
    const bool vertical = bar->orientation == Qt::Vertical;
    const QRect groove = vertical
        ? bar->rect.adjusted(0, scrollBarEndMargin, -scrollBarSideMargin, -scrollBarEndMargin)
        : bar->rect.adjusted(scrollBarEndMargin, 0, -scrollBarEndMargin, -scrollBarSideMargin);
    const int length = vertical ? groove.height() : groove.width();
    const int range = bar->maximum - bar->minimum;
    // With nothing to scroll the handle fills the groove.
    int handleLength = length;
    if (range > 0) {
        // The handle is to the groove as a page is to the whole content: a groove of 200, a page
        // of 100 and a range of 300 give 200 * 100 / 400 = 50. The product is taken in 64 bits, as
        // it can exceed an int in long documents.
        handleLength = static_cast<int>(
            static_cast<qint64>(length) * bar->pageStep / (static_cast<qint64>(range) + bar->pageStep));
    }
    // A range of 3900 would give a handle of 5, which is raised to 24. The lower bound is itself
    // capped at the groove's length, because std::clamp needs its bounds in order.
    handleLength = std::clamp(handleLength, std::min(scrollHandleMinimum, length), length);
    // The position is spread over the free part of the groove only. With 200 - 50 = 150 free, a
    // value of 150 in 0 to 300 puts the handle at 75; an upside-down bar counts from the other
    // end.
    const int start = sliderPositionFromValue(
        bar->minimum, bar->maximum, bar->sliderPosition, length - handleLength, bar->upsideDown);
    const QRect handle = vertical ? QRect(groove.left(), groove.top() + start, groove.width(), handleLength)
                                  : QRect(groove.left() + start, groove.top(), handleLength, groove.height());
    QRect area;
    switch (subControl) {
    case SC_ScrollBarGroove:
        area = groove;
        break;
    case SC_ScrollBarSlider:
        area = handle;
        break;
    case SC_ScrollBarSubPage:
        // QRect includes its corner points, so the page areas stop one pixel short of the handle
        // and begin one pixel past it. A handle that fills the groove leaves both empty.
        area = vertical ? QRect(groove.topLeft(), QPoint(groove.right(), handle.top() - 1))
                        : QRect(groove.topLeft(), QPoint(handle.left() - 1, groove.bottom()));
        break;
    case SC_ScrollBarAddPage:
        area = vertical ? QRect(QPoint(groove.left(), handle.bottom() + 1), groove.bottomRight())
                        : QRect(QPoint(handle.right() + 1, groove.top()), groove.bottomRight());
        break;
    default:
        // No arrow buttons at the ends.
        break;
    }
    // The areas above are worked out for left to right; this mirrors them within the bar for right
    // to left layouts, side margin included.
    return visualRect(bar->direction, bar->rect, area);
}

int QuorvelStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_MenuPanelWidth:
        // Room for the border that PE_PanelMenu draws inside the menu's edge.
        return 1;
    case PM_MenuVMargin:
        return menuPaddingY;
    case PM_MenuHMargin:
        return 0;
    case PM_ToolTipLabelFrameWidth:
        return tooltipFrameWidth;
    case PM_ScrollBarExtent:
        return scrollBarWidth;
    case PM_ScrollBarSliderMin:
        // The same minimum that subControlRect() applies to the handle.
        return scrollHandleMinimum;
    // The words stay still while the button is pressed, and no room is kept for the default
    // button's frame, which drawPrimitive() leaves out.
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
    case PM_ButtonDefaultIndicator:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize QuorvelStyle::sizeFromContents(
    ContentsType type, const QStyleOption* option, const QSize& contentsSize, const QWidget* widget) const
{
    switch (type) {
    case CT_PushButton: {
        // The outline is drawn inside the button's rectangle, so its width is added on both sides
        // to leave the padding whole.
        const int outline = qobject_cast<const QuorvelOutlinedButton*>(widget)
            ? 2 * QuorvelOutlinedButton::outlineWidth
            : 0;
        // Words of 30 by 16 are widened to 48 and give a button of 80 by 32, or 82 by 34 when
        // outlined.
        return QSize(std::max(contentsSize.width(), buttonMinimumWidth) + 2 * buttonPaddingX + outline,
            contentsSize.height() + 2 * buttonPaddingY + outline);
    }
    case CT_MenuItem: {
        const auto* entry = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (entry != nullptr && entry->menuItemType == QStyleOptionMenuItem::Separator) {
            return QSize(contentsSize.width(), 2 * menuPaddingY + 1);
        }
        // The words of an entry that can be checked follow the room of its
        // mark, with a little more room at the end.
        const int markRoom = entry != nullptr && entry->checkType != QStyleOptionMenuItem::NotCheckable
            ? entryMarkSize + entryMarkSpacing
            : 0;
        // Words 100 wide in an entry that can be checked ask for 100 + 36 + 24 + 20 = 180.
        // CE_MenuItem then draws them from 52 to 156, with 4 to spare.
        return QSize(contentsSize.width() + entryPaddingLeft + entryPaddingRight + markRoom,
            contentsSize.height() + 2 * entryPaddingY);
    }
    default:
        return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    }
}

int QuorvelStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    switch (hint) {
    // The scroll bar stays visible instead of fading out when idle, and a menu closes without a
    // fade.
    case SH_ScrollBar_Transient:
    case SH_Menu_FadeOutOnHide:
        return 0;
    case SH_ToolTipLabel_Opacity:
        return 255;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}
