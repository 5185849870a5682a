#pragma once

#include <string_view>

// What a start says when the program already running for its settings folder
// does not answer, in each of the sixteen interface languages. Both hosts
// show it before any of the application exists, so the texts live here
// rather than in the application's tables. UTF-8.
struct NotRespondingTexts {
    const char* title;
    const char* headline;
    const char* message;
    const char* keepWaiting;
    const char* stopTrying;
    const char* endAndRestart;
};

// The texts of the language with this two-letter code; English for any code
// that is not one of the sixteen.
const NotRespondingTexts& notRespondingTexts(std::string_view languageCode);
