/*
 * Reads the stored settings once and derives both values from that snapshot. The language comes
 * from the shared resolver, the brightness from the stored mode or else from the desktop's
 * palette. A settings file that is missing, too large or malformed counts as one without
 * preferences.
 */
#include "interface_preferences.h"

#include "app/locale/quorvel_locale_sources.h"
#include "app/locale/resolve_locale.h"
#include "settings_folder.h"
#include "ui/theme/theme_mode.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPalette>

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Larger than any settings the program writes.
constexpr off_t settingsSizeLimit = 1024 * 1024;

// settings.json as it lies, or nothing. Never waits: a FIFO or a device put in
// its place is not read.
QJsonObject storedSettings()
{
    const std::filesystem::path path = quorvelSettingsFolder("korvane") / "settings.json";
    // Without O_NONBLOCK, opening a FIFO that has no writer would block here, before fstat could
    // turn it down.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (file < 0) {
        return {};
    }
    struct stat status { };
    QByteArray bytes;
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= settingsSizeLimit) {
        bytes.resize(qsizetype(status.st_size));
        const ssize_t read = ::read(file, bytes.data(), size_t(bytes.size()));
        // A failed read leaves no bytes, which parse to an empty object.
        bytes.resize(read > 0 ? qsizetype(read) : 0);
    }
    ::close(file);
    return QJsonDocument::fromJson(bytes).object();
}

std::optional<QString> storedText(const QJsonObject& settings, const QString& key)
{
    // A missing key and a value of another type both count as not stored.
    const QJsonValue value = settings.value(key);
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

// Where the theme follows the system: the desktop's palette is dark.
bool desktopIsDark()
{
    const QPalette desktop = QGuiApplication::palette();
    return desktop.color(QPalette::Window).lightness() < desktop.color(QPalette::WindowText).lightness();
}

} // namespace

InterfacePreferences InterfacePreferences::current()
{
    const QJsonObject settings = storedSettings();
    const QuorvelLocaleSources sources = QuorvelLocaleSources::system();
    const std::optional<QString> storedLocale = storedText(settings, QStringLiteral("locale"));
    // The installer's language is offered only while no locale is stored.
    const QuorvelLocale locale = resolveLocale(sources.environment(),
        storedLocale ? std::nullopt : sources.installerLanguage(), storedLocale, sources.systemLocaleName());
    const std::optional<QString> themeMode = storedText(settings, QStringLiteral("themeMode"));
    // An absent or unknown mode equals neither name, so the desktop decides; a stored light mode
    // gives false even on a dark desktop.
    const bool dark = themeMode == themeModeName(ThemeMode::dark)
        || (themeMode != themeModeName(ThemeMode::light) && desktopIsDark());
    return {quorvelLocaleCode(locale), dark};
}
