#include "ui/home_view/steady_row.h"

#include <QEvent>
#include <QLayout>

SteadyRow::SteadyRow(int width, QWidget* parent)
    : QWidget(parent)
{
    // Fixed in both directions: only then does a change inside stop here.
    setFixedSize(width, 0);
}

bool SteadyRow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // A layout request reaches the widget after its layout has been redone;
    // polishing comes before the first show.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Polish) {
        followContents();
    }
    return handled;
}

void SteadyRow::followContents()
{
    if (layout() == nullptr) {
        return;
    }
    const int height = layout()->sizeHint().height();
    if (height != minimumHeight() || height != maximumHeight()) {
        setFixedHeight(height);
    }
}
