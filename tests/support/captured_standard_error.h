#pragma once

// Catches what the process writes to standard error (descriptor 2) while it
// lives, whichever layer writes it: the C and C++ streams, the toolkit's
// message handler, a library of its own.

#include <QString>

#include <cstdio>

#include <unistd.h>

class CapturedStandardError {
public:
    CapturedStandardError()
        : file_(std::tmpfile())
        , saved_(dup(STDERR_FILENO))
    {
        std::fflush(stderr);
        dup2(fileno(file_), STDERR_FILENO);
    }

    ~CapturedStandardError()
    {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        std::fclose(file_);
    }

    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    // Everything written so far, as UTF-8.
    QString text() const
    {
        std::fflush(stderr);
        std::fflush(file_);
        QByteArray bytes;
        char buffer[4096];
        std::rewind(file_);
        for (size_t read; (read = std::fread(buffer, 1, sizeof(buffer), file_)) > 0;)
            bytes.append(buffer, static_cast<qsizetype>(read));
        std::fseek(file_, 0, SEEK_END);
        return QString::fromUtf8(bytes);
    }

private:
    std::FILE* file_;
    int saved_;
};
