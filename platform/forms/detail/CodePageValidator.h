#pragma once
// What a user types, pastes or drops into an edit line holds only what the
// code page holds. An edit that brings in anything else is refused whole,
// with a beep: the toolkit undoes it, so the line keeps its text, caret and
// selection, and reports no change.
//
// Only what an edit brings in is checked, never the text already there: a
// line given text by its program (read from a file, say) may hold the five
// bytes the code page leaves undefined, shown as the control characters of
// the same numbers. Those block no edit; they may stay, move, go and come
// back (undo), but no more of them come in than the program gave.
#include <QValidator>

#include <functional>

namespace vb {

class CodePageValidator : public QValidator {
public:
    // `given` tells the text the program last put in the line; none: the
    // line holds only what the code page holds.
    explicit CodePageValidator(QObject* parent, std::function<QString()> given = {});
    // Whether the text brings in nothing beyond the code page that the
    // program's own text did not hold.
    bool Admits(const QString& text) const;
    State validate(QString& input, int& pos) const override;

private:
    std::function<QString()> given_;
};

}  // namespace vb
