#pragma once

#include <QLabel>

// One line of text that, when space runs short, is cut with an ellipsis
// instead of pushing its neighbours away or being clipped.
class QuorvelElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit QuorvelElidedLabel(const QString& text = {}, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
