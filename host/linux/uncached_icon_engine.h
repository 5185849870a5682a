#pragma once

#include <QIconEngine>
#include <QList>
#include <QSize>
#include <QString>

// An icon made of image files of several sizes, each decoded when an image of
// it is asked for and not kept afterwards. For the window icon: the window
// system keeps its own copy of it once it is set, and the toolkit's usual
// icon would hold every size decoded (a third of a megabyte here) for the
// program's whole life.
class UncachedIconEngine final : public QIconEngine {
public:
    struct File {
        QSize size;
        QString path;
    };

    // PNG files, from the smallest size to the largest.
    explicit UncachedIconEngine(QList<File> files);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    // The smallest file at least as large as size, else the largest.
    const File* bestFor(const QSize& size) const;

    QList<File> files_;
};
