// The resources of korvane.exe: icon group 101, version block, manifest.

#include "support/check.h"
#include "support/system_program.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

#pragma pack(push, 2)
// Two-byte packing keeps an entry at the 14 bytes it takes in the resource. With default alignment
// the DWORD would pad the struct to 16, and every entry after the first would be read from the
// wrong offset.
struct IconGroupEntry {
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
// Six bytes, with the entries following directly, so a group of seven images takes 6 + 7 * 14 =
// 104 bytes.
struct IconGroupHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
#pragma pack(pop)

// Maps korvane.exe as data, so its resources can be read without running any of its code. The
// object owns the mapping until it is destroyed, and cannot be copied because two owners would
// free one handle twice.
class DataModule {
public:
    DataModule()
        : module((LoadLibraryExW((programFolder() + L"korvane.exe").c_str(), nullptr,
            LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)))
    {
    }
    ~DataModule()
    {
        if (module != nullptr)
            FreeLibrary(module);
    }
    DataModule(const DataModule&) = delete;
    DataModule& operator=(const DataModule&) = delete;

    // Copies the bytes out, so the result outlives the module and keeps embedded zeros. A resource
    // that is not found comes back as an empty string, which the callers' size and content checks
    // then reject.
    std::string resource(LPCWSTR type, LPCWSTR name, WORD language) const
    {
        const HRSRC found = FindResourceExW(module, type, name, language);
        if (found == nullptr)
            return {};
        const auto* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
        return std::string(data, SizeofResource(module, found));
    }

    HMODULE module;
};

// Works out to 0x0409, the same language that the version block's string table and translation
// entry are checked for.
constexpr WORD englishUnitedStates = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// Looks the name up in the table for language 0409 and code page 04E4 (1252). A missing string
// gives a visible marker, so the comparison fails with something readable.
std::wstring versionString(const std::vector<char>& block, const wchar_t* name)
{
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904E4\\") + name;
    if (!VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &length)
        || value == nullptr)
        return L"(missing)";
    // The length counts the terminating null: "Korvane" is reported as 8 and cut to 7. Zero is
    // kept from wrapping around.
    return std::wstring(value, length > 0 ? length - 1 : 0);
}

} // namespace

TEST_CASE(iconGroupHoldsSevenImagesSmallAsBitmapsLargeAsPng)
{
    const DataModule exe;
    CHECK(exe.module != nullptr);
    const std::string group = exe.resource(RT_GROUP_ICON, MAKEINTRESOURCEW(101), englishUnitedStates);
    CHECK(group.size() >= sizeof(IconGroupHeader));
    // Without this return the copy below would read past the end of a short or missing group.
    if (group.size() < sizeof(IconGroupHeader))
        return;
    IconGroupHeader header{};
    std::memcpy(&header, group.data(), sizeof(header));
    CHECK_EQ(header.count, WORD{7});
    CHECK(group.size() == sizeof(IconGroupHeader) + header.count * sizeof(IconGroupEntry));
    const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
    // The second bound keeps the index inside sizes if the group holds more than seven images.
    for (int i = 0; i < header.count && i < 7; ++i) {
        IconGroupEntry entry{};
        std::memcpy(
            &entry, group.data() + sizeof(IconGroupHeader) + i * sizeof(IconGroupEntry), sizeof(entry));
        // The width is a single byte, so 256 does not fit and is stored as 0.
        CHECK_EQ(entry.width == 0 ? 256 : entry.width, sizes[i]);
        CHECK_EQ(entry.bitCount, WORD{32});
        // The group only describes the images; the pixels of each lie in a separate RT_ICON
        // resource named by the entry's id.
        const std::string image = exe.resource(RT_ICON, MAKEINTRESOURCEW(entry.id), englishUnitedStates);
        const bool png = image.starts_with("\x89PNG");
        // Sizes 16 to 64 must be bitmaps, 128 and 256 PNG.
        CHECK_EQ(png, sizes[i] >= 128);
        if (!png) {
            BITMAPINFOHEADER bitmap{};
            CHECK(image.size() > sizeof(bitmap));
            std::memcpy(&bitmap, image.data(), sizeof(bitmap));
            CHECK_EQ(bitmap.biSize, DWORD{40});
            // The height is not compared, since in an icon it covers image and mask together: 96
            // for the 48 pixel image.
            CHECK_EQ(bitmap.biWidth, LONG{sizes[i]});
            CHECK_EQ(bitmap.biBitCount, WORD{32});
        }
    }
    // The system makes a usable icon of it.
    const HICON icon = static_cast<HICON>(
        LoadImageW(exe.module, MAKEINTRESOURCEW(101), IMAGE_ICON, 48, 48, LR_DEFAULTCOLOR));
    CHECK(icon != nullptr);
    if (icon != nullptr)
        DestroyIcon(icon);
}

TEST_CASE(versionBlockNamesTheProduct)
{
    const std::wstring path = programFolder() + L"korvane.exe";
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
    CHECK(size > 0);
    // The pointers that VerQueryValueW returns below point into this block, so it must stay alive
    // and unchanged while they are used.
    std::vector<char> block(size);
    CHECK(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    CHECK(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    if (fixed != nullptr) {
        CHECK_EQ(fixed->dwFileVersionMS, DWORD{0x00000001});
        CHECK_EQ(fixed->dwFileVersionLS, DWORD{0x00000001});
        CHECK_EQ(fixed->dwProductVersionMS, DWORD{0x00000001});
        CHECK_EQ(fixed->dwProductVersionLS, DWORD{0x00000001});
        CHECK_EQ(fixed->dwFileFlagsMask, DWORD{0x3F});
        CHECK_EQ(fixed->dwFileFlags, DWORD{0});
        CHECK_EQ(fixed->dwFileOS, DWORD{VOS__WINDOWS32});
        CHECK_EQ(fixed->dwFileType, DWORD{VFT_APP});
    }
    const struct {
        const wchar_t* name;
        const wchar_t* value;
    } strings[]{
        {L"CompanyName", L"Quorvel"},
        {L"FileDescription", L"Korvane"},
        {L"FileVersion", L"0.1.0+1"},
        {L"InternalName", L"korvane"},
        {L"OriginalFilename", L"korvane.exe"},
        {L"ProductName", L"Korvane"},
        {L"ProductVersion", L"0.1.0+1"},
    };
    for (const auto& entry : strings)
        CHECK_EQ(versionString(block, entry.name), std::wstring(entry.value));
    CHECK(versionString(block, L"LegalCopyright").find(L"Quorvel") != std::wstring::npos);

    WORD* translation = nullptr;
    CHECK(VerQueryValueW(
        block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
    // The length is in bytes here: one language and code page pair takes 4. The pair must agree
    // with the 040904E4 table that versionString reads.
    if (translation != nullptr && length >= 4) {
        CHECK_EQ(translation[0], WORD{0x0409});
        CHECK_EQ(translation[1], WORD{0x04E4});
    }
}

TEST_CASE(manifestAsksForPerMonitorDpiAwarenessAndNoElevation)
{
    const DataModule exe;
    const std::string manifest = exe.resource(RT_MANIFEST, MAKEINTRESOURCEW(1), englishUnitedStates);
    // The manifest is searched as plain text, not parsed. Opening tag and value are looked for
    // separately, so attributes such as a namespace may stand between them.
    CHECK(manifest.find("<dpiAwareness") != std::string::npos);
    CHECK(manifest.find(">PerMonitorV2</dpiAwareness>") != std::string::npos);
    CHECK(manifest.find("level=\"asInvoker\"") != std::string::npos);
    CHECK(manifest.find("uiAccess=\"false\"") != std::string::npos);
    CHECK(manifest.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}") != std::string::npos);
}
