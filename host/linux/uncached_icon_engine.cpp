/*
 * Answers every request for an image by picking one PNG from the list, decoding it there and then
 * and scaling it if needed, so that no pixels are held between calls. Painting takes the same path
 * as asking for a pixmap. The size queries work from the sizes given with the files and read
 * nothing from disk. Mode and state do not change the picture.
 */
#include "uncached_icon_engine.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <utility>

UncachedIconEngine::UncachedIconEngine(QList<File> files)
    : files_(std::move(files))
{
}

const UncachedIconEngine::File* UncachedIconEngine::bestFor(const QSize& size) const
{
    // The first match is the smallest only because the list runs from small to large: with 16, 32
    // and 48, a request for 24 gets 32, and one for 64 falls through to 48.
    for (const File& file : files_) {
        if (file.size.width() >= size.width() && file.size.height() >= size.height()) {
            return &file;
        }
    }
    return files_.isEmpty() ? nullptr : &files_.last();
}

QPixmap UncachedIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State)
{
    const File* file = bestFor(size);
    if (file == nullptr) {
        return {};
    }
    // Read by the toolkit's own reader for the format: left to detect it,
    // the reader first loads every image plugin installed to ask whether it
    // reads the format better, and they stay in memory.
    QImageReader reader(file->path, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // An image that could not be read is passed on null, without scaling.
    if (image.size() != size && !image.isNull()) {
        image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return QPixmap::fromImage(std::move(image));
}

void UncachedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
}

QSize UncachedIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const File* file = bestFor(size);
    // Bounded by the file: with 48x48 as the largest, a request for 64x64 answers 48x48.
    return file == nullptr ? QSize() : file->size.scaled(size, Qt::KeepAspectRatio).boundedTo(file->size);
}

QList<QSize> UncachedIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const File& file : files_) {
        sizes.append(file.size);
    }
    return sizes;
}

QIconEngine* UncachedIconEngine::clone() const
{
    return new UncachedIconEngine(files_);
}

QString UncachedIconEngine::key() const
{
    return QStringLiteral("UncachedIconEngine");
}
