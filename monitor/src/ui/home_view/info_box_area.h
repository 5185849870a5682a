#pragma once

#include <QWidget>

class QLabel;
class QScrollArea;

// The free height under the status block, split in two equal halves: the
// upper stays empty, the info box starts at the top of the lower one and is
// as tall as its text, at most the half. A text taller than that scrolls in
// reverse: its end is in view first and the user scrolls up to its start.
class InfoBoxArea : public QWidget {
    Q_OBJECT
public:
    explicit InfoBoxArea(QWidget* parent = nullptr);

    void setText(const QString& text);
    QLabel* text() const { return text_; }
    QScrollArea* box() const { return box_; }

    QSize sizeHint() const override { return {0, 0}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeBox();

    QScrollArea* box_;
    QLabel* text_;
};
