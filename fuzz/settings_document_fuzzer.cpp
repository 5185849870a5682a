// Feeds arbitrary bytes to the settings loader as the content of
// settings.json, and checks that what the store would write back loads again
// to the very same members; what does not load is no settings file.

#include "services/settings/settings_document.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<SettingsDocument> loaded
        = SettingsDocument::fromText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!loaded) {
        return 0;
    }
    const std::string written = loaded->toText();
    const std::optional<SettingsDocument> reloaded = SettingsDocument::fromText(written);
    if (!reloaded || reloaded->toText() != written || reloaded->empty() != loaded->empty()) {
        std::abort();
    }
    return 0;
}
