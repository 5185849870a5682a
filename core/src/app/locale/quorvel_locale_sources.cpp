#include "app/locale/quorvel_locale_sources.h"

#include "platform/installer_language/installer_language.h"

#include <QLocale>
#include <QtGlobal>

namespace {

std::optional<QString> readLocaleVariable()
{
    if (!qEnvironmentVariableIsSet("QUORVEL_LOCALE")) {
        return std::nullopt;
    }
    return qEnvironmentVariable("QUORVEL_LOCALE");
}

// Windows: the user's locale; elsewhere Qt reads LC_ALL, LC_MESSAGES and LANG.
std::optional<QString> readSystemLocaleName()
{
    return QLocale::system().name();
}

} // namespace

QuorvelLocaleSources QuorvelLocaleSources::system()
{
    return {readLocaleVariable, readInstallerLanguage, readSystemLocaleName};
}
