#include "platform/win32/detail/IniDocument.h"

#include <string_view>

#include "platform/basic/Text.h"

namespace vb::detail {
namespace {
constexpr const char* kBlanks = " \t";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string trimBlanks(const std::string& s) {
    size_t b = s.find_first_not_of(kBlanks);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(kBlanks) - b + 1);
}

bool sameName(const std::string& a, const std::string& b) { return LCase(trimBlanks(a)) == LCase(trimBlanks(b)); }

// "[name]" with blanks allowed around the name and before the bracket.
std::optional<std::string> headerName(const std::string& text) {
    size_t b = text.find_first_not_of(kBlanks);
    if (b == std::string::npos || text[b] != '[') return std::nullopt;
    size_t close = text.find(']', b + 1);
    return trimBlanks(text.substr(b + 1, close == std::string::npos ? std::string::npos : close - b - 1));
}

bool isComment(const std::string& text) {
    size_t b = text.find_first_not_of(kBlanks);
    return b != std::string::npos && text[b] == ';';
}

// The key and raw value of a "key = value" line; a line without '=' is no
// key line.
bool splitKeyLine(const std::string& text, std::string& key, std::string& value) {
    if (isComment(text) || headerName(text)) return false;
    size_t eq = text.find('=');
    if (eq == std::string::npos) return false;
    key = trimBlanks(text.substr(0, eq));
    value = text.substr(eq + 1);
    return true;
}

bool isKeyLine(const std::string& text) {
    std::string k, v;
    return splitKeyLine(text, k, v);
}
}  // namespace

IniDocument::IniDocument(const std::string& bytes) {
    // A byte-order mark is no part of the first line, or it would hide the
    // first section's header; it goes back in front on writing.
    size_t pos = 0;
    if (bytes.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0) {
        bom_ = std::string(kUtf8Bom);
        pos = kUtf8Bom.size();
    }
    // Files edited by hand or by other programs mix CR LF, LF and lone CR;
    // each one ends a line, and each line keeps its own.
    while (pos < bytes.size()) {
        size_t textEnd = bytes.find_first_of("\r\n", pos);
        if (textEnd == std::string::npos) textEnd = bytes.size();
        size_t end = textEnd;
        if (end < bytes.size()) end += bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        lines_.push_back({bytes.substr(pos, textEnd - pos), bytes.substr(textEnd, end - textEnd)});
        pos = end;
    }
}

std::string IniDocument::Bytes() const {
    std::string out = bom_;
    for (const auto& l : lines_) out += l.text + l.eol;
    return out;
}

bool IniDocument::Storable(const std::string& section, const std::string& key, const std::string* value) {
    auto hasLineBreak = [](const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; };
    if (hasLineBreak(section) || hasLineBreak(key) || (value && hasLineBreak(*value))) return false;
    if (section.find(']') != std::string::npos) return false;
    const std::string k = trimBlanks(key);
    return !k.empty() && k.find('=') == std::string::npos && k[0] != ';' && k[0] != '[';
}

std::optional<IniDocument::Range> IniDocument::findSection(const std::string& section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        auto name = headerName(lines_[i].text);
        if (!name || !sameName(*name, section)) continue;
        size_t end = i + 1;
        while (end < lines_.size() && !headerName(lines_[end].text)) ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<size_t> IniDocument::findKey(const Range& r, const std::string& key) const {
    std::string k, v;
    for (size_t i = r.header + 1; i < r.end; ++i)
        if (splitKeyLine(lines_[i].text, k, v) && sameName(k, key)) return i;
    return std::nullopt;
}

std::optional<std::string> IniDocument::Find(const std::string& section, const std::string& key) const {
    auto r = findSection(section);
    if (!r) return std::nullopt;
    auto at = findKey(*r, key);
    if (!at) return std::nullopt;
    std::string k, v;
    splitKeyLine(lines_[*at].text, k, v);
    return trimBlanks(v);
}

// New lines follow the file's own style: the line end most of its lines
// have (the earliest on a tie), so that a stray one does not set it; a new
// file gets CR LF.
std::string IniDocument::newline() const {
    const std::string kinds[] = {"\r\n", "\n", "\r"};
    size_t count[3] = {}, first[3] = {lines_.size(), lines_.size(), lines_.size()};
    for (size_t i = 0; i < lines_.size(); ++i)
        for (size_t k = 0; k < 3; ++k)
            if (lines_[i].eol == kinds[k]) {
                if (count[k]++ == 0) first[k] = i;
            }
    size_t best = 0;
    for (size_t k = 1; k < 3; ++k)
        if (count[k] > count[best] || (count[k] == count[best] && first[k] < first[best])) best = k;
    return kinds[best];
}

void IniDocument::insert(size_t at, std::string text) {
    const std::string eol = newline();
    if (at > 0 && lines_[at - 1].eol.empty()) lines_[at - 1].eol = eol;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), eol});
}

bool IniDocument::Set(const std::string& section, const std::string& key, const std::string& value) {
    auto r = findSection(section);
    if (!r) {
        // Keep a blank line between the old last section and the new one.
        if (!lines_.empty() && !trimBlanks(lines_.back().text).empty()) insert(lines_.size(), "");
        insert(lines_.size(), "[" + trimBlanks(section) + "]");
        insert(lines_.size(), trimBlanks(key) + "=" + value);
        return true;
    }
    if (auto at = findKey(*r, key)) {
        std::string k, v;
        splitKeyLine(lines_[*at].text, k, v);
        std::string text = k + "=" + value;
        if (text == lines_[*at].text) return false;
        lines_[*at].text = std::move(text);
        return true;
    }
    size_t at = r->header + 1;
    for (size_t i = r->header + 1; i < r->end; ++i)
        if (isKeyLine(lines_[i].text)) at = i + 1;
    insert(at, trimBlanks(key) + "=" + value);
    return true;
}

bool IniDocument::Remove(const std::string& section, const std::string& key) {
    auto r = findSection(section);
    if (!r) return false;
    bool changed = false;
    // Every copy goes, so that a later read cannot find a shadowed one.
    while (auto at = findKey(*r, key)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*at));
        --r->end;
        changed = true;
    }
    return changed;
}

}  // namespace vb::detail
