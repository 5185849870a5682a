/*
 * Builds a warning box from UTF-8 texts and turns the clicked button into a signal. The
 * constructor settles the palette, the texts and the buttons; clicks then reach chosen(), which
 * emits nothing for waiting on. bringToFront() shows the same box again with a further start's
 * tokens.
 */
#include "not_responding_notice.h"

#include "window_activation.h"
#include "x11_activation.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QPalette>
#include <QPushButton>

namespace {

constexpr int minimumTextWidth = 460;

// The desktop's own palette where it is dark already; otherwise a dark one
// of neutral greys, for a program whose theme is set to dark on a light
// desktop.
QPalette darkPalette()
{
    const QColor window(0x20, 0x21, 0x24);
    const QColor text(0xe8, 0xea, 0xed);
    const QColor muted(0x9a, 0xa0, 0xa6);
    const QColor accent(0x8a, 0xb4, 0xf8);
    QPalette palette(QColor(0x30, 0x31, 0x34), window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x17, 0x17, 0x19));
    palette.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2e));
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, window);
    palette.setColor(QPalette::Link, accent);
    palette.setColor(QPalette::PlaceholderText, muted);
    palette.setColor(QPalette::ToolTipBase, QColor(0x3c, 0x40, 0x43));
    palette.setColor(QPalette::ToolTipText, text);
    // The calls above set a role in all colour groups at once, so the disabled colours must come
    // after them or be overwritten.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, muted);
    }
    return palette;
}

bool desktopIsDark()
{
    // Dark means the window is darker than its text: the greys above would give 34 against about
    // 234.
    const QPalette desktop = QGuiApplication::palette();
    return desktop.color(QPalette::Window).lightness() < desktop.color(QPalette::WindowText).lightness();
}

} // namespace

NotRespondingNotice::NotRespondingNotice(const NotRespondingTexts& texts, bool dark, bool offerToEnd)
{
    // Only a dark theme on a light desktop needs its own colours; otherwise the desktop's palette
    // stays.
    if (dark && !desktopIsDark()) {
        setPalette(darkPalette());
    }
    setIcon(QMessageBox::Warning);
    setWindowTitle(QString::fromUtf8(texts.title));
    // The headline stands out as in the desktop's own such dialogs.
    setTextFormat(Qt::RichText);
    // Escaped because the text is rich: a "<" or "&" in the headline would otherwise be read as
    // markup.
    setText(QStringLiteral("<p style=\"font-size: large; font-weight: 600\">%1</p>")
                .arg(QString::fromUtf8(texts.headline).toHtmlEscaped()));
    setInformativeText(QString::fromUtf8(texts.message));
    setAccessibleName(windowTitle());
    // Built from the plain headline, since text() now holds markup.
    setAccessibleDescription(QString::fromUtf8(texts.headline) + QLatin1Char(' ') + informativeText());
    // Wide enough that the message runs in full lines rather than a word or
    // two on each.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        // An empty row of no height across all columns, there only to force the width.
        grid->addItem(new QSpacerItem(minimumTextWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (offerToEnd) {
        endAndRestart_ = addButton(QString::fromUtf8(texts.endAndRestart), QMessageBox::DestructiveRole);
    }
    stopTrying_ = addButton(QString::fromUtf8(texts.stopTrying), QMessageBox::RejectRole);
    keepWaiting_ = addButton(QString::fromUtf8(texts.keepWaiting), QMessageBox::AcceptRole);
    setDefaultButton(keepWaiting_);
    setEscapeButton(stopTrying_);
    connect(this, &QMessageBox::buttonClicked, this, &NotRespondingNotice::chosen);
}

void NotRespondingNotice::bringToFront(const ActivationRequest& request)
{
    // windowHandle() is null until the native window exists, so a notice not yet created skips
    // this step.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && windowHandle() != nullptr) {
        completeStartup(*this, request.desktopStartupId);
    }
    show();
    activateForRequest(*this, request);
}

void NotRespondingNotice::chosen(QAbstractButton* button)
{
    if (button == stopTrying_) {
        emit stopTryingChosen();
    } else if (button != nullptr && button == endAndRestart_) {
        emit endAndRestartChosen();
    }
}
