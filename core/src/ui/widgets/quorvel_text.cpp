#include "ui/widgets/quorvel_text.h"

#include <QStyle>

void setQuorvelTextStyle(QWidget* widget, const char* textStyle, const char* colorRole, const char* weight)
{
    widget->setProperty("textStyle", QString::fromLatin1(textStyle));
    widget->setProperty("colorRole", colorRole ? QString::fromLatin1(colorRole) : QString());
    widget->setProperty("weight", weight ? QString::fromLatin1(weight) : QString());
    // Properties are matched when the widget is polished; a widget already
    // polished takes them only when polished again.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

QLabel* quorvelLabel(
    const QString& text, const char* textStyle, const char* colorRole, const char* weight, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    setQuorvelTextStyle(label, textStyle, colorRole, weight);
    return label;
}
