#include <QEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QSignalBlocker>

#include "platform/basic/Text.h"
#include "platform/basic/detail/QtText.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/detail/CodePageValidator.h"
#include "platform/forms/detail/WidgetHooks.h"

namespace vb {

namespace {
QLineEdit* edit(QWidget* w) { return static_cast<QLineEdit*>(w); }
constexpr int NoLimit = 32767;

// Hidden text shows the box's password character, not the style's bullet.
class PasswordStyle : public QProxyStyle {
public:
    explicit PasswordStyle(QChar c) : c_(c) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return c_.unicode();
        if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }

private:
    QChar c_;
};
}  // namespace

TextBox::TextBox(Form& form, Control* container, Integer index) : Control(form, container, index) {
    auto* e = new QLineEdit(ParentWidget());
    e->setMaxLength(NoLimit);
    // A box holds what the code page holds: a character typed, pasted or
    // dropped from outside it would turn into another one unseen, so such an
    // edit is refused (with a beep) and never reaches Change. The text the
    // program gave is the program's, undefined bytes and all: it blocks no
    // edit and keeps its bytes.
    auto* check = new CodePageValidator(e, [this] { return ToQString(given_); });
    e->setValidator(check);
    // Edits by the user (code's own changes block the signal and raise
    // Change themselves).
    QObject::connect(e, &QLineEdit::textChanged, [this, e, check](const QString& text) {
        if (!check->Admits(text)) {
            // Set on the widget past the validator: refused all the same.
            const QSignalBlocker block(e);
            e->setText(ToQString(held_));
            return;
        }
        held_ = FromQString(text);
        Guard([this] {
            if (Change) Change(index_);
        });
    });
    new EventHook(e, [this](QEvent* ev) {
        if (ev->type() == QEvent::FocusIn)
            Guard([this] {
                if (GotFocus) GotFocus(index_);
            });
        else if (ev->type() == QEvent::FocusOut)
            Guard([this] {
                if (LostFocus) LostFocus(index_);
            });
        return false;
    });
    AttachWidget(e);
    DeliverMouseMoves(&MouseMove);
}

String TextBox::Text() const { return widget_ ? FromQString(edit(widget_)->text()) : String(); }

void TextBox::Text(const String& t) {
    if (!widget_) return;
    given_ = t;
    const QString q = ToQString(t);
    if (edit(widget_)->text() == q) return;
    {
        const QSignalBlocker block(widget_);
        edit(widget_)->setText(q);
    }
    held_ = FromQString(edit(widget_)->text());
    if (Change) Change(index_);
}

void TextBox::PasswordChar(const String& c) {
    passwordChar_ = c.substr(0, 1);
    if (!widget_) return;
    QLineEdit* e = edit(widget_);
    if (passwordChar_.empty()) {
        e->setEchoMode(QLineEdit::Normal);
        return;
    }
    const QString ch = ToQString(passwordChar_);
    auto* style = new PasswordStyle(ch.isEmpty() ? QChar('*') : ch[0]);
    style->setParent(e);  // goes with the box
    e->setStyle(style);
    e->setEchoMode(QLineEdit::Password);
}

void TextBox::MaxLength(Long n) {
    if (n < 0) Raise(err::InvalidPropertyValue);
    maxLength_ = n;
    if (widget_) edit(widget_)->setMaxLength(n == 0 ? NoLimit : static_cast<int>(n));
}

void TextBox::ForeColor(Long c) {
    foreColor_ = c;
    PaintForeColor(c);
}

void TextBox::BackColor(Long c) {
    backColor_ = c;
    PaintBackColor(c);
}

Long TextBox::SelStart() const {
    if (!widget_) return 0;
    const QLineEdit* e = edit(widget_);
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}

void TextBox::SelStart(Long v) {
    if (v < 0) Raise(err::InvalidPropertyValue);
    if (widget_) edit(widget_)->setCursorPosition(static_cast<int>(v));
}

Long TextBox::SelLength() const { return widget_ ? edit(widget_)->selectionLength() : 0; }

void TextBox::SelLength(Long v) {
    if (v < 0) Raise(err::InvalidPropertyValue);
    if (!widget_) return;
    QLineEdit* e = edit(widget_);
    const int start = static_cast<int>(SelStart());
    if (v == 0)
        e->setCursorPosition(start);
    else
        e->setSelection(start, static_cast<int>(v));
}


}  // namespace vb
