#pragma once

#include "app/app_providers/app_spec.h"

#include <QWidget>

class QLabel;

// The strip at the foot of the frame that links to the maker's feedback page.
// Private to the frame; QuorvelShell gives it its values. Its object name is
// "_FooterBar".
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

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* text_;
};
