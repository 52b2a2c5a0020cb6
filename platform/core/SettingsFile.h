// SettingsFile: a text file of `key = value` lines, parsed with the line each value came from.
//
// The format (UTF-8; a byte order mark at the start is allowed):
//
//   # A comment: a line whose first non-blank character is '#'.
//   ads.fill = true
//
// Blank lines are skipped. Spaces and tabs around the key and the value are dropped. A key is made
// of letters, digits, '.', '_' and '-'; the value is the rest of the line after the first '=', a '#'
// in it included (comments take whole lines). A key may be set once per file. What the keys mean
// and which values they take is the reader's business: it reports its own errors with ErrorAt, in
// the same "FILE:LINE: what is wrong" form as the parser's.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SettingsFile {
public:
    struct Entry {
        std::string key;
        std::string value;
        int line = 0;  // 1-based
    };

    /// Reads and parses the file at `path`; on failure returns nothing and sets `error`
    /// ("settings.ini: cannot read the file: ..." or "settings.ini:3: expected key = value").
    static std::optional<SettingsFile> Load(const std::string& path, std::string& error);
    /// Parses text that came from `sourceName` (the name used in error messages).
    static std::optional<SettingsFile> Parse(std::string_view text, std::string sourceName, std::string& error);

    const std::string& sourceName() const { return sourceName_; }
    /// In file order.
    const std::vector<Entry>& entries() const { return entries_; }
    /// "FILE:LINE: message" for a value the reader rejects.
    std::string ErrorAt(const Entry& entry, std::string_view message) const;

private:
    std::string sourceName_;
    std::vector<Entry> entries_;
};

/// Parsers for the values of settings files; each takes the whole text. (Seconds:
/// engine::Ads::ParseSeconds.)
namespace SettingsValue {
/// "true" or "false".
bool ParseBool(std::string_view text, bool& out);
}  // namespace SettingsValue

}  // namespace engine
