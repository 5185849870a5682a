#include "ui/home_view/reading_label.h"

#include <QEvent>

namespace {

// More texts than a reading ever shows: past this the label is showing
// something else, and the measures start over rather than pile up.
constexpr qsizetype measuresKept = 256;

template <typename Measure>
QSize remembered(QHash<QString, QSize>& measures, const QString& text, Measure measure)
{
    if (const auto known = measures.constFind(text); known != measures.constEnd()) {
        return *known;
    }
    if (measures.size() >= measuresKept) {
        measures.clear();
    }
    return *measures.insert(text, measure());
}

} // namespace

ReadingLabel::ReadingLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QSize ReadingLabel::sizeHint() const
{
    return remembered(sizeHints_, text(), [this] { return QLabel::sizeHint(); });
}

QSize ReadingLabel::minimumSizeHint() const
{
    return remembered(minimumSizeHints_, text(), [this] { return QLabel::minimumSizeHint(); });
}

bool ReadingLabel::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
        sizeHints_.clear();
        minimumSizeHints_.clear();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}
