// Labels, frames and 3D panels: captions on their container.
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "platform/basic/Text.h"
#include "platform/basic/detail/QtText.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/detail/WidgetHooks.h"

namespace vb {

namespace {

// CR LF (or a lone CR or LF) breaks the line; "&" marks the access key and
// "&&" stands for itself.
QString captionText(const String& s, bool mnemonic) {
    // CR LF is replaced before lone CR; in the other order each CR LF would become two line
    // breaks.
    QString q = ToQString(s);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!mnemonic) return q;
    QString out;
    for (int i = 0; i < q.size(); ++i) {
        // Example: "Save && &Quit" gives "Save & Quit"; a trailing lone "&" is dropped.
        if (q[i] == QLatin1Char('&')) {
            if (i + 1 < q.size() && q[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += q[i];
    }
    return out;
}

// Any value but right or centre gives left; the Alignment setters reject values outside
// vbLeftJustify to vbCenter before storing.
Qt::Alignment alignmentOf(Integer a) {
    switch (a) {
    case vbRightJustify: return Qt::AlignRight;
    case vbCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// The system's grey for the text of a disabled control, and the white that
// styles which etch disabled text draw below it.
const QColor kGrayText(128, 128, 128);

void setColors(QWidget* w, Long fore, Long back, bool opaque) {
    QPalette p = w->palette();
    // The caption's colour holds while the control is enabled; disabled, it
    // is greyed as every disabled control's text is, whatever its colour.
    p.setColor(QPalette::Active, QPalette::WindowText, ToQColor(fore));
    p.setColor(QPalette::Inactive, QPalette::WindowText, ToQColor(fore));
    p.setColor(QPalette::Disabled, QPalette::WindowText, kGrayText);
    // A white Light colour is set for styles that etch disabled text.
    p.setColor(QPalette::Disabled, QPalette::Light, Qt::white);
    p.setColor(QPalette::Window, ToQColor(back));
    w->setPalette(p);
    // A transparent label (BackStyle 0) lets its container show through.
    w->setAutoFillBackground(opaque);
}

class LabelWidget : public QLabel {
public:
    LabelWidget(QWidget* parent, std::function<void()> click) : QLabel(parent), click_(std::move(click)) {
        setWordWrap(true);
        // Plain text keeps a caption containing "<" from being read as rich text.
        setTextFormat(Qt::PlainText);
    }

protected:
    // Accepting the press keeps the release coming to this label rather than its parent.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Click fires only if the button is released over the label; releasing outside cancels it.
        if (rect().contains(e->position().toPoint())) click_();
    }

private:
    std::function<void()> click_;
};

// A 3D panel: a raised box with its caption centred, or aligned as set.
class PanelWidget : public QFrame {
public:
    explicit PanelWidget(QWidget* parent) : QFrame(parent) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
    }
    void SetText(const QString& t, Qt::Alignment a) {
        text_ = t;
        align_ = a;
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        // The caption is drawn over the frame's contents, vertically centred and word-wrapped.
        p.drawText(contentsRect(), static_cast<int>(align_ | Qt::AlignVCenter | Qt::TextWordWrap), text_);
    }

private:
    QString text_;
    Qt::Alignment align_ = Qt::AlignHCenter;
};

}  // namespace

// ---- Label ----------------------------------------------------------------

Label::Label(Form& form, Control* container, Integer index) : Control(form, container, index) {
    // The label's Click handler receives the control's index, and the call goes through Guard.
    AttachWidget(new LabelWidget(ParentWidget(), [this] {
        Guard([this] {
            if (Click) Click(index_);
        });
    }));
    DeliverMouseMoves(&MouseMove);
    // Pushes the initial caption, alignment and colours to the new widget.
    apply();
}

void Label::apply() {
    // widget_ is the LabelWidget attached in the constructor; the null check covers a control
    // without a widget.
    auto* l = static_cast<QLabel*>(widget_);
    if (!l) return;
    l->setText(captionText(caption_, true));
    // Text starts at the top, whatever the horizontal alignment.
    l->setAlignment(alignmentOf(alignment_) | Qt::AlignTop);
    setColors(l, foreColor_, backColor_, backStyle_ != 0);
}

void Label::Caption(const String& c) {
    caption_ = c;
    apply();
}

void Label::Alignment(Integer a) {
    // Out-of-range values raise InvalidPropertyValue.
    if (a < vbLeftJustify || a > vbCenter) Raise(err::InvalidPropertyValue);
    alignment_ = a;
    apply();
}

void Label::BackStyle(Integer s) {
    if (s != 0 && s != 1) Raise(err::InvalidPropertyValue);
    backStyle_ = s;
    apply();
}

void Label::ForeColor(Long c) {
    foreColor_ = c;
    apply();
}

void Label::BackColor(Long c) {
    backColor_ = c;
    apply();
}


// ---- Frame and 3D panel ---------------------------------------------------

Frame::Frame(Form& form, Control* container, Integer index, bool panel)
    : Control(form, container, index), panel_(panel) {
    // The widget type is fixed here, and panel_ records it so apply casts widget_ to the right
    // class.
    if (panel)
        AttachWidget(new PanelWidget(ParentWidget()));
    else
        AttachWidget(new QGroupBox(ParentWidget()));
    DeliverMouseMoves(&MouseMove);
    // Group boxes start left-justified, replacing the field's initial value.
    if (!panel) alignment_ = vbLeftJustify;
    apply();
}

void Frame::apply() {
    if (!widget_) return;
    if (panel_) {
        // The panel shows "&" literally. A QGroupBox reads "&" in its title as a mnemonic itself,
        // so it gets the raw caption.
        static_cast<PanelWidget*>(widget_)->SetText(captionText(caption_, false), alignmentOf(alignment_));
    } else {
        auto* g = static_cast<QGroupBox*>(widget_);
        g->setTitle(ToQString(caption_));
        g->setAlignment(alignmentOf(alignment_));
    }
    // Frames always paint their background, unlike labels.
    setColors(widget_, foreColor_, backColor_, true);
}

void Frame::Caption(const String& c) {
    caption_ = c;
    apply();
}

void Frame::Alignment(Integer a) {
    if (a < vbLeftJustify || a > vbCenter) Raise(err::InvalidPropertyValue);
    alignment_ = a;
    apply();
}

void Frame::ForeColor(Long c) {
    foreColor_ = c;
    apply();
}

void Frame::BackColor(Long c) {
    backColor_ = c;
    apply();
}

void Frame::ApplyFont() {
    // apply runs after the base font change so the caption is set again.
    Control::ApplyFont();
    apply();
}

}  // namespace vb
