#include "platform/win32/detail/IniDocument.h"

#include <algorithm>

#include "platform/basic/Text.h"

namespace vb::detail {
namespace {
constexpr const char* kBlanks = " \t";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view trimBlanks(std::string_view s) {
    size_t b = s.find_first_not_of(kBlanks);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(kBlanks) - b + 1);
}

// Sections and keys match without regard to case.
std::string nameKey(std::string_view name) { return LCase(std::string(trimBlanks(name))); }

// "[name]" with blanks allowed around the name and before the bracket.
std::optional<std::string_view> headerName(std::string_view text) {
    size_t b = text.find_first_not_of(kBlanks);
    if (b == std::string_view::npos || text[b] != '[') return std::nullopt;
    size_t close = text.find(']', b + 1);
    return trimBlanks(text.substr(b + 1, close == std::string_view::npos ? std::string_view::npos : close - b - 1));
}

bool isComment(std::string_view text) {
    size_t b = text.find_first_not_of(kBlanks);
    return b != std::string_view::npos && text[b] == ';';
}

// The key and raw value of a "key = value" line; a line without '=' is no
// key line.
bool splitKeyLine(std::string_view text, std::string_view& key, std::string_view& value) {
    if (isComment(text) || headerName(text)) return false;
    size_t eq = text.find('=');
    if (eq == std::string_view::npos) return false;
    key = trimBlanks(text.substr(0, eq));
    value = text.substr(eq + 1);
    return true;
}

bool isKeyLine(std::string_view text) {
    std::string_view k, v;
    return splitKeyLine(text, k, v);
}
}  // namespace

IniDocument::IniDocument(std::string bytes) : text_(std::move(bytes)) {
    // A byte-order mark is no part of the first line, or it would hide the
    // first section's header; it stays in front of every line.
    const size_t bom = text_.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0 ? kUtf8Bom.size() : 0;
    // Files edited by hand or by other programs mix CR LF, LF and lone CR;
    // each one ends a line, and each line keeps its own.
    const char* const data = text_.data();
    const size_t size = text_.size();
    auto isEnd = [](char c) { return c == '\r' || c == '\n'; };
    lines_.reserve(static_cast<size_t>(std::count(data, data + size, '\n')) + 1);
    size_t pos = bom;
    while (pos < size) {
        const size_t textEnd = static_cast<size_t>(std::find_if(data + pos, data + size, isEnd) - data);
        size_t end = textEnd;
        if (end < size) end += data[end] == '\r' && end + 1 < size && data[end + 1] == '\n' ? 2 : 1;
        lines_.push_back({pos, textEnd - pos, end - textEnd});
        pos = end;
    }
}

std::string_view IniDocument::textOf(size_t line) const {
    return std::string_view(text_).substr(lines_[line].start, lines_[line].length);
}

std::string_view IniDocument::eolOf(size_t line) const {
    return std::string_view(text_).substr(lines_[line].start + lines_[line].length, lines_[line].eolLength);
}

bool IniDocument::Storable(const std::string& section, const std::string& key, const std::string* value) {
    auto hasLineBreak = [](const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; };
    if (hasLineBreak(section) || hasLineBreak(key) || (value && hasLineBreak(*value))) return false;
    if (section.find(']') != std::string::npos) return false;
    const std::string_view k = trimBlanks(key);
    return !k.empty() && k.find('=') == std::string_view::npos && k[0] != ';' && k[0] != '[';
}

std::optional<IniDocument::Range> IniDocument::findSection(const std::string& section) const {
    if (!indexed_) {
        sections_.clear();
        for (size_t i = 0; i < lines_.size(); ++i)
            if (auto name = headerName(textOf(i))) sections_.try_emplace(nameKey(*name), i);
        indexed_ = true;
    }
    auto it = sections_.find(nameKey(section));
    if (it == sections_.end()) return std::nullopt;
    size_t end = it->second + 1;
    while (end < lines_.size() && !headerName(textOf(end))) ++end;
    return Range{it->second, end};
}

std::optional<size_t> IniDocument::findKey(const Range& r, const std::string& key) const {
    const std::string wanted = nameKey(key);
    std::string_view k, v;
    for (size_t i = r.header + 1; i < r.end; ++i)
        if (splitKeyLine(textOf(i), k, v) && k.size() == wanted.size() && nameKey(k) == wanted) return i;
    return std::nullopt;
}

std::optional<std::string> IniDocument::Find(const std::string& section, const std::string& key) const {
    auto r = findSection(section);
    if (!r) return std::nullopt;
    auto at = findKey(*r, key);
    if (!at) return std::nullopt;
    std::string_view k, v;
    splitKeyLine(textOf(*at), k, v);
    return std::string(trimBlanks(v));
}

// New lines follow the file's own style: the line end most of its lines
// have (the earliest on a tie), so that a stray one does not set it; a new
// file gets CR LF.
std::string IniDocument::newline() const {
    const std::string_view kinds[] = {"\r\n", "\n", "\r"};
    size_t count[3] = {}, first[3] = {lines_.size(), lines_.size(), lines_.size()};
    for (size_t i = 0; i < lines_.size(); ++i)
        for (size_t k = 0; k < 3; ++k)
            if (eolOf(i) == kinds[k]) {
                if (count[k]++ == 0) first[k] = i;
            }
    size_t best = 0;
    for (size_t k = 1; k < 3; ++k)
        if (count[k] > count[best] || (count[k] == count[best] && first[k] < first[best])) best = k;
    return std::string(kinds[best]);
}

// Replaces `count` bytes at `from` (inside or at the end of `line`) with
// `bytes`; the lines after `line` move with it.
void IniDocument::splice(size_t line, size_t from, size_t count, const std::string& bytes) {
    text_.replace(from, count, bytes);
    const auto shift = static_cast<std::ptrdiff_t>(bytes.size()) - static_cast<std::ptrdiff_t>(count);
    for (size_t i = line + 1; i < lines_.size(); ++i)
        lines_[i].start = static_cast<size_t>(static_cast<std::ptrdiff_t>(lines_[i].start) + shift);
}

void IniDocument::replaceText(size_t line, const std::string& text) {
    splice(line, lines_[line].start, lines_[line].length, text);
    lines_[line].length = text.size();
}

void IniDocument::insert(size_t at, std::string text) {
    const std::string eol = newline();
    if (at > 0 && lines_[at - 1].eolLength == 0) {
        Line& before = lines_[at - 1];
        splice(at - 1, before.start + before.length, 0, eol);
        before.eolLength = eol.size();
    }
    const size_t start = at < lines_.size() ? lines_[at].start : text_.size();
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{start, text.size(), eol.size()});
    splice(at, start, 0, text + eol);
    indexed_ = false;
}

void IniDocument::erase(size_t line) {
    const Line gone = lines_[line];
    splice(line, gone.start, gone.length + gone.eolLength, "");
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line));
    indexed_ = false;
}

bool IniDocument::Set(const std::string& section, const std::string& key, const std::string& value) {
    auto r = findSection(section);
    if (!r) {
        // Keep a blank line between the old last section and the new one.
        if (!lines_.empty() && !trimBlanks(textOf(lines_.size() - 1)).empty()) insert(lines_.size(), "");
        insert(lines_.size(), "[" + std::string(trimBlanks(section)) + "]");
        insert(lines_.size(), std::string(trimBlanks(key)) + "=" + value);
        return true;
    }
    if (auto at = findKey(*r, key)) {
        std::string_view k, v;
        splitKeyLine(textOf(*at), k, v);
        std::string text = std::string(k) + "=" + value;
        if (text == textOf(*at)) return false;
        replaceText(*at, text);
        return true;
    }
    size_t at = r->header + 1;
    for (size_t i = r->header + 1; i < r->end; ++i)
        if (isKeyLine(textOf(i))) at = i + 1;
    insert(at, std::string(trimBlanks(key)) + "=" + value);
    return true;
}

bool IniDocument::Remove(const std::string& section, const std::string& key) {
    auto r = findSection(section);
    if (!r) return false;
    bool changed = false;
    // Every copy goes, so that a later read cannot find a shadowed one.
    while (auto at = findKey(*r, key)) {
        erase(*at);
        --r->end;
        changed = true;
    }
    return changed;
}

}  // namespace vb::detail
