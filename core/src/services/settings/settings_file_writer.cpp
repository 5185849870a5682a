#include "services/settings/settings_file_writer.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

fs::filesystem_error fileError(const char* what, const fs::path& path, int error)
{
    return fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

FileHandle openTruncated(const fs::path& path)
{
    // Not inherited by child processes: one that kept the file open would
    // block the rename on Windows.
#ifdef _WIN32
    return FileHandle(_wfopen(path.c_str(), L"wbN"));
#else
    return FileHandle(std::fopen(path.c_str(), "wbe"));
#endif
}

int flushToDisk(std::FILE* file)
{
#ifdef _WIN32
    return _commit(_fileno(file));
#else
    return fsync(fileno(file));
#endif
}

void writeDurably(const fs::path& path, std::string_view content)
{
    errno = 0;
    FileHandle file = openTruncated(path);
    if (!file) {
        throw fileError("cannot create the temporary settings file", path, errno);
    }
    if (!content.empty() && std::fwrite(content.data(), 1, content.size(), file.get()) != content.size()) {
        throw fileError("cannot write the temporary settings file", path, errno);
    }
    if (std::fflush(file.get()) != 0 || flushToDisk(file.get()) != 0) {
        throw fileError("cannot flush the temporary settings file to disk", path, errno);
    }
    if (std::fclose(file.release()) != 0) {
        throw fileError("cannot close the temporary settings file", path, errno);
    }
}

void copyOver(const fs::path& from, const fs::path& to)
{
#ifdef _WIN32
    // MinGW's copy_file takes any two files for the same one and refuses to
    // overwrite; the system's own copy has no such confusion.
    if (!CopyFileW(from.c_str(), to.c_str(), FALSE)) {
        throw fs::filesystem_error("cannot copy the temporary settings file", from, to,
            std::error_code(static_cast<int>(GetLastError()), std::system_category()));
    }
#else
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
#endif
}

} // namespace

std::error_code renameReplacing(const fs::path& from, const fs::path& to)
{
#ifdef _WIN32
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return std::error_code(static_cast<int>(GetLastError()), std::system_category());
    }
    return {};
#else
    std::error_code error;
    fs::rename(from, to, error);
    return error;
#endif
}

void writeSettingsFile(const fs::path& target, std::string_view content, RenameFunction rename)
{
    fs::path temporary = target;
    temporary += ".tmp";
    writeDurably(temporary, content);
    if (!rename(temporary, target)) {
        return;
    }
    // Refused, for instance while another program holds the file open
    // without sharing deletion: overwrite it in place instead.
    copyOver(temporary, target);
    fs::remove(temporary);
}
