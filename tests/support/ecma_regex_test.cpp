/*
 * Runs a table of patterns through ecmaRegex and compares whether each one matches its subject.
 * The rows cover \s and \d inside and outside classes, negated classes, escaped backslashes and
 * case folding.
 */
#include "ecma_regex.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(EcmaRegex, GivesPcreEcmaScriptClassesAndCaseFolding)
{
    // The Cyrillic rows show that folding still works for letters outside ASCII; just s and k are
    // shielded from it.
    const struct {
        QString pattern;
        bool caseInsensitive;
        QString subject;
        bool matches;
    } cases[] = {
        {u"^\\s$"_s, false, u"\uFEFF"_s, true},
        {u"^\\s$"_s, false, u"\u000B"_s, true},
        {u"^\\s$"_s, false, u"\u0085"_s, false},
        {u"^\\s$"_s, false, u"\u180E"_s, false},
        {u"^[\\s]$"_s, false, u"\u3000"_s, true},
        {u"^[x\\s]$"_s, false, u"\u0085"_s, false},
        {u"^[^\\s]$"_s, false, u"\u00A0"_s, false},
        {u"^[^\\s]$"_s, false, u"\u0085"_s, true},
        {u"^\\d$"_s, false, u"7"_s, true},
        {u"^\\d$"_s, false, u"\uFF17"_s, false},
        {u"^[\\d.]$"_s, false, u"\u0667"_s, false},
        {u"^[^\\d]$"_s, false, u"\u0667"_s, true},
        // An escaped backslash leaves the letter after it alone.
        {u"^\\\\d$"_s, false, u"\\d"_s, true},
        {u"^\\\\s$"_s, false, u"\\s"_s, true},
        {u"^ok$"_s, true, u"OK"_s, true},
        {u"^ok$"_s, true, u"o\u212A"_s, false},
        {u"^S$"_s, true, u"\u017F"_s, false},
        {u"^S$"_s, true, u"s"_s, true},
        {u"^мбіт$"_s, true, u"МБІТ"_s, true},
        {u"^МБИТ$"_s, true, u"мбит"_s, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.pattern + u" on "_s + c.subject).toStdString());
        const QRegularExpression regex = ecmaRegex(c.pattern, c.caseInsensitive);
        // An invalid pattern ends the whole test here, whereas a wrong match below is recorded and
        // the remaining rows still run. The trace names the row in either case.
        ASSERT_TRUE(regex.isValid()) << regex.errorString().toStdString();
        EXPECT_EQ(regex.match(c.subject).hasMatch(), c.matches);
    }
}
