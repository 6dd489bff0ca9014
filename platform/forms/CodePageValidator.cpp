#include "platform/forms/detail/CodePageValidator.h"

#include "platform/basic/detail/QtText.h"
#include "platform/forms/MsgBox.h"

namespace vb {

QValidator::State CodePageValidator::validate(QString& input, int&) const {
    if (InCodePage(input)) return Acceptable;
    Beep();
    return Invalid;
}

}  // namespace vb
