#pragma once

#include <QProxyStyle>

// The frame's own drawing of the toolkit's controls that no palette colours
// as Material draws them: text buttons (words in the primary colour on a
// state layer), menus (a rounded surface, roomy entries), tooltips (a rounded
// inverse surface) and slim scroll bars. Colours come from the theme scope
// around the control at paint time, so a change of theme only repaints; the
// rest is drawn by the platform's style underneath.
class QuorvelStyle : public QProxyStyle {
    Q_OBJECT
public:
    QuorvelStyle();

    // Puts the style in force for the application, once.
    static void install();

    // The state layer of Material: the content colour over the control, a
    // little stronger while pressed (or on) than while hovered; none at rest.
    static QColor stateLayer(const QColor& content, State state);

    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
        const QWidget* widget = nullptr) const override;
    int pixelMetric(
        PixelMetric metric, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
        const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;
};
