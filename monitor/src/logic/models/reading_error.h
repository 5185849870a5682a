#pragma once

#include <QString>

#include <stdexcept>

// Why a reading of the Wi-Fi state failed, as the panel puts it into words
// in the interface language. What only a developer needs goes along in
// English, for the error output.
struct ReadingError {
    enum class Kind {
        // The report program could not be started; the toolkit words why.
        programNotStarted,
        programTimedOut,
        reportTooLarge,
        cancelled,
        unknown,
        driverNoAnswer,
        // The kernel refused the reading; systemText holds its reason.
        kernelReadingFailed,
    };

    Kind kind = Kind::unknown;
    // The report program's name, where one took part.
    QString program;
    // The system's own words for the failure, shown beside the panel's.
    QString systemText;
    // English, for developers: codes, library messages, limits.
    QString details;

    friend bool operator==(const ReadingError&, const ReadingError&) = default;
};

// Carries a ReadingError through a failed future; what() is its details.
class ReadingFailure : public std::runtime_error {
public:
    explicit ReadingFailure(ReadingError error)
        : std::runtime_error(error.details.toStdString())
        , error_(std::move(error))
    {
    }

    const ReadingError& error() const { return error_; }

private:
    ReadingError error_;
};
