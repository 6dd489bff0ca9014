// Key codes: Qt's keys reach Form_KeyDown as Windows key codes, with the
// Shift argument's bits, and Form_KeyPress with the typed character.
#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>

#include "FormsTest.h"
#include "platform/forms/detail/FormWidget.h"
#include "platform/forms/Keys.h"
#include "platform/win32/Win32.h"

using namespace vb;

namespace {

// Records each key down as a code and shift pair, each key press's character, each mouse move as
// button, shift, X and Y, and each click.
class KeyForm : public Form {
public:
    KeyForm() : Form("frmKeys") {}
    std::vector<std::pair<Integer, Integer>> downs;
    std::vector<Integer> presses;
    std::vector<std::vector<Single>> moves;
    int clicks = 0;
    void Form_MouseMove(Integer Button, Integer Shift, Single X, Single Y) override {
        moves.push_back({Single(Button), Single(Shift), X, Y});
    }
    void Form_Click() override { ++clicks; }
    void Form_KeyDown(Integer& KeyCode, Integer& Shift) override { downs.emplace_back(KeyCode, Shift); }
    void Form_KeyPress(Integer& KeyAscii) override { presses.push_back(KeyAscii); }
};

// One row of the key table: the Qt key and modifiers that are sent, and the key code and Shift
// bits that Form_KeyDown must receive.
struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers mods;
    Integer code;
    Integer shift;
};

class Keys : public FormsTest {
protected:
    KeyForm form;
    // Sends a key press straight to the form's widget; text is given only when the key types a
    // character.
    void press(int key, Qt::KeyboardModifiers mods, const QString& text = {}) {
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(form.Widget(), &e);
    }
};

// Shift bits are 1 for Shift, 2 for Ctrl and 4 for Alt, so Shift+Ctrl+R gives 3; letters and
// digits keep their ASCII codes, and the keypad modifier moves digits to 96 through 105 and the
// operators to 106 through 111.
TEST_F(Keys, KeyDownDeliversWindowsKeyCodesAndShiftBits) {
    // A modifier key's own press carries its modifier as the system reports
    // it (the state before the press); Qt's event adds it back.
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier,
                                pad = Qt::KeypadModifier;
    // Shift with Key_Exclam gives 49, the same code as the digit 1; keypad Enter gives 13 like
    // Return; F1 through F12 map to 112 through 123.
    const KeyCase cases[] = {
        {Qt::Key_A, none, 65, 0},          {Qt::Key_A, shift, 65, 1},           {Qt::Key_Z, none, 90, 0},
        {Qt::Key_R, shift | ctrl, 82, 3},  {Qt::Key_Shift, none, 16, 1},       {Qt::Key_Control, none, 17, 2},
        {Qt::Key_Alt, none, 18, 4},         {Qt::Key_Escape, none, 27, 0},       {Qt::Key_Return, none, 13, 0},
        {Qt::Key_Enter, pad, 13, 0},       {Qt::Key_Backspace, none, 8, 0},     {Qt::Key_Tab, none, 9, 0},
        {Qt::Key_Space, none, 32, 0},      {Qt::Key_PageUp, none, 33, 0},       {Qt::Key_PageDown, none, 34, 0},
        {Qt::Key_End, none, 35, 0},        {Qt::Key_Home, none, 36, 0},         {Qt::Key_Left, none, 37, 0},
        {Qt::Key_Up, none, 38, 0},         {Qt::Key_Right, none, 39, 0},        {Qt::Key_Down, none, 40, 0},
        {Qt::Key_Insert, none, 45, 0},     {Qt::Key_Delete, none, 46, 0},       {Qt::Key_0, none, 48, 0},
        {Qt::Key_9, none, 57, 0},          {Qt::Key_Exclam, shift, 49, 1},      {Qt::Key_0, pad, 96, 0},
        {Qt::Key_1, pad, 97, 0},           {Qt::Key_9, pad, 105, 0},            {Qt::Key_Asterisk, pad, 106, 0},
        {Qt::Key_Plus, pad, 107, 0},       {Qt::Key_Comma, pad, 108, 0},        {Qt::Key_Minus, pad, 109, 0},
        {Qt::Key_Period, pad, 110, 0},     {Qt::Key_Slash, pad, 111, 0},        {Qt::Key_F1, none, 112, 0},
        {Qt::Key_F3, none, 114, 0},        {Qt::Key_F6, none, 117, 0},          {Qt::Key_F12, none, 123, 0},
        // Sound and media keys have codes of their own; every other key has
        // the one code for other keys, so no key press is lost.
        {Qt::Key_VolumeMute, none, 173, 0}, {Qt::Key_VolumeDown, none, 174, 0}, {Qt::Key_VolumeUp, none, 175, 0},
        {Qt::Key_MediaNext, none, 176, 0}, {Qt::Key_MediaPlay, none, 179, 0},  {Qt::Key_MediaTogglePlayPause, none, 179, 0},
        {Qt::Key_Adiaeresis, none, vbKeyOther, 0}, {Qt::Key_section, shift, vbKeyOther, 1},
        {Qt::Key_Dead_Circumflex, none, vbKeyOther, 0}, {Qt::Key_unknown, none, vbKeyOther, 0}, {0, none, vbKeyOther, 0},
    };
    // Each case clears the log and sends one press, expecting exactly one KeyDown; the hex Qt key
    // in the message names the failing row.
    for (const KeyCase& c : cases) {
        form.downs.clear();
        press(c.qtKey, c.mods);
        ASSERT_EQ(form.downs.size(), 1u) << "Qt key " << std::hex << c.qtKey;
        EXPECT_EQ(form.downs[0].first, c.code) << "Qt key " << std::hex << c.qtKey;
        EXPECT_EQ(form.downs[0].second, c.shift) << "Qt key " << std::hex << c.qtKey;
    }
}

// Typed text arrives as one code page 1252 byte: ASCII stays itself, é is 0xE9, € is 0x80, and a
// key with no text raises no KeyPress at all.
TEST_F(Keys, KeyPressDeliversTheCharacterAsACodePage1252Byte) {
    press(Qt::Key_A, Qt::NoModifier, "a");
    press(Qt::Key_A, Qt::ShiftModifier, "A");
    press(Qt::Key_Return, Qt::NoModifier, "\r");
    press(Qt::Key_E, Qt::NoModifier, QString(QChar(0xE9)));    // é
    press(Qt::Key_E, Qt::NoModifier, QString(QChar(0x20AC)));  // € is 0x80 in the code page
    press(Qt::Key_Left, Qt::NoModifier);                       // no character
    EXPECT_EQ(form.presses, (std::vector<Integer>{97, 65, 13, 0xE9, 0x80}));
}

// Mouse tracking on the client lets moves arrive with no button held; in the default twips scale
// the point 12,34 reads as 180,510 (15 per pixel), in pixels as 12,34, and a held left button
// shows as Button 1.
TEST_F(Keys, MouseMovesArriveWithoutAButtonHeldInTheFormsScale) {
    form.Show();
    QWidget* client = form.Window()->Client();
    EXPECT_TRUE(client->hasMouseTracking());
    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(type, at, client->mapToGlobal(at), b, held, Qt::NoModifier);
        QApplication::sendEvent(client, &e);
    };
    send(QEvent::MouseMove, {12, 34}, Qt::NoButton, Qt::NoButton);
    form.ScaleMode(vbPixels);
    send(QEvent::MouseMove, {12, 34}, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseMove, {13, 34}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(form.moves, (std::vector<std::vector<Single>>{{0, 0, 180, 510}, {0, 0, 12, 34}, {1, 0, 13, 34}}));
    // The pointer arriving over the window is a move there too.
    QEnterEvent enter(QPointF(40, 20), client->mapToGlobal(QPointF(40, 20)), client->mapToGlobal(QPointF(40, 20)));
    // The enter event at 40,20 is logged as a fourth move, with no button or shift held.
    QApplication::sendEvent(client, &enter);
    ASSERT_EQ(form.moves.size(), 4u);
    EXPECT_EQ(form.moves.back(), (std::vector<Single>{0, 0, 40, 20}));
    // A press followed by a release of the left button at the same point gives exactly one
    // Form_Click.
    send(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(form.clicks, 1);
}

// ResetCursor(0) sets the display count to 0; one ShowCursor(False) takes it below zero and blanks
// the pointer on every form, including one made afterwards, and one ShowCursor(True) restores it
// on both forms.
TEST_F(Keys, PointerIsHiddenOverTheFormsWhileTheDisplayCountIsBelowZero) {
    hooks::ResetCursor(0);
    form.Show();
    EXPECT_NE(form.Widget()->cursor().shape(), Qt::BlankCursor);
    ShowCursor(False);
    EXPECT_EQ(form.Widget()->cursor().shape(), Qt::BlankCursor);
    KeyForm later;  // a window made while hidden starts hidden
    EXPECT_EQ(later.Widget()->cursor().shape(), Qt::BlankCursor);
    ShowCursor(True);
    EXPECT_NE(form.Widget()->cursor().shape(), Qt::BlankCursor);
    EXPECT_NE(later.Widget()->cursor().shape(), Qt::BlankCursor);
}

}  // namespace
