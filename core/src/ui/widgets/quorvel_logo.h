#pragma once

#include <QWidget>

// The maker's mark: a rounded square shaded from the primary to the tertiary
// colour with a bold "Q" in the middle. Square, z logical pixels a side.
class QuorvelLogo : public QWidget {
    Q_OBJECT
public:
    explicit QuorvelLogo(int size = 26, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};
