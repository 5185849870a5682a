#pragma once

// Free of Qt on purpose: the fuzz harness and the Windows build take it alone.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The members of settings.json, in file order, as the store keeps and writes
// them back. Any well-formed JSON text is kept: a member holding what the
// JSON library cannot represent (a number beyond the range of a double, an
// escaped lone surrogate) is kept as its original text and written back
// verbatim, so that one odd member never costs the others.
class SettingsDocument {
public:
    // Deeper files count as unreadable: every later step (copy, write,
    // destroy) stays bounded, and the written file, whose indentation grows
    // with the depth, stays small.
    static constexpr int maxNesting = 512;

    // The members of a JSON object text; nothing for anything else (not
    // JSON, not UTF-8, nested deeper than maxNesting, or not an object).
    static std::optional<SettingsDocument> fromText(std::string_view text);

    // Whether text that is not a settings object may be one still being
    // written in place: nothing yet, an object not yet closed, or space the
    // writer reserved and has not filled (NUL bytes at the end). Says
    // nothing about whether what is there so far is well-formed.
    static bool looksUnfinished(std::string_view text);

    bool empty() const { return members_.empty(); }

    // The member's text; nothing when it is missing or not a JSON string.
    std::optional<std::string> text(const std::string& key) const;
    // Replaces the member's value in its place, or appends the member.
    void setText(const std::string& key, const std::string& value);

    // Two-space indentation, one member a line, no line break at the end;
    // "{}" when empty.
    std::string toText() const;

private:
    struct Member {
        // Absent when the key itself could only be kept as written.
        std::optional<std::string> key;
        std::string keyText;
        // Absent when the value is kept as written, in valueText.
        std::optional<nlohmann::ordered_json> value;
        std::string valueText;
    };

    const Member* find(const std::string& key) const;
    void add(Member member);

    std::vector<Member> members_;
    // Where each member with a readable key stands in members_.
    std::unordered_map<std::string, std::size_t> positions_;
};
