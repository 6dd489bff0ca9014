#pragma once
// Controls of a form, in indexed arrays whose events reach one handler with
// the index. Places are in twips relative to the control's container (the
// form, a frame or a 3D panel). Events are plain function members that the
// form binds to its handlers; each carries the control's index first.
#include <functional>
#include <map>
#include <memory>

#include "platform/basic/Errors.h"
#include "platform/basic/Types.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Picture.h"
#include "platform/drawing/Surface.h"

class QWidget;
class QTimer;
class QAction;
class QMenu;

namespace vb {

class Form;

using Event = std::function<void(Integer Index)>;
using KeyDownEvent = std::function<void(Integer Index, Integer& KeyCode, Integer& Shift)>;
using KeyPressEvent = std::function<void(Integer Index, Integer& KeyAscii)>;
using MouseEvent = std::function<void(Integer Index, Integer Button, Integer Shift, Single X, Single Y)>;

enum AlignmentKind : Integer { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };
enum CheckValue : Integer { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class Control {
public:
    Control(Form& form, Control* container, Integer index);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& Parent() const { return form_; }
    Control* Container() const { return container_; }
    Integer Index() const { return index_; }

    Long Left() const { return left_; }
    Long Top() const { return top_; }
    Long Width() const { return width_; }
    Long Height() const { return height_; }
    void Left(Long v) { Move(v, top_, width_, height_); }
    void Top(Long v) { Move(left_, v, width_, height_); }
    void Width(Long v) { Move(left_, top_, v, height_); }
    void Height(Long v) { Move(left_, top_, width_, v); }
    virtual void Move(Long left, Long top, Long width = -1, Long height = -1);

    Boolean Visible() const { return visible_; }
    virtual void Visible(Boolean b);
    // Shown on screen: visible itself and every container visible.
    bool ShownOnScreen() const;
    Boolean Enabled() const { return enabled_; }
    virtual void Enabled(Boolean b);
    Long HelpContextID() const { return helpContext_; }
    void HelpContextID(Long v) { helpContext_ = v; }
    // The control's position in its form's tab order; setting it moves the
    // control there and shifts the others. Negative: error 380. A control
    // that cannot take the focus has no position: error 438.
    Integer TabIndex() const;
    void TabIndex(Integer v);
    // A control starts with its form's font and follows it (Form::FontChanged)
    // until it gets a font of its own: set Font(), then call FontChanged.
    FontSpec& Font() { return font_; }
    void FontChanged();
    bool HasOwnFont() const { return ownFont_; }
    // The form's font changed: a control without a font of its own takes it.
    void FormFontChanged();
    virtual void SetFocus();
    bool HasFocus() const;
    // Places the control in front of the other controls of its container
    // (0), or behind them (1).
    void ZOrder(Integer position = 0);
    virtual bool CanFocus() const { return false; }

    QWidget* Widget() const { return widget_; }

    // Every widget event into program code passes through here.
    void Guard(const std::function<void()>& f) const;

protected:
    void AttachWidget(QWidget* w);
    virtual void Relayout();
    // The widget shows font_.
    virtual void ApplyFont();
    QWidget* ParentWidget() const;
    // Paints the widget's text, or its face, in a colour (system colours
    // resolved); disabled text stays the system's grey.
    void PaintForeColor(Long fore);
    void PaintBackColor(Long back);
    // Raises `event` for every mouse move over the widget (buttons or not),
    // in twips from the control's corner. Only the control under the
    // pointer sees a move: it no longer reaches the container.
    void DeliverMouseMoves(MouseEvent* event);
    // Raises `event` when the widget gets the focus.
    void DeliverGotFocus(Event* event);

    Form& form_;
    Control* container_;
    Integer index_;
    QWidget* widget_ = nullptr;
    Long left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Boolean visible_ = True, enabled_ = True;
    Long helpContext_ = 0;
    FontSpec font_;
    bool ownFont_ = false;
    bool dying_ = false;
};

class CommandButton : public Control {
public:
    CommandButton(Form& form, Control* container, Integer index);
    const String& Caption() const { return caption_; }
    void Caption(const String& c);
    Boolean Default() const;
    void Default(Boolean b);
    Boolean Cancel() const;
    void Cancel(Boolean b);
    void Value(Boolean b);  // True presses it: raises Click
    Long ForeColor() const { return foreColor_; }
    void ForeColor(Long c);
    Long BackColor() const { return backColor_; }
    void BackColor(Long c);
    bool CanFocus() const override { return true; }
    Event Click, GotFocus;
    MouseEvent MouseMove;

private:
    String caption_;
    Long foreColor_ = 0x80000012, backColor_ = 0x8000000F;  // button text, button face
};

class Label : public Control {
public:
    Label(Form& form, Control* container, Integer index);
    const String& Caption() const { return caption_; }
    void Caption(const String& c);  // CR LF breaks the line
    Integer Alignment() const { return alignment_; }
    void Alignment(Integer a);
    Integer BackStyle() const { return backStyle_; }
    void BackStyle(Integer s);  // 0 transparent, 1 opaque
    Long ForeColor() const { return foreColor_; }
    void ForeColor(Long c);
    Long BackColor() const { return backColor_; }
    void BackColor(Long c);
    Event Click;
    MouseEvent MouseMove;

private:
    void apply();
    String caption_;
    Integer alignment_ = vbLeftJustify, backStyle_ = 1;
    Long foreColor_ = 0, backColor_ = 0xC0C0C0;
};

class TextBox : public Control {
public:
    TextBox(Form& form, Control* container, Integer index);
    String Text() const;
    void Text(const String& t);  // raises Change when it differs
    String PasswordChar() const { return passwordChar_; }
    void PasswordChar(const String& c);
    Long MaxLength() const { return maxLength_; }
    void MaxLength(Long n);
    Long SelStart() const;
    void SelStart(Long v);
    Long SelLength() const;
    void SelLength(Long v);
    Long ForeColor() const { return foreColor_; }
    void ForeColor(Long c);
    Long BackColor() const { return backColor_; }
    void BackColor(Long c);
    bool CanFocus() const override { return true; }
    Event Change, GotFocus, LostFocus;
    KeyDownEvent KeyDown;
    KeyPressEvent KeyPress;
    MouseEvent MouseMove;

private:
    String passwordChar_;
    String held_;   // the text as last set or accepted
    String given_;  // the text as the program last set it
    Long maxLength_ = 0;
    Long foreColor_ = 0x80000008, backColor_ = 0x80000005;  // window text, window
};

class HScrollBar : public Control {
public:
    HScrollBar(Form& form, Control* container, Integer index);
    Integer Min() const { return min_; }
    Integer Max() const { return max_; }
    Integer Value() const { return value_; }
    Integer SmallChange() const { return small_; }
    Integer LargeChange() const { return large_; }
    void Min(Integer v);
    void Max(Integer v);
    void Value(Integer v);  // outside Min..Max: error 380; a different value raises Change
    void SmallChange(Integer v);
    void LargeChange(Integer v);
    bool CanFocus() const override { return true; }
    Event Change, Scroll;

    // From the widget: the user moved the bar.
    void UserValue(Integer v, bool dragging);

private:
    void sync();
    Integer min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
};

class CheckBox : public Control {
public:
    CheckBox(Form& form, Control* container, Integer index);
    const String& Caption() const { return caption_; }
    void Caption(const String& c);
    Integer Value() const { return value_; }
    void Value(Integer v);  // 0, 1, 2; setting it raises Click as the user does
    bool CanFocus() const override { return true; }
    Event Click, GotFocus;
    MouseEvent MouseMove;

private:
    String caption_;
    Integer value_ = vbUnchecked;
};

class OptionButton : public Control {
public:
    OptionButton(Form& form, Control* container, Integer index);
    const String& Caption() const { return caption_; }
    void Caption(const String& c);
    Boolean Value() const { return value_; }
    void Value(Boolean b);  // True clears the others of its container and raises Click
    bool CanFocus() const override { return true; }
    Event Click;

private:
    String caption_;
    Boolean value_ = False;
};

// A frame with a caption, or a 3D panel with centred text; both hold other
// controls and hide them when hidden.
class Frame : public Control {
public:
    Frame(Form& form, Control* container, Integer index, bool panel = false);
    const String& Caption() const { return caption_; }
    void Caption(const String& c);
    Integer Alignment() const { return alignment_; }
    void Alignment(Integer a);
    Long ForeColor() const { return foreColor_; }
    void ForeColor(Long c);
    Long BackColor() const { return backColor_; }
    void BackColor(Long c);
    bool IsPanel() const { return panel_; }
    MouseEvent MouseMove;

protected:
    void ApplyFont() override;

private:
    void apply();
    String caption_;
    bool panel_;
    Integer alignment_ = vbCenter;
    Long foreColor_ = 0, backColor_ = 0xC0C0C0;
};
class Panel3D : public Frame {
public:
    Panel3D(Form& form, Control* container, Integer index) : Frame(form, container, index, true) {}
};

class PictureBox : public Control, public Surface {
public:
    PictureBox(Form& form, Control* container, Integer index);
    Integer BorderStyle() const { return borderStyle_; }
    void BorderStyle(Integer s);  // 0 none, 1 fixed single
    void Picture(const vb::Picture& picture);
    void Move(Long left, Long top, Long width = -1, Long height = -1) override;
    Long hDC();
    Event Click;

private:
    Integer borderStyle_ = 1;
};

class Image : public Control {
public:
    Image(Form& form, Control* container, Integer index);
    const vb::Picture& Picture() const { return picture_; }
    void Picture(const vb::Picture& picture);
    Boolean Stretch() const { return stretch_; }
    void Stretch(Boolean b);
    Event Click;
    MouseEvent MouseMove;

private:
    vb::Picture picture_;
    Boolean stretch_ = False;
};

// A line drawn on its container, in twips.
class LineControl : public Control {
public:
    LineControl(Form& form, Control* container, Integer index);
    Long X1() const { return x1_; }
    Long Y1() const { return y1_; }
    Long X2() const { return x2_; }
    Long Y2() const { return y2_; }
    void X1(Long v);
    void Y1(Long v);
    void X2(Long v);
    void Y2(Long v);
    Long BorderColor() const { return color_; }
    void BorderColor(Long c);
    using Control::Visible;
    void Visible(Boolean b) override;

private:
    void place();
    Long x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0, color_ = 0;
};

// A menu title on the menu bar (container null) or an item of a menu
// (container: its title). A caption of "-" is a separator.
class Menu : public Control {
public:
    Menu(Form& form, Control* container, Integer index);
    ~Menu() override;
    const String& Caption() const { return caption_; }
    void Caption(const String& c);
    Boolean Checked() const { return checked_; }
    void Checked(Boolean b);
    using Control::Enabled;
    using Control::Visible;
    void Enabled(Boolean b) override;
    void Visible(Boolean b) override;
    void Trigger();  // as if the user chose it
    QMenu* SubMenu();
    Event Click;  // a menu title's Click comes when its menu opens

private:
    String caption_;
    Boolean checked_ = False;
    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
};

// An interval timer: 0 to 65535 ms, 0 never ticks, no faster than every
// 10 ms. A tick never nests inside the same timer's running handler, and
// ticks missed meanwhile fold into one.
class Timer : public Control {
public:
    static constexpr int MinimumPeriodMs = 10;
    Timer(Form& form, Control* container, Integer index);
    ~Timer() override;
    Long Interval() const { return interval_; }
    void Interval(Long ms);  // outside 0..65535: error 380; restarts the period
    Boolean Enabled() const { return enabled_; }
    void Enabled(Boolean b) override;  // enabling a stopped timer starts a fresh period
    Event TimerEvent;  // the Timer event
    // Runs one tick as the timer would (tests drive effects this way).
    void Tick();
    // Milliseconds left in the current period; -1 when not running.
    Long RemainingMs() const;

private:
    void restart();
    std::unique_ptr<QTimer> qtimer_;
    Long interval_ = 0;
    bool running_ = false;
    bool pending_ = false;
};

// An array of controls of one kind, indexed as the form designs them.
template <typename T>
class ControlArray {
public:
    explicit ControlArray(Form& form) : form_(form) {}
    T& Add(Integer index, Control* container = nullptr) {
        auto c = std::make_unique<T>(form_, container, index);
        for (auto& b : binders_) b(*c);
        T& ref = *c;
        items_[index] = std::move(c);
        return ref;
    }
    T& operator()(Integer index) const {
        auto it = items_.find(index);
        if (it == items_.end()) Raise(err::SubscriptOutOfRange);
        return *it->second;
    }
    bool Has(Integer index) const { return items_.count(index) != 0; }
    Integer Count() const { return static_cast<Integer>(items_.size()); }
    Integer LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    Integer UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    // Binds an event of every control, present and future, to one handler.
    template <typename Ev, typename H>
    void Bind(Ev T::*event, H handler) {
        binders_.push_back([event, handler](T& c) { c.*event = handler; });
        for (auto& [i, c] : items_) (*c).*event = handler;
    }
    template <typename F>
    void ForEach(F f) const {
        for (auto& [i, c] : items_) f(*c);
    }

private:
    Form& form_;
    std::map<Integer, std::unique_ptr<T>> items_;
    std::vector<std::function<void(T&)>> binders_;
};

using TimerArray = ControlArray<Timer>;

}  // namespace vb
