#pragma once

#include <QWidget>

// A row of the panel whose texts change every second while its size does
// not: it holds a fixed size, so a new text lays out the row alone rather
// than the whole window. The height follows the row's contents when they
// need another (a new font, say); the width is the one given.
class SteadyRow : public QWidget {
    Q_OBJECT
public:
    SteadyRow(int width, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    void followContents();
};
