#include "services/settings/settings_file_target.h"

#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include "services/settings/windows_headers.h"
#include "win32/system_library.h"

#include <aclapi.h>
#else
#include <cerrno>
#include <deque>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

class SettingsLinkErrors final : public std::error_category {
public:
    const char* name() const noexcept override { return "settings link"; }
    std::string message(int value) const override
    {
        switch (static_cast<SettingsLinkRefusal>(value)) {
        case SettingsLinkRefusal::untrusted:
            return "it is reached through a link that another user could have made";
        case SettingsLinkRefusal::leadsNowhere:
            return "it is a link that leads nowhere";
        case SettingsLinkRefusal::leadsToNoFile:
            return "it is a link to something that is not a file";
        case SettingsLinkRefusal::leadsToNoSettings:
            return "it is a link to a file that does not read as settings";
        }
        return "it is a link that is not followed";
    }
};

SettingsFileTarget refused(const fs::path& file, SettingsLinkRefusal refusal)
{
    return SettingsFileTarget{file, true, refusal};
}

} // namespace

std::error_code make_error_code(SettingsLinkRefusal refusal)
{
    static const SettingsLinkErrors category;
    return std::error_code(static_cast<int>(refusal), category);
}

#ifdef _WIN32

namespace {

// The system gives the path with its prefix for long names; the standard
// library's folder listing and the set-aside names take the plain form.
fs::path withoutLongPathPrefix(std::wstring path)
{
    if (path.starts_with(LR"(\\?\UNC\)")) {
        return LR"(\\)" + path.substr(8);
    }
    if (path.starts_with(LR"(\\?\)") && path.size() > 6 && path[5] == L':') {
        return path.substr(4);
    }
    return path;
}

// An open handle, closed when it goes.
class Handle {
public:
    Handle(const fs::path& path, DWORD access, DWORD flags)
        : handle_(CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr))
    {
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle()
    {
        if (handle_ != INVALID_HANDLE_VALUE) {
            CloseHandle(handle_);
        }
    }

    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

std::optional<BY_HANDLE_FILE_INFORMATION> informationOf(const Handle& handle)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (!handle || !GetFileInformationByHandle(handle.get(), &information)) {
        return std::nullopt;
    }
    return information;
}

std::optional<fs::path> finalPathOf(const Handle& handle)
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(handle.get(), path.data(), static_cast<DWORD>(path.size()), 0);
    if (length >= path.size()) {
        path.resize(length);
        length = GetFinalPathNameByHandleW(handle.get(), path.data(), static_cast<DWORD>(path.size()), 0);
    }
    if (length == 0 || length >= path.size()) {
        return std::nullopt;
    }
    path.resize(length);
    return withoutLongPathPrefix(std::move(path));
}

// Whether path is a reparse point itself (a symbolic link, a junction),
// looked at without following it.
bool isReparsePoint(const fs::path& path)
{
    const Handle handle(path, 0, FILE_FLAG_OPEN_REPARSE_POINT);
    const auto information = informationOf(handle);
    return information && (information->dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Whom a file may belong to for this process to follow it: this user, the
// owner the system gives what this user makes (the Administrators group
// for an elevated administrator), the system itself and its administrators.
// advapi32 is loaded from the system folder, as the application's other
// calls into it are.
class TrustedOwners {
public:
    TrustedOwners()
        : advapi_(L"advapi32.dll")
    {
        using OpenToken = BOOL(WINAPI*)(HANDLE, DWORD, PHANDLE);
        using TokenInformation = BOOL(WINAPI*)(HANDLE, TOKEN_INFORMATION_CLASS, LPVOID, DWORD, PDWORD);
        const auto openToken = advapi_.function<OpenToken>("OpenProcessToken");
        const auto tokenInformation = advapi_.function<TokenInformation>("GetTokenInformation");
        getSecurityInfo_ = advapi_.function<decltype(&GetSecurityInfo)>("GetSecurityInfo");
        equalSid_ = advapi_.function<decltype(&EqualSid)>("EqualSid");
        isWellKnownSid_ = advapi_.function<decltype(&IsWellKnownSid)>("IsWellKnownSid");
        HANDLE token = nullptr;
        if (!openToken || !tokenInformation || !openToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
            return;
        }
        for (const TOKEN_INFORMATION_CLASS kind : {TokenUser, TokenOwner}) {
            DWORD size = 0;
            tokenInformation(token, kind, nullptr, 0, &size);
            std::string buffer(size, '\0');
            if (size != 0 && tokenInformation(token, kind, buffer.data(), size, &size)) {
                tokenBuffers_.push_back(std::move(buffer));
            }
        }
        CloseHandle(token);
    }

    // Whether the file or folder behind handle belongs to one of them;
    // false too when that cannot be told.
    bool own(const Handle& handle) const
    {
        PSID owner = nullptr;
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        if (!handle || !getSecurityInfo_ || !equalSid_ || !isWellKnownSid_
            || getSecurityInfo_(handle.get(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                   nullptr, nullptr, &descriptor)
                != ERROR_SUCCESS) {
            return false;
        }
        bool trusted = isWellKnownSid_(owner, WinLocalSystemSid) || isWellKnownSid_(owner, WinBuiltinAdministratorsSid);
        for (const std::string& buffer : tokenBuffers_) {
            // TOKEN_USER and TOKEN_OWNER both begin with the SID's address.
            trusted = trusted || equalSid_(owner, *reinterpret_cast<const PSID*>(buffer.data()));
        }
        LocalFree(descriptor);
        return trusted;
    }

private:
    SystemLibrary advapi_;
    decltype(&GetSecurityInfo) getSecurityInfo_ = nullptr;
    decltype(&EqualSid) equalSid_ = nullptr;
    decltype(&IsWellKnownSid) isWellKnownSid_ = nullptr;
    std::vector<std::string> tokenBuffers_;
};

// Whether the reparse point at path and the folder it lies in both belong
// to trusted owners.
bool trustedLink(const TrustedOwners& owners, const fs::path& path)
{
    return owners.own(Handle(path, READ_CONTROL, FILE_FLAG_OPEN_REPARSE_POINT))
        && owners.own(Handle(path.parent_path(), READ_CONTROL, 0));
}

bool sameName(const fs::path& one, const fs::path& other)
{
    const std::wstring& a = one.native();
    const std::wstring& b = other.native();
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE)
        == CSTR_EQUAL;
}

} // namespace

SettingsFileTarget settingsFileTarget(const fs::path& file)
{
    const fs::path folder = file.parent_path();
    const bool ownNameIsLink = isReparsePoint(file);
    if (ownNameIsLink || isReparsePoint(folder)) {
        const TrustedOwners owners;
        if ((ownNameIsLink && !trustedLink(owners, file)) || (isReparsePoint(folder) && !trustedLink(owners, folder))) {
            return refused(file, SettingsLinkRefusal::untrusted);
        }
    }
    // Every file is asked where it is, not only those that say they are a
    // link: Wine, for one, shows a link as the file it leads to. Opened
    // without access to its content, sharing everything, it stands in no
    // one's way for the moment it is open.
    const Handle handle(file, 0, 0);
    const auto information = informationOf(handle);
    if (!information) {
        return ownNameIsLink ? refused(file, SettingsLinkRefusal::leadsNowhere) : SettingsFileTarget{file, false, {}};
    }
    const std::optional<fs::path> path = finalPathOf(handle);
    const bool regular = GetFileType(handle.get()) == FILE_TYPE_DISK
        && !(information->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && path;
    // Reached through a link when it lies elsewhere than the folder, as the
    // system spells both, and its name.
    const Handle folderHandle(folder, 0, 0);
    const std::optional<fs::path> folderPath = finalPathOf(folderHandle);
    const bool elsewhere = path && (!folderPath || !sameName(*path, *folderPath / file.filename()));
    if (!regular) {
        return ownNameIsLink || elsewhere ? refused(file, SettingsLinkRefusal::leadsToNoFile)
                                          : SettingsFileTarget{file, false, {}};
    }
    return SettingsFileTarget{*path, ownNameIsLink || elsewhere, {}};
}

#else

namespace {

bool trustedOwner(uid_t owner)
{
    return owner == ::geteuid() || owner == 0;
}

} // namespace

SettingsFileTarget settingsFileTarget(const fs::path& file)
{
    // As many links as the system itself follows in one path.
    constexpr int maxLinks = 40;
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    if (error) {
        return SettingsFileTarget{file, false, {}};
    }
    // The names still to walk, the next one first; a link puts the names of
    // where it leads in its place.
    const fs::path names = absolute.relative_path();
    std::deque<fs::path> pending(names.begin(), names.end());
    fs::path resolved = absolute.root_path();
    bool throughLink = false;
    int links = 0;
    while (!pending.empty()) {
        const fs::path name = pending.front();
        pending.pop_front();
        if (name.empty() || name == ".") {
            continue;
        }
        if (name == "..") {
            resolved = resolved.parent_path();
            continue;
        }
        const fs::path next = resolved / name;
        struct stat status { };
        if (::lstat(next.c_str(), &status) != 0) {
            if (throughLink) {
                return refused(file, SettingsLinkRefusal::leadsNowhere);
            }
            // What is not there yet comes into being under the name as it
            // stands: the folder made at start, the file at the first write.
            resolved = next;
            for (const fs::path& rest : pending) {
                resolved /= rest;
            }
            return SettingsFileTarget{resolved.lexically_normal(), false, {}};
        }
        if (!S_ISLNK(status.st_mode)) {
            resolved = next;
            continue;
        }
        // Whoever owns the link, or the folder it lies in, decides where it
        // leads; only this user and the system may.
        struct stat folder { };
        if (::stat(resolved.c_str(), &folder) != 0 || !trustedOwner(status.st_uid)
            || !trustedOwner(folder.st_uid)) {
            return refused(file, SettingsLinkRefusal::untrusted);
        }
        const fs::path leadsTo = fs::read_symlink(next, error);
        if (error || ++links > maxLinks) {
            return refused(file, SettingsLinkRefusal::leadsNowhere);
        }
        throughLink = throughLink || pending.empty();
        if (leadsTo.is_absolute()) {
            resolved = leadsTo.root_path();
        }
        const fs::path namesLeadTo = leadsTo.relative_path();
        pending.insert(pending.begin(), namesLeadTo.begin(), namesLeadTo.end());
    }
    struct stat status { };
    if (throughLink && (::lstat(resolved.c_str(), &status) != 0 || !S_ISREG(status.st_mode))) {
        return refused(file, SettingsLinkRefusal::leadsToNoFile);
    }
    return SettingsFileTarget{resolved, throughLink, {}};
}

#endif
