// Every failure of a reading, as the panel words it, in each of the sixteen
// languages: no language falls back to English, and what the failure carries
// (the program's name, the system's words) is in the sentence.

#include "di/app_strings_provider.h"
#include "l10n/reading_error_text.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Case {
    const char* name;
    ReadingError error;
    // What the sentence must carry of the error.
    std::vector<QString> carried;
};

const QString program = u"netsh"_s;
const QString systemWords = u"Object not found"_s;

const std::vector<Case>& cases()
{
    static const std::vector<Case> all{
        {"programTimedOut", {ReadingError::Kind::programTimedOut, program, {}, u"details"_s}, {program}},
        {"reportTooLarge", {ReadingError::Kind::reportTooLarge, program, {}, u"details"_s}, {program}},
        {"cancelled", {ReadingError::Kind::cancelled, {}, {}, u"details"_s}, {}},
        {"unknown", {ReadingError::Kind::unknown, {}, {}, u"details"_s}, {}},
        {"driverNoAnswer", {ReadingError::Kind::driverNoAnswer, {}, {}, u"details"_s}, {}},
        {"kernelReadingFailed", {ReadingError::Kind::kernelReadingFailed, {}, systemWords, u"details"_s},
            {systemWords}},
    };
    return all;
}

// The sentence with the names of programs and units taken out, which stay
// as they are in every language.
QString ownWords(QString text)
{
    for (const QString& name : {program, systemWords, u"1 MB"_s, u"1 Mo"_s, u"1 МБ"_s, u"1MB"_s}) {
        text.remove(name);
    }
    return text;
}

std::string code(QuorvelLocale locale)
{
    return quorvelLocaleCode(locale).toStdString();
}

} // namespace

TEST(ReadingErrorText, EveryFailureIsInEveryLanguageWithWhatItCarries)
{
    const QRegularExpression developerTalk(u"\\bms\\b|MiB|nl80211|libnl"_s);
    const AppStrings& english = *appStringsFor(QuorvelLocale::en);
    for (const Case& failure : cases()) {
        const QString inEnglish = readingErrorText(english, failure.error);
        for (QuorvelLocale locale : quorvelLocales) {
            const QString text = readingErrorText(*appStringsFor(locale), failure.error);
            SCOPED_TRACE(code(locale) + " " + failure.name + ": " + text.toStdString());
            EXPECT_FALSE(text.isEmpty());
            EXPECT_FALSE(text.contains(u'%')) << "a placeholder left over";
            for (const QString& part : failure.carried) {
                EXPECT_EQ(text.count(part), 1) << part.toStdString();
            }
            if (locale != QuorvelLocale::en) {
                EXPECT_NE(ownWords(text), ownWords(inEnglish)) << "English in another language";
            }
            EXPECT_FALSE(text.contains(developerTalk)) << "developer talk";
        }
    }
}

// The failure to start the report program is worded by the toolkit, which
// translates it where it has a translation of its own; for Swedish and
// Indonesian the frame's translations of the toolkit's texts have it.
TEST(ReadingErrorText, AProgramThatCouldNotStartIsInTheToolkitsWordsInEveryLanguage)
{
    // What the toolkit says on Windows, where the system's reason follows.
    const auto toolkitWords = [] {
        return QCoreApplication::translate("QProcess", "Process failed to start: %1")
            .arg(u"The system cannot find the file specified."_s);
    };
    const QString inEnglish = toolkitWords();
    for (QuorvelLocale locale : quorvelLocales) {
        QTranslator toolkit;
        const QLocale language(quorvelLocaleCode(locale));
        const bool loaded
            = toolkit.load(language, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            || toolkit.load(language, u"qtbase"_s, u"_"_s, u":/quorvel/translations"_s);
        ASSERT_TRUE(loaded || locale == QuorvelLocale::en) << code(locale);
        QCoreApplication::installTranslator(&toolkit);
        const ReadingError error{
            ReadingError::Kind::programNotStarted, program, toolkitWords(), u"details"_s};
        const QString text = readingErrorText(*appStringsFor(locale), error);
        QCoreApplication::removeTranslator(&toolkit);

        SCOPED_TRACE(code(locale) + ": " + text.toStdString());
        EXPECT_EQ(text, error.systemText);
        EXPECT_TRUE(text.contains(u"The system cannot find the file specified."));
        EXPECT_EQ(text == inEnglish, locale == QuorvelLocale::en);
    }
}
