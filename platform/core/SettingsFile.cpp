/*
 * Turns settings text into a list of entries and stops at the first bad line. Load reads the whole
 * file and hands it to Parse, which cuts off one line at a time, checks it and stores it. A
 * failure returns nothing and puts the reason in error; success leaves error untouched.
 */
#include "platform/core/SettingsFile.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/core/MessageText.h"

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

std::string Located(const std::string& source, int line, std::string_view message) {
    return source + ":" + std::to_string(line) + ": " + std::string(message);
}

}  // namespace

std::optional<SettingsFile> SettingsFile::Load(const std::string& path, std::string& error) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = path + ": cannot read the file: " + std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, n);
    // fread returns 0 both at the end and on a failure; without this check a half-read file would
    // be parsed as a complete one.
    if (std::ferror(file.get())) {
        error = path + ": cannot read the file: " + std::strerror(errno);
        return std::nullopt;
    }
    return Parse(text, path, error);
}

std::optional<SettingsFile> SettingsFile::Parse(std::string_view text, std::string sourceName, std::string& error) {
    SettingsFile file;
    file.sourceName_ = std::move(sourceName);
    // Left in place, the mark would become part of the first line, and a key there would fail
    // IsKeyChar.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may have no newline. npos + 1 would wrap to 0 and never consume it, so
        // that case drops all that is left.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);

        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        size_t equals = line.find('=');
        // Without an '=' this takes the whole line as the key; the check below rejects it before
        // equals + 1 is used.
        std::string_view key = Trim(line.substr(0, equals));
        if (equals == std::string_view::npos || key.empty()) {
            error = Located(file.sourceName_, lineNumber, "expected key = value");
            return std::nullopt;
        }
        for (char c : key)
            if (!IsKeyChar(c)) {
                error = Located(file.sourceName_, lineNumber,
                                "a key is made of letters, digits, '.', '_' and '-', got '" + ShownInMessage(key) + "'");
                return std::nullopt;
            }
        for (const Entry& earlier : file.entries_)
            if (earlier.key == key) {
                error = Located(file.sourceName_, lineNumber,
                                ShownInMessage(key) + " is already set on line " + std::to_string(earlier.line));
                return std::nullopt;
            }
        // Only the first '=' splits: "a = b = c" stores "b = c", and "a =" stores an empty value.
        file.entries_.push_back(Entry{std::string(key), std::string(Trim(line.substr(equals + 1))), lineNumber});
    }
    return file;
}

std::string SettingsFile::ErrorAt(const Entry& entry, std::string_view message) const {
    return Located(sourceName_, entry.line, message);
}

namespace SettingsValue {

// Exact, case-sensitive match; out keeps its old value when the text is rejected.
bool ParseBool(std::string_view text, bool& out) {
    if (text == "true") out = true;
    else if (text == "false") out = false;
    else return false;
    return true;
}

}  // namespace SettingsValue

}  // namespace engine
