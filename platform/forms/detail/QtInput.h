#pragma once
// Qt's keys, modifiers and mouse buttons as the Windows values that the
// key and mouse events deliver.
#include <Qt>

#include "platform/forms/Keys.h"

class QKeyEvent;

namespace vb {

// The Windows key code of a Qt key event, never 0: vbKeyOther for a key
// that has no code of its own.
// Letters give their capital's code with or without Shift; the keypad's
// keys (KeypadModifier) give their own codes.
Integer WindowsKeyCode(const QKeyEvent& e);
// Qt's key (and whether it came from the keypad) to the Windows code.
Integer WindowsKeyCode(int qtKey, bool keypad);
// The Shift argument: 1 Shift, 2 Ctrl, 4 Alt.
Integer ShiftState(Qt::KeyboardModifiers m);
Integer ShiftState(const QKeyEvent& e);
// The Button argument: 1 left, 2 right, 4 middle.
Integer ButtonState(Qt::MouseButtons b);
// The character a key press types, as a code page 1252 byte; 0 for none.
Integer KeyAscii(const QKeyEvent& e);

}  // namespace vb
