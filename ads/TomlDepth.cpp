#include "ads/TomlDepth.h"

#include <vector>

namespace toml_depth {

namespace {

/// Reads a TOML text a character at a time: where keys begin and end, the strings and comments
/// whose contents nest nothing, and the arrays and inline tables that open and close.
class Scanner {
public:
    Scanner(std::string_view text, int limit) : text_(text), limit_(limit) {}

    int Run() {
        while (at_ < text_.size() && deepLine_ == 0) Step(text_[at_]);
        return deepLine_;
    }

private:
    /// An array or inline table being read, and its depth.
    struct Open {
        bool inlineTable;
        int depth;
    };

    void Step(char c) {
        if (c == '\n') {
            ++line_;
            ++at_;
            if (open_.empty()) StartStatement();  // arrays go on over lines; a statement does not
            return;
        }
        if (c == '#') {  // a comment, to the line's end
            while (at_ < text_.size() && text_[at_] != '\n') ++at_;
            return;
        }
        if (c == '"' || c == '\'') {
            SkipString(c);
            if (readingKey_) KeyPart();
            return;
        }
        ++at_;
        if (lineDone_) return;  // after a table header: a comment or nothing, else the parser objects
        if (readingKey_)
            Key(c);
        else
            Value(c);
    }

    void StartStatement() {
        readingKey_ = true;
        lineDone_ = header_ = arrayOfTables_ = false;
        keyParts_ = 0;
    }

    /// The depth the parts of the key being read add to: a header's start from the root, a key
    /// of a line from the last header's table, a key of an inline table from that table.
    int KeyBase() const { return header_ ? 0 : open_.empty() ? tableDepth_ : open_.back().depth; }

    void KeyPart() {
        if (keyParts_ == 0) keyParts_ = 1;
    }

    void Key(char c) {
        switch (c) {
            case ' ': case '\t': case '\r': return;
            case '[':
                if (open_.empty() && keyParts_ == 0) {
                    arrayOfTables_ = header_;  // a second '[': an array of tables
                    header_ = true;
                } else {
                    KeyPart();
                }
                return;
            case '.':
                KeyPart();
                Deeper(KeyBase() + ++keyParts_);
                return;
            case ']':
                if (!header_) return;
                tableDepth_ = keyParts_ + (arrayOfTables_ ? 1 : 0);  // an array of tables holds tables
                Deeper(tableDepth_);
                header_ = false;
                lineDone_ = true;
                return;
            case '=':
                KeyPart();
                valueDepth_ = KeyBase() + keyParts_;
                Deeper(valueDepth_);
                readingKey_ = false;
                return;
            case '}':  // an empty inline table
                if (!open_.empty() && open_.back().inlineTable) Close();
                return;
            default: KeyPart(); return;
        }
    }

    void Value(char c) {
        switch (c) {
            case '[':
            case '{':
                open_.push_back({c == '{', valueDepth_});
                if (c == '{') {
                    readingKey_ = true;
                    keyParts_ = 0;
                } else {
                    Deeper(++valueDepth_);  // its elements
                }
                return;
            case ',':
                if (open_.empty()) return;
                if (open_.back().inlineTable) {
                    readingKey_ = true;
                    keyParts_ = 0;
                } else {
                    valueDepth_ = open_.back().depth + 1;
                }
                return;
            case ']':
            case '}':
                if (!open_.empty()) Close();
                return;
            default: return;  // numbers, dates, true and false nest nothing
        }
    }

    void Close() {
        open_.pop_back();
        readingKey_ = false;
        if (!open_.empty() && !open_.back().inlineTable) valueDepth_ = open_.back().depth + 1;
    }

    /// Skips a string from its opening quote: '...' and "..." end on the line, '''...''' and
    /// """...""" may span lines and end in up to five quotes (the first one or two are the string's).
    /// A basic string's backslash escapes the next character.
    void SkipString(char quote) {
        const std::string_view triple = quote == '"' ? "\"\"\"" : "'''";
        const bool multiLine = text_.substr(at_, 3) == triple;
        at_ += multiLine ? 3 : 1;
        while (at_ < text_.size()) {
            char c = text_[at_];
            if (c == '\\' && quote == '"') {
                ++at_;
                if (at_ < text_.size() && text_[at_] != '\n') ++at_;
                continue;
            }
            if (c == '\n') {
                if (!multiLine) return;  // unterminated: the parser says so
                ++line_;
            }
            if (c == quote && !multiLine) {
                ++at_;
                return;
            }
            if (c == quote && text_.substr(at_, 3) == triple) {
                // One or two quotes may stand just inside the closing three: """a"""" holds a".
                size_t run = 3;
                while (run < 5 && at_ + run < text_.size() && text_[at_ + run] == quote) ++run;
                at_ += run;
                return;
            }
            ++at_;
        }
    }

    void Deeper(int depth) {
        if (depth > limit_ && deepLine_ == 0) deepLine_ = line_;
    }

    std::string_view text_;
    int limit_;
    size_t at_ = 0;
    int line_ = 1;
    int deepLine_ = 0;
    bool readingKey_ = true;
    bool lineDone_ = false;
    bool header_ = false;
    bool arrayOfTables_ = false;
    int keyParts_ = 0;
    int tableDepth_ = 0;   // of the table the last header opened
    int valueDepth_ = 0;   // of the value being read
    std::vector<Open> open_;
};

}  // namespace

int LineNestedDeeperThan(std::string_view text, int limit) { return Scanner(text, limit).Run(); }

}  // namespace toml_depth
