#pragma once

class QString;
class QWidget;

// A new accessible name or description, given only when it differs from the
// one the widget has. The toolkit announces every setting as a change, and a
// view that renders each second would have a screen reader told each second
// that something changed when nothing did.
void setAccessibleNameWhenChanged(QWidget* widget, const QString& name);
void setAccessibleDescriptionWhenChanged(QWidget* widget, const QString& description);
