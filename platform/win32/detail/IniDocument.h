#pragma once
// An INI file held as its lines, so that an edit touches only the lines it
// must and everything else (comments, order, blank lines, line endings)
// goes back to the file byte for byte. CR LF, LF and a lone CR each end a
// line; a UTF-8 byte-order mark in front is kept but is no part of a line.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vb::detail {

class IniDocument {
public:
    explicit IniDocument(std::string bytes);
    // The file's bytes with every edit made.
    const std::string& Bytes() const { return text_; }

    // The value of the first `key` line in the first `section`, blanks
    // around it dropped; nullopt when the section or key is missing.
    std::optional<std::string> Find(const std::string& section, const std::string& key) const;

    // Both return whether the document changed.
    bool Set(const std::string& section, const std::string& key, const std::string& value);
    bool Remove(const std::string& section, const std::string& key);

    // Whether a section, key and value can be stored so that they read back
    // as they were and leave the other lines' meaning alone.
    static bool Storable(const std::string& section, const std::string& key, const std::string* value);

private:
    // A line is a span of text_: its text, then its line end (empty only for
    // a last line without one). Edits splice text_ in place, so the bytes
    // to write are always ready and a file costs little more than itself.
    struct Line {
        size_t start, length, eolLength;
    };
    struct Range {
        size_t header, end;  // the header line; one past the section's last line
    };
    std::string_view textOf(size_t line) const;
    std::string_view eolOf(size_t line) const;
    std::optional<Range> findSection(const std::string& section) const;
    std::optional<size_t> findKey(const Range& r, const std::string& key) const;
    std::string newline() const;
    void splice(size_t line, size_t from, size_t count, const std::string& bytes);
    void replaceText(size_t line, const std::string& text);
    void insert(size_t at, std::string text);
    void erase(size_t line);

    std::string text_;
    std::vector<Line> lines_;
    // The first header line of each section name (in lower case), made on
    // the first look-up after the lines were added or removed.
    mutable std::unordered_map<std::string, size_t> sections_;
    mutable bool indexed_ = false;
};

}  // namespace vb::detail
