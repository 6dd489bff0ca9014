#include "platform/forms/detail/CodePageValidator.h"

#include <algorithm>
#include <utility>

#include "platform/basic/detail/QtText.h"
#include "platform/forms/MsgBox.h"

namespace vb {

namespace {
// The characters of the text the code page has no byte for, sorted, each as
// often as it comes.
QString beyondCodePage(const QString& s) {
    QString out;
    for (QChar c : s)
        if (!InCodePage(c)) out.append(c);
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

CodePageValidator::CodePageValidator(QObject* parent, std::function<QString()> given)
    : QValidator(parent), given_(std::move(given)) {}

bool CodePageValidator::Admits(const QString& text) const {
    const QString brought = beyondCodePage(text);
    if (brought.isEmpty()) return true;
    const QString held = given_ ? beyondCodePage(given_()) : QString();
    return std::includes(held.begin(), held.end(), brought.begin(), brought.end());
}

QValidator::State CodePageValidator::validate(QString& input, int&) const {
    if (Admits(input)) return Acceptable;
    Beep();
    return Invalid;
}

}  // namespace vb
