#pragma once

#include <string>
#include <string_view>

// Text that a console program wrote to a pipe. netsh of Windows 11 25H2
// writes UTF-8 there, older builds the console's OEM code page (e.g. 866 on a
// Russian system, which differs from its ANSI code page); neither says which.
//
// How it decides:
// 1. A leading UTF-8 byte order mark: UTF-8.
// 2. Bytes that are not valid UTF-8: the OEM code page. Every report whose
//    own words (labels, states) are not in English is decided here: a label
//    in an OEM code page is never valid UTF-8 (in 866 the capitals and а–п
//    are continuation bytes standing without a lead, in 850 and 437 the
//    accented letters too, in 932 the kana's lead bytes are continuation
//    bytes), while one in UTF-8 always is.
// 3. Valid UTF-8 whose only non-ASCII bytes are in names can still be a
//    name in the OEM code page: in 866 the lower-case р–я are UTF-8 lead
//    bytes and а–п continuation bytes, so "сад" (E1 A0 A4) is valid UTF-8 and
//    would read as "ᠤ"; in 852 "Běžec" holds D8 A7. It is read in the OEM
//    code page only when that reading is made of words: every non-ASCII
//    character a letter, each run of them of one cased alphabet (Latin,
//    Greek or Cyrillic) and cased as a word is (all small, all capitals, or
//    one capital then small), a Latin run at most two letters long and
//    touching an ASCII letter, as accents inside a word do; and the UTF-8
//    reading holds no pictograph (U+1F000 to U+1FAFF), whose bytes F0 9F read
//    in 866 as "ЁЯ", which begins no word. Everything else is UTF-8.
//
// Why that seldom misfires: text really written in UTF-8 has, read in an
// OEM code page, a non-letter or a broken word wherever it is not ASCII.
// Cyrillic (D0/D1 xx) and Latin accents (C3 xx) read as box-drawing
// characters in 866 and 437; in 850 the accents too, and Cyrillic as ð or Ð
// before another character: a word of it is too long a Latin run, a lone
// letter two Latin ones standing apart ("я" is "ÐÅ"). Kana, CJK
// ideographs and symbols (E2–E9 xx xx) read in 866 as a small letter
// followed by a capital ("☕" is "тШХ"), and in 850 and 437 as three
// characters, Greek beside Latin or three Latin letters, too long a Latin
// run ("☕" is "Ôÿò" in 850, "星" is "µÿƒ" in 850 and 437); in 932 every
// character outside ASCII reads as kana or a kanji, which belong to no cased
// alphabet. Conversely a Cyrillic name in 866 is valid UTF-8 only as small
// letters, and so reads as a word.
//
// What remains ambiguous:
// - On a Cyrillic system (866), names whose every UTF-8 character has both
//   of its continuation bytes between A0 and AF (one CJK ideograph in
//   sixteen) under English labels: they read as Cyrillic. On a Greek system
//   (737) alike, with continuation bytes between 98 and AF, its small
//   letters.
// - On a Western system (850), a two-byte UTF-8 letter inside a word of
//   ASCII letters whose OEM reading is two letters cased as a word: the
//   pinyin ǎ ǐ ǒ ǔ ("hǎo" reads "hÃÄo"), the Vietnamese ơ, a Cyrillic or
//   Hebrew letter written against Latin ones. They read in 850.
// - In 852, three accented letters in a row that happen to be one UTF-8
//   character ("Šťáva" is E6 9C A0 then "va"): they read as UTF-8.
std::wstring decodeConsoleOutput(std::string_view bytes);

// As above with the given OEM code page in place of the system's.
std::wstring decodeConsoleOutput(std::string_view bytes, unsigned oemCodePage);
