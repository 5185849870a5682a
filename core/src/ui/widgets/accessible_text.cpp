/*
 * Compares before setting, so repeated calls with the same text cost only a read. The widget must
 * not be null.
 */
#include "ui/widgets/accessible_text.h"

#include <QWidget>

void setAccessibleNameWhenChanged(QWidget* widget, const QString& name)
{
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
}

void setAccessibleDescriptionWhenChanged(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description) {
        widget->setAccessibleDescription(description);
    }
}
