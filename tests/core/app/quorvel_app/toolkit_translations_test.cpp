// The toolkit translations the Windows program ships: a folder holding only
// them must give every interface language the same file as Qt's full set,
// and hold no file that no language loads or that is empty.

#include "app/locale/quorvel_locale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const QStringList shipped = QString::fromUtf8(KORVANE_TOOLKIT_TRANSLATIONS).split(u',');

// The file name Qt loads for the language from the folder, as the program
// asks for it; empty when it loads none or one without texts (Qt's English).
std::string loadedFile(QuorvelLocale locale, const QString& folder)
{
    QTranslator translator;
    if (!translator.load(
            QLocale(quorvelLocaleCode(locale)), QStringLiteral("qtbase"), QStringLiteral("_"), folder)
        || translator.isEmpty()) {
        return {};
    }
    return QFileInfo(translator.filePath()).fileName().toStdString();
}

class ToolkitTranslations : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(subset.isValid());
        for (const QString& name : shipped) {
            ASSERT_TRUE(QFile::copy(QDir(full).filePath(name), QDir(subset.path()).filePath(name)))
                << qPrintable(name) << " is not among Qt's translations in " << qPrintable(full);
        }
    }

    const QString full = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QTemporaryDir subset;
};

TEST_F(ToolkitTranslations, everyLanguageLoadsWhatQtsFullSetGivesIt)
{
    for (const QuorvelLocale locale : quorvelLocales) {
        EXPECT_EQ(loadedFile(locale, subset.path()), loadedFile(locale, full))
            << qPrintable(quorvelLocaleCode(locale));
    }
}

TEST_F(ToolkitTranslations, everyShippedFileServesALanguageAndHoldsTexts)
{
    std::set<std::string> used;
    for (const QuorvelLocale locale : quorvelLocales) {
        used.insert(loadedFile(locale, subset.path()));
    }
    for (const QString& name : shipped) {
        EXPECT_TRUE(used.contains(name.toStdString())) << qPrintable(name) << " serves none of the languages";
        QTranslator translator;
        ASSERT_TRUE(translator.load(QDir(subset.path()).filePath(name)));
        EXPECT_FALSE(translator.isEmpty()) << qPrintable(name) << " is empty";
    }
}

} // namespace
