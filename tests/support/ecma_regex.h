#pragma once

#include <QRegularExpression>
#include <QStringView>

// Compiles a pattern written with ECMAScript's meaning on QRegularExpression:
// the oracle the tests hold the report's hand-written matchers to.
//
// PCRE2 and ECMAScript share the syntax of the report's patterns but
// not all of their meaning: ECMAScript's \d is ASCII 0-9 only, its \s is a
// fixed set that includes U+FEFF but not U+0085, and its case-insensitive
// matching never lets a non-ASCII letter stand for an ASCII one (U+017F long
// s is not "s", U+212A Kelvin sign is not "k"), whereas PCRE2 folds them.
// The pattern is rewritten so that PCRE2 sees exactly ECMAScript's sets.
//
// Letters inside a character class are not protected from that folding; a
// class holding "s" or "k" under caseInsensitive would still accept U+017F
// or U+212A.
QRegularExpression ecmaRegex(QStringView pattern, bool caseInsensitive = false);
