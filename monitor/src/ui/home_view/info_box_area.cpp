#include "ui/home_view/info_box_area.h"

#include "ui/widgets/quorvel_card.h"
#include "ui/widgets/quorvel_text.h"
#include "ui/widgets/quorvel_theme_scope.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int padding = 12;

// The box is a card: its outline is the scroll area's frame, so that the
// text and the scroll bar lie within it.
class CardScrollArea : public QScrollArea {
public:
    explicit CardScrollArea(QWidget* parent)
        : QScrollArea(parent)
    {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(cardOutlineWidth);
    }

protected:
    bool event(QEvent* event) override
    {
        // The area's own paint is its frame; the viewport paints apart.
        if (event->type() == QEvent::Paint) {
            QPainter painter(this);
            paintQuorvelCard(painter, rect(), QuorvelThemeScope::colorsOf(this));
            return true;
        }
        return QScrollArea::event(event);
    }
};

} // namespace

InfoBoxArea::InfoBoxArea(QWidget* parent)
    : QWidget(parent)
    , box_(new CardScrollArea(this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    box_->setObjectName(QStringLiteral("infoBox"));
    box_->setWidgetResizable(true);
    box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A Tab stop of its own would be one without a name: a screen reader
    // reads the text inside, and the wheel scrolls it.
    box_->setFocusPolicy(Qt::NoFocus);

    text_ = quorvelLabel({}, "bodySmall", "outline");
    text_->setObjectName(QStringLiteral("infoText"));
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setContentsMargins(padding, padding, padding, padding);
    box_->setWidget(text_);
    box_->viewport()->setAutoFillBackground(false);
    text_->setAutoFillBackground(false);
    text_->installEventFilter(this);
}

void InfoBoxArea::setText(const QString& text)
{
    if (text_->text() != text) {
        text_->setText(text);
        placeBox();
    }
}

bool InfoBoxArea::eventFilter(QObject* watched, QEvent* event)
{
    // A new font or style changes the height the text needs.
    if (watched == text_
        && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
            || event->type() == QEvent::Polish)) {
        placeBox();
    }
    return QWidget::eventFilter(watched, event);
}

void InfoBoxArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeBox();
}

void InfoBoxArea::placeBox()
{
    // The text's height depends on the font its style gives it.
    text_->ensurePolished();
    const int half = height() / 2;
    const int frame = box_->frameWidth();
    const int innerWidth = std::max(0, width() - 2 * frame);
    const int needed = text_->heightForWidth(innerWidth) + 2 * frame;
    const bool fits = needed <= half;
    // Decided here, not by the box: a bar shown once for a narrow width
    // would otherwise keep the text narrower than it needs to be.
    box_->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    box_->setGeometry(0, height() - half, width(), fits ? needed : half);
    // The end of the text is what the box shows first.
    QScrollBar* bar = box_->verticalScrollBar();
    QTimer::singleShot(0, bar, [bar] { bar->setValue(bar->maximum()); });
}
