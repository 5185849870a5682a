#pragma once

#include "app/app_providers/app_spec.h"

#include <QWidget>

class QLabel;
class QuorvelFocusRing;

// The strip at the foot of the frame that links to the maker's feedback page.
// Private to the frame; QuorvelShell gives it its values. Its object name is
// "_FooterBar". To the keyboard it is a link in the Tab order, followed by
// Return, Enter or Space; to assistive technology a link named by its text.
class FooterBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 30;

    explicit FooterBar(QWidget* parent = nullptr);

    // address: the full link, tracking parameters included.
    void setContent(
        const AppSpec& spec, const QString& tagline, const QString& feedback, const QString& address);

    QString text() const;
    QString address() const { return toolTip(); }

    // Opens the link, as a click does.
    void follow() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The icon and as much of the text as shows: what the focus ring goes
    // round, inside the strip, which lies on the window's bottom edge.
    QRect linkArea() const;

    QLabel* icon_;
    QLabel* text_;
    QuorvelFocusRing* focusRing_;
};
