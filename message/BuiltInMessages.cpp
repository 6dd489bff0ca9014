/*
 * Builds the saver's built-in message lists. Each list is assembled on its first call into a
 * function-local static and returned by reference afterwards. A message text is made of
 * LineBreakMark characters, which move the text down, and leading blanks, which indent each line.
 * The quotations table goes through quoted(), which builds on placed(). Each entry is paired with
 * a font record that uses the same field order as FontAttributes.
 */
#include "message/BuiltInMessages.h"

#include "framework/BuildConstants.h"
#include "message/Message.h"

namespace message {

namespace {

// A one-character string, so that a break can be joined to other Strings with +.
const String kBreak(1, LineBreakMark);

// Returns n copies of the break mark; n of zero or less gives an empty string.
String breaks(int n) {
    String s;
    for (int i = 0; i < n; ++i) s += kBreak;
    return s;
}

// Lines placed on the screen by leading breaks and blanks, the window
// drawing from its top-left corner.
String placed(int leadingBreaks, int indent, std::initializer_list<const char*> lines) {
    // Leading breaks come first. Each line, the first included, gets `indent` blanks, and one
    // break separates lines, with none after the last. Example: placed(2, 8, {"Back shortly,",
    // "please wait"}) gives break, break, 8 blanks, "Back shortly,", break, 8 blanks, "please
    // wait". An empty list yields only the leading breaks.
    String s = breaks(leadingBreaks);
    bool first = true;
    for (const char* line : lines) {
        if (!first) s += kBreak;
        s += String(static_cast<size_t>(indent), ' ') + line;
        first = false;
    }
    return s;
}

// One entry of the quotation table. leadingBreaks and indent are passed to placed();
// sourceOnItsOwnLine chooses how quoted() attaches the source.
struct Quotation {
    int leadingBreaks;
    int indent;
    std::initializer_list<const char*> lines;  // the first opens the quote, the last closes it
    const char* source;
    bool sourceOnItsOwnLine;
};

// The source follows the closing line. With sourceOnItsOwnLine false, a last line of "stand up
// eight.\"" becomes "stand up eight.\" - Proverb". With it true, a blank and a break are added,
// then `indent` blanks and "- Proverb" on a new line under the quote.
String quoted(const Quotation& q) {
    String s = placed(q.leadingBreaks, q.indent, q.lines);
    if (q.sourceOnItsOwnLine)
        s += " " + kBreak + String(static_cast<size_t>(q.indent), ' ') + "- " + q.source;
    else
        s += String(" - ") + q.source;
    return s;
}

}  // namespace

const std::vector<BuiltInMessage>& BuiltInMessages() {
    // Fields are name, size 60, bold -1, italic, underline and strikethrough 0, and colour 65535.
    // Each field, the last included, is followed by FieldSeparator, because ParseFontAttributes
    // takes a field only when its separator exists.
    static const String record = String("Times New Roman") + FieldSeparator + "60" + FieldSeparator + "-1" +
                                 FieldSeparator + "0" + FieldSeparator + "0" + FieldSeparator + "0" +
                                 FieldSeparator + "65535" + FieldSeparator;
    // Function-local statics are initialised once, on the first call, and are thread-safe under
    // C++11 rules. Later calls return the same vector.
    static const std::vector<BuiltInMessage> list = {
        {placed(1, 8, {"In a meeting", "until 3:30", "in Room 12"}), record},
        {placed(2, 5, {"At Brannoc's desk"}), record},
        {placed(2, 8, {"Call ext. 4417"}), record},
        {placed(2, 8, {"Back shortly,", "please wait"}), record},
    };
    return list;
}

const std::vector<BuiltInMessage>& BuiltInRandomMessages() {
    // The same layout as the office notices, with size 30 for the longer quotation texts.
    static const String record = String("Times New Roman") + FieldSeparator + "30" + FieldSeparator + "-1" +
                                 FieldSeparator + "0" + FieldSeparator + "0" + FieldSeparator + "0" +
                                 FieldSeparator + "65535" + FieldSeparator;
    static const Quotation quotations[] = {
        {4, 5, {"\"A smooth sea never", "made a skilled sailor.\""}, "Proverb", false},
        {3, 5, {"\"Fall seven times,", "stand up eight.\""}, "Proverb", false},
        {4, 5, {"\"The best time to plant a tree", "was twenty years ago;", "the second best time is now.\""},
         "Proverb", true},
        {3, 5, {"\"Still waters", "run deep.\""}, "Proverb", false},
        {4, 5, {"\"A journey of a thousand miles", "begins with a single step.\""}, "Proverb", false},
        {4, 5, {"\"Many hands", "make light work.\""}, "Proverb", false},
        {4, 5, {"\"When the wind blows,", "some build walls", "and others build mills.\""}, "Proverb", true},
        {3, 5, {"\"Measure twice,", "cut once.\""}, "Carpenter's rule", false},
        {3, 5, {"\"Rome was not built", "in a day.\""}, "Proverb", false},
        {4, 5, {"\"Where there is a will,", "there is a way.\""}, "Proverb", false},
        {4, 5, {"\"Who asks is a fool", "for five minutes;", "who never asks", "stays a fool for good.\""},
         "Proverb", true},
        {4, 4, {"\"Little strokes", "fell great oaks.\""}, "Almanac", false},
        {4, 5, {"\"An ounce of prevention", "is worth a pound of cure.\""}, "Almanac", true},
        {3, 5, {"\"Well begun", "is half done.\""}, "Proverb", false},
        {4, 5, {"\"Do not count", "your chickens", "before they hatch.\""}, "Fable", false},
        {4, 5, {"\"A watched pot", "never boils.\""}, "Proverb", false},
        {4, 5, {"\"Fortune favours", "the bold.\""}, "Latin proverb", false},
        {4, 5, {"\"Slow and steady", "wins the race.\""}, "Fable", false},
        {3, 5, {"\"The early bird", "catches the worm.\""}, "Proverb", false},
        {4, 5, {"\"Every cloud", "has a silver lining.\""}, "Proverb", false},
        {4, 5, {"\"Actions speak", "louder than words.\""}, "Proverb", false},
        {3, 5, {"\"Better late", "than never.\""}, "Proverb", false},
        {4, 5, {"\"Necessity is the mother", "of invention.\""}, "Proverb", true},
        {4, 5, {"\"Practice", "makes perfect.\""}, "Proverb", false},
        {4, 5, {"\"If at first", "you don't succeed,", "try, try again.\""}, "Schoolroom verse", true},
        {4, 5, {"\"The teacher said,", "\"Read every question", "twice.\"\""}, "Exam hall notice", true},
        {3, 5, {"\"Look before", "you leap.\""}, "Proverb", false},
    };
    // Converted once, in table order, so the random list's indexes match the table's order.
    static const std::vector<BuiltInMessage> list = [] {
        std::vector<BuiltInMessage> l;
        for (const Quotation& q : quotations) l.push_back({quoted(q), record});
        return l;
    }();
    return list;
}

// Four breaks and five blanks of indent, followed by the effect name taken from module saver.
const String& PlaceholderMessage() {
    static const String text = breaks(4) + "     Choose a message in " + saver::EffectName + " Setup";
    return text;
}

}  // namespace message
