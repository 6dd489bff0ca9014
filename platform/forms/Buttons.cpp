// Command buttons, check boxes and option buttons.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/basic/Text.h"
#include "platform/basic/detail/QtText.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/detail/FormWidget.h"

namespace vb {

// ---- CommandButton --------------------------------------------------------

CommandButton::CommandButton(Form& form, Control* container, Integer index) : Control(form, container, index) {
    auto* b = new QPushButton(ParentWidget());
    // Focus alone does not make this the default button; only Default(True) does, which keeps a
    // single default per form.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, [this] {
        // Guard skips the handler while the control is being destroyed and runs it through
        // runtime::Entry for this form.
        Guard([this] {
            if (Click) Click(index_);
        });
    });
    AttachWidget(b);
    // Both hooks go on the widget, so they must come after AttachWidget has set widget_.
    DeliverMouseMoves(&MouseMove);
    DeliverGotFocus(&GotFocus);
}

void CommandButton::Caption(const String& c) {
    caption_ = c;
    static_cast<QPushButton*>(widget_)->setText(ToQString(c));
}

Boolean CommandButton::Default() const { return CBool(form_.DefaultButton() == this); }

void CommandButton::Default(Boolean b) {
    if (b) {
        // The previous default loses Qt's default look so that only one button shows it; its
        // widget may already be destroyed.
        if (auto* old = dynamic_cast<CommandButton*>(form_.DefaultButton()); old && old != this && old->widget_)
            static_cast<QPushButton*>(old->widget_)->setDefault(false);
        form_.SetDefaultButton(this);
    } else if (form_.DefaultButton() == this) {
        form_.SetDefaultButton(nullptr);
    }
    // Default(False) clears the widget's flag even when this button was not the form's default.
    if (widget_) static_cast<QPushButton*>(widget_)->setDefault(b != 0);
}

Boolean CommandButton::Cancel() const { return CBool(form_.CancelButton() == this); }

// Cancel is kept only on the form; the widget has no cancel state.
void CommandButton::Cancel(Boolean b) {
    if (b)
        form_.SetCancelButton(this);
    else if (form_.CancelButton() == this)
        form_.SetCancelButton(nullptr);
}

void CommandButton::ForeColor(Long c) {
    foreColor_ = c;
    PaintForeColor(c);
}

void CommandButton::BackColor(Long c) {
    backColor_ = c;
    PaintBackColor(c);
}

void CommandButton::Value(Boolean b) {
    // Value(False) does nothing; True raises Click directly, outside Guard.
    if (b && Click) Click(index_);
}


// ---- CheckBox -------------------------------------------------------------

namespace {
// Any value other than checked or grey maps to unchecked.
Qt::CheckState checkState(Integer v) {
    return v == vbChecked ? Qt::Checked : v == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked;
}
}  // namespace

CheckBox::CheckBox(Form& form, Control* container, Integer index) : Control(form, container, index) {
    auto* b = new QCheckBox(ParentWidget());
    QObject::connect(b, &QCheckBox::clicked, [this, b] {
        // The user's click ticks or clears; grey is for the program only.
        const Integer v = b->checkState() == Qt::Unchecked ? vbUnchecked : vbChecked;
        // A box made tristate by Value(vbGrayed) would cycle through grey on later clicks; with
        // signals blocked, tristate is turned off and the ticked or cleared state is set. Example:
        // a grey box clicked moves to Checked, so v is vbChecked.
        if (b->isTristate()) {
            const QSignalBlocker block(b);
            b->setTristate(false);
            b->setCheckState(checkState(v));
        }
        // value_ changes before Click, so the handler reads the new value.
        value_ = v;
        Guard([this] {
            if (Click) Click(index_);
        });
    });
    AttachWidget(b);
    DeliverMouseMoves(&MouseMove);
    DeliverGotFocus(&GotFocus);
}

void CheckBox::Caption(const String& c) {
    caption_ = c;
    static_cast<QCheckBox*>(widget_)->setText(ToQString(c));
}

void CheckBox::Value(Integer v) {
    if (v < vbUnchecked || v > vbGrayed) Raise(err::InvalidPropertyValue);
    // Setting the same value raises no Click.
    if (v == value_) return;
    value_ = v;
    if (auto* b = static_cast<QCheckBox*>(widget_)) {
        const QSignalBlocker block(b);
        if (v == vbGrayed) b->setTristate(true);
        b->setCheckState(checkState(v));
    }
    if (Click) Click(index_);
}


// ---- OptionButton ---------------------------------------------------------

OptionButton::OptionButton(Form& form, Control* container, Integer index) : Control(form, container, index) {
    auto* b = new QRadioButton(ParentWidget());
    // The group is the container's option buttons, kept by Value.
    b->setAutoExclusive(false);
    QObject::connect(b, &QRadioButton::clicked, [this, b] {
        // Value(True) clears the container's other buttons and raises Click.
        if (!value_) {
            Guard([this] { Value(True); });
        } else {
            const QSignalBlocker block(b);
            b->setChecked(true);  // a click on the chosen one keeps it chosen
        }
    });
    AttachWidget(b);
}

void OptionButton::Caption(const String& c) {
    caption_ = c;
    static_cast<QRadioButton*>(widget_)->setText(ToQString(c));
}

void OptionButton::Value(Boolean b) {
    const Boolean v = b ? True : False;
    if (v) {
        // Every option button of the form in the same container is cleared, each without a Click
        // of its own.
        for (Control* c : form_.Controls()) {
            auto* o = dynamic_cast<OptionButton*>(c);
            if (!o || o == this || o->container_ != container_ || !o->value_) continue;
            o->value_ = False;
            if (auto* w = static_cast<QRadioButton*>(o->widget_)) {
                const QSignalBlocker block(w);
                w->setChecked(false);
            }
        }
    }
    // The widget is set before the equality check, so it matches value_ even when the value does
    // not change.
    if (auto* w = static_cast<QRadioButton*>(widget_)) {
        const QSignalBlocker block(w);
        w->setChecked(v != 0);
    }
    if (v == value_) return;
    value_ = v;
    // Only a change to True raises Click; clearing a button is silent.
    if (v && Click) Click(index_);
}


}  // namespace vb
