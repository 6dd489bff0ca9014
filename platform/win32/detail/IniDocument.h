#pragma once
// An INI file held as its lines, so that an edit touches only the lines it
// must and everything else (comments, order, blank lines, line endings)
// goes back to the file byte for byte. CR LF, LF and a lone CR each end a
// line; a UTF-8 byte-order mark in front is kept but is no part of a line.
#include <optional>
#include <string>
#include <vector>

namespace vb::detail {

class IniDocument {
public:
    explicit IniDocument(const std::string& bytes);
    std::string Bytes() const;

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
    struct Line {
        std::string text, eol;
    };
    struct Range {
        size_t header, end;  // the header line; one past the section's last line
    };
    std::optional<Range> findSection(const std::string& section) const;
    std::optional<size_t> findKey(const Range& r, const std::string& key) const;
    std::string newline() const;
    void insert(size_t at, std::string text);

    std::string bom_;
    std::vector<Line> lines_;
};

}  // namespace vb::detail
