#pragma once
// What a user types, pastes or drops into an edit line holds only what the
// code page holds. An edit that brings in anything else is refused whole,
// with a beep: the toolkit undoes it, so the line keeps its text, caret and
// selection, and reports no change.
#include <QValidator>

namespace vb {

class CodePageValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

}  // namespace vb
