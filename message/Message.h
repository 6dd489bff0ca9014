#pragma once
// Module message: the message saver's spine. It holds the framework's
// process-wide state (in module saver, shared), the saver's own settings
// state, and its variants of Main, Quit and ReportError, which every form of
// the deliverable reaches, the framework's included.
#include "framework/Saver.h"
#include "message/FontAttributes.h"
#include "platform/basic/Types.h"

namespace message {

using vb::Boolean;
using vb::Integer;
using vb::Long;
using vb::Single;
using vb::String;

// The section's settings and the current message, as the store leaves them.
extern MessageFont CurrentFont;
extern String CurrentMessage;
extern Integer DefaultMessageIndex;  // zero-based in the single list; -1: none
extern Boolean PreventMouseBumps;
extern Boolean RandomMessages;
extern Long MessageDuration;  // seconds, 10 to 60
extern Integer MessageCount;
extern Integer RandomMessageCount;
// How many Vivezov(n) and RandomMessage(n) keys the file holds since this
// process last read or wrote it: the writer deletes that many first.
extern Integer SavedMessageCount;
extern Integer SavedRandomMessageCount;
// The saver window is open for the settings dialog's display.
extern Boolean ShownFromSetup;

inline constexpr char LineBreakMark = '\xA9';   // a line break inside a message
inline constexpr char FieldSeparator = '\xAA';  // ends each field of a font record

void Main();
void Quit(Boolean CheckPassword);
void ReportError(const String& ProcName, const String& ModuleName, const String& Action, Integer ErrNumber);

// The settings store.
void IniRead();
void IniWrite();

}  // namespace message
