/*
 * Rewrites a pattern in one pass from left to right and hands the result to QRegularExpression.
 * The pass tracks whether it is inside a character class, since that decides how a set or a letter
 * may be written. Other escapes are copied unchanged.
 */
#include "ecma_regex.h"

#include <QString>

namespace {

// ECMAScript's WhiteSpace and LineTerminator code points, as class members.
constexpr QStringView ecmaWhiteSpace
    = u"\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}"
      u"\\x{3000}\\x{FEFF}";

constexpr QStringView asciiDigit = u"0-9";

// The ASCII letters that PCRE2's caseless matching pairs with a non-ASCII
// letter (U+017F and U+212A); ECMAScript keeps those apart.
bool foldsBeyondAscii(QChar c)
{
    // Lowering first lets one comparison cover both cases of s and k.
    const char16_t lower = c.toLower().unicode();
    return c.unicode() < 0x80 && (lower == u's' || lower == u'k');
}

} // namespace

QRegularExpression ecmaRegex(QStringView pattern, bool caseInsensitive)
{
    QString translated;
    translated.reserve(pattern.size() * 2);
    bool inClass = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // A backslash at the very end has no partner and is copied as it is.
        if (c == u'\\' && i + 1 < pattern.size()) {
            const QChar escaped = pattern[++i];
            if (escaped == u'd' || escaped == u's') {
                const QStringView set = escaped == u'd' ? asciiDigit : ecmaWhiteSpace;
                // Inside a class the bare members join it, so [\d.] becomes [0-9.]; outside they
                // need brackets of their own.
                if (inClass) {
                    translated += set;
                } else {
                    translated += u'[' + set.toString() + u']';
                }
            } else {
                translated += c;
                translated += escaped;
            }
            continue;
        }
        if (c == u'[' && !inClass) {
            inClass = true;
        } else if (c == u']' && inClass) {
            inClass = false;
        } else if (caseInsensitive && !inClass && foldsBeyondAscii(c)) {
            // Under caseInsensitive, k becomes (?-i:[kK]): both ASCII cases, with folding switched
            // off for this letter alone.
            translated += QStringLiteral("(?-i:[%1%2])").arg(c.toLower(), c.toUpper());
            continue;
        }
        translated += c;
    }
    return QRegularExpression(translated,
        caseInsensitive ? QRegularExpression::CaseInsensitiveOption : QRegularExpression::NoPatternOption);
}
