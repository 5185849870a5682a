#include "services/settings/settings_document.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

using json = nlohmann::ordered_json;
constexpr auto npos = std::string_view::npos;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isJsonSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isJsonSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The four hex digits at text[at], or -1.
int hexUnit(std::string_view text, std::size_t at)
{
    if (at + 4 > text.size()) {
        return -1;
    }
    int unit = 0;
    const auto end = text.data() + at + 4;
    const auto [last, error] = std::from_chars(text.data() + at, end, unit, 16);
    return error == std::errc() && last == end ? unit : -1;
}

bool isHighSurrogate(int unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(int unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Whether token is a whole JSON number: -?(0|[1-9]\d*)(\.\d+)?([eE][+-]?\d+)?
bool isJsonNumber(std::string_view token)
{
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t start = at;
        while (at < token.size() && isDigit(token[at])) {
            ++at;
        }
        return at - start;
    };
    if (at < token.size() && token[at] == '-') {
        ++at;
    }
    if (at < token.size() && token[at] == '0') {
        ++at;
    } else if (digits() == 0) {
        return false;
    }
    if (at < token.size() && token[at] == '.') {
        ++at;
        if (digits() == 0) {
            return false;
        }
    }
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-')) {
            ++at;
        }
        if (digits() == 0) {
            return false;
        }
    }
    return at == token.size();
}

// The power of ten just above a JSON number's size: 1 for 5, 3 for 123.4,
// -1 for 0.05, 401 for 1e400; 0 for zero.
long long decimalMagnitude(std::string_view number)
{
    long long magnitude = 0;
    bool afterPoint = false;
    bool significant = false;
    std::size_t at = number.front() == '-' ? 1 : 0;
    for (; at < number.size() && number[at] != 'e' && number[at] != 'E'; ++at) {
        if (number[at] == '.') {
            afterPoint = true;
        } else if (number[at] != '0' || significant) {
            significant = true;
            magnitude += afterPoint ? 0 : 1;
        } else if (afterPoint) {
            --magnitude;
        }
    }
    if (!significant) {
        return 0;
    }
    if (at < number.size()) {
        std::string_view digits = number.substr(at + 1);
        const bool negative = digits.front() == '-';
        if (negative || digits.front() == '+') {
            digits.remove_prefix(1);
        }
        long long exponent = 0;
        // An exponent too long to read is far out of any range.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc()) {
            exponent = std::numeric_limits<int>::max();
        }
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude;
}

// Whether a JSON number is too large for a double. Numbers too small for one
// are not: they read as zero, as the JSON library reads them too.
bool exceedsDoubleRange(std::string_view number)
{
    double value = 0;
    const bool outOfRange = std::from_chars(number.data(), number.data() + number.size(), value).ec
        == std::errc::result_out_of_range;
    return outOfRange && decimalMagnitude(number) > 0;
}

// One pass over the text, without recursion: how deep it nests, where the
// members of a top-level object begin and end, and the same text with every
// token the JSON library cannot represent replaced by one it can, so that the
// library can tell whether the whole is well-formed.
struct ScannedText {
    // Nested deeper than the bound, or holding a NUL byte, which JSON allows
    // nowhere but the JSON library takes for the end of the text.
    bool refused = false;
    std::string representable;
    std::size_t objectOpen = npos;
    std::size_t objectClose = npos;
    // Commas and colons directly inside the top-level object.
    std::vector<std::size_t> separators;
    // Where tokens that must be kept as written begin.
    std::vector<std::size_t> keptAsWritten;
    // How deep the text still nests at its end, and whether it ends inside
    // a string.
    int openAtEnd = 0;
    bool inStringAtEnd = false;
};

ScannedText scan(std::string_view text)
{
    ScannedText scanned;
    scanned.representable.reserve(text.size());
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\0') {
            scanned.refused = true;
            return scanned;
        }
        if (inString) {
            if (c == '"') {
                inString = false;
            } else if (c == '\\' && at + 1 < text.size() && text[at + 1] == 'u') {
                const int unit = hexUnit(text, at + 2);
                const bool paired = isHighSurrogate(unit) && text.substr(at + 6, 2) == "\\u"
                    && isLowSurrogate(hexUnit(text, at + 8));
                if (paired) {
                    scanned.representable.append(text.substr(at, 12));
                    at += 11;
                } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
                    scanned.keptAsWritten.push_back(at);
                    scanned.representable.append("\\uFFFD");
                    at += 5;
                } else {
                    scanned.representable.push_back(c);
                }
                continue;
            } else if (c == '\\' && at + 1 < text.size()) {
                scanned.representable.append(text.substr(at, 2));
                ++at;
                continue;
            }
            scanned.representable.push_back(c);
            continue;
        }
        if (c == '-' || isDigit(c)) {
            std::size_t end = at;
            while (end < text.size()
                && (isDigit(text[end]) || text[end] == '-' || text[end] == '+' || text[end] == '.'
                    || text[end] == 'e' || text[end] == 'E')) {
                ++end;
            }
            const std::string_view token = text.substr(at, end - at);
            if (isJsonNumber(token) && exceedsDoubleRange(token)) {
                scanned.keptAsWritten.push_back(at);
                scanned.representable.push_back('0');
            } else {
                scanned.representable.append(token);
            }
            at = end - 1;
            continue;
        }
        scanned.representable.push_back(c);
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > SettingsDocument::maxNesting) {
                scanned.refused = true;
                return scanned;
            }
            if (depth == 1 && c == '{' && scanned.objectOpen == npos) {
                scanned.objectOpen = at;
            }
        } else if (c == '}' || c == ']') {
            if (depth == 1 && c == '}' && scanned.objectClose == npos) {
                scanned.objectClose = at;
            }
            --depth;
        } else if (depth == 1 && (c == ',' || c == ':')) {
            scanned.separators.push_back(at);
        }
    }
    scanned.openAtEnd = depth;
    scanned.inStringAtEnd = inString;
    return scanned;
}

bool holdsKeptToken(const ScannedText& scanned, std::size_t begin, std::size_t end)
{
    const auto first = std::lower_bound(scanned.keptAsWritten.begin(), scanned.keptAsWritten.end(), begin);
    return first != scanned.keptAsWritten.end() && *first < end;
}

// Re-indents a value written at the left margin to stand inside the object.
std::string nested(const std::string& valueText)
{
    std::string indented;
    indented.reserve(valueText.size());
    for (const char c : valueText) {
        indented.push_back(c);
        if (c == '\n') {
            indented.append("  ");
        }
    }
    return indented;
}

} // namespace

std::optional<SettingsDocument> SettingsDocument::fromText(std::string_view text)
{
    // The byte-order mark the JSON library skips as well.
    if (text.substr(0, 3) == byteOrderMark) {
        text.remove_prefix(3);
    }
    const ScannedText scanned = scan(text);
    if (scanned.refused || !json::accept(scanned.representable)) {
        return std::nullopt;
    }
    const std::string_view body = trimmed(text);
    if (body.empty() || body.front() != '{') {
        return std::nullopt;
    }
    const std::size_t open = scanned.objectOpen;
    const std::size_t close = scanned.objectClose;

    SettingsDocument document;
    // The text is well-formed: members alternate key, colon, value, comma.
    std::size_t begin = open + 1;
    for (std::size_t i = 0; i < scanned.separators.size(); i += 2) {
        const std::size_t colon = scanned.separators[i];
        const std::size_t end = i + 1 < scanned.separators.size() ? scanned.separators[i + 1] : close;
        Member member;
        member.keyText = trimmed(text.substr(begin, colon - begin));
        member.valueText = trimmed(text.substr(colon + 1, end - colon - 1));
        // Each piece parses alone; should one not, the scan went astray,
        // and the file counts as unreadable rather than half read.
        if (!holdsKeptToken(scanned, begin, colon)) {
            const json key = json::parse(member.keyText, nullptr, false);
            if (!key.is_string()) {
                return std::nullopt;
            }
            member.key = key.get<std::string>();
            member.keyText = key.dump();
        }
        if (!holdsKeptToken(scanned, colon, end)) {
            member.value = json::parse(member.valueText, nullptr, false);
            if (member.value->is_discarded()) {
                return std::nullopt;
            }
            member.valueText.clear();
        }
        document.add(std::move(member));
        begin = end + 1;
    }
    return document;
}

bool SettingsDocument::looksUnfinished(std::string_view text)
{
    if (!text.empty() && text.back() == '\0') {
        return true;
    }
    if (text.substr(0, 3) == byteOrderMark) {
        text.remove_prefix(3);
    }
    const std::string_view body = trimmed(text);
    if (body.empty()) {
        return true;
    }
    if (body.front() != '{') {
        return false;
    }
    const ScannedText scanned = scan(body);
    return !scanned.refused && (scanned.openAtEnd > 0 || scanned.inStringAtEnd);
}

std::optional<std::string> SettingsDocument::text(const std::string& key) const
{
    const Member* member = find(key);
    if (member == nullptr || !member->value || !member->value->is_string()) {
        return std::nullopt;
    }
    return member->value->get<std::string>();
}

void SettingsDocument::setText(const std::string& key, const std::string& value)
{
    add(Member{key, json(key).dump(), value, {}});
}

std::string SettingsDocument::toText() const
{
    if (members_.empty()) {
        return "{}";
    }
    std::string text = "{\n";
    for (const Member& member : members_) {
        text.append("  ").append(member.keyText).append(": ");
        text.append(member.value ? nested(member.value->dump(2)) : member.valueText);
        text.append(&member == &members_.back() ? "\n" : ",\n");
    }
    text.push_back('}');
    return text;
}

const SettingsDocument::Member* SettingsDocument::find(const std::string& key) const
{
    const auto found = positions_.find(key);
    return found == positions_.end() ? nullptr : &members_[found->second];
}

// A key already there keeps its place and takes the new value.
void SettingsDocument::add(Member member)
{
    if (member.key) {
        const auto [position, added] = positions_.try_emplace(*member.key, members_.size());
        if (!added) {
            members_[position->second] = std::move(member);
            return;
        }
    }
    members_.push_back(std::move(member));
}
