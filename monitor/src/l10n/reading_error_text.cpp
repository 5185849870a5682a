#include "l10n/reading_error_text.h"

QString readingErrorText(const AppStrings& strings, const ReadingError& error)
{
    switch (error.kind) {
    case ReadingError::Kind::programNotStarted:
        // The toolkit's own sentence, in the language the toolkit's texts
        // were loaded in; it carries the system's reason.
        return error.systemText;
    case ReadingError::Kind::programTimedOut:
        return strings.programTimedOut(error.program);
    case ReadingError::Kind::reportTooLarge:
        return strings.reportTooLarge(error.program);
    case ReadingError::Kind::cancelled:
        return strings.readingCancelled();
    case ReadingError::Kind::unknown:
        return strings.readingFailed();
    case ReadingError::Kind::driverNoAnswer:
        return strings.driverNoAnswer();
    case ReadingError::Kind::kernelReadingFailed:
        return strings.kernelReadingFailed(error.systemText);
    }
    return strings.readingFailed();
}
