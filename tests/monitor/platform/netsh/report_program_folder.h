#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Makes a folder of the test's own the whole PATH, where the source
// looks for netsh, and restores PATH afterwards.
class ReportProgramFolder {
public:
    ReportProgramFolder()
        : savedPath_(qgetenv("PATH"))
    {
        qputenv("PATH", folder_.path().toLocal8Bit());
    }
    ReportProgramFolder(const ReportProgramFolder&) = delete;
    ReportProgramFolder& operator=(const ReportProgramFolder&) = delete;
    ~ReportProgramFolder() { qputenv("PATH", savedPath_); }

    // A shell script named netsh; $0 is unused, $@ are its arguments.
    void installNetsh(const QString& script)
    {
        QFile file(path(QStringLiteral("netsh")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("#!/bin/sh\n" + script + "\n").toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    QByteArray savedPath_;
};
