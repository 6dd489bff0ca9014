/*
 * Turns a key string into key strokes and hands each to one of the program's own widgets as a
 * synthetic Qt press and release, never through the system's input. parse reads the whole string
 * before anything is sent, so a malformed string raises and types nothing. Each stroke looks up
 * its target afresh, so a key that opens a menu or moves focus redirects the keys after it, and
 * AppActivate picks the window they reach.
 */
#include "platform/forms/SendKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <map>
#include <vector>

#include "platform/basic/Errors.h"
#include "platform/basic/Text.h"
#include "platform/basic/detail/QtText.h"
#include "platform/forms/App.h"
#include "platform/forms/detail/Runtime.h"
#include "platform/forms/detail/WindowRegistry.h"

namespace vb {

namespace {

// One key press: the Qt key code, the text the event carries (empty for keys that type nothing)
// and the modifiers from its prefixes and any enclosing group.
struct Stroke {
    int key;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

const std::map<QString, std::pair<int, QString>>& namedKeys() {
    static const std::map<QString, std::pair<int, QString>> keys{
        {"ESC", {Qt::Key_Escape, "\x1b"}},   {"ESCAPE", {Qt::Key_Escape, "\x1b"}},
        {"ENTER", {Qt::Key_Return, "\r"}},   {"TAB", {Qt::Key_Tab, "\t"}},
        {"BACKSPACE", {Qt::Key_Backspace, "\b"}}, {"BS", {Qt::Key_Backspace, "\b"}},
        {"BKSP", {Qt::Key_Backspace, "\b"}}, {"DEL", {Qt::Key_Delete, ""}},
        {"DELETE", {Qt::Key_Delete, ""}},    {"INS", {Qt::Key_Insert, ""}},
        {"INSERT", {Qt::Key_Insert, ""}},    {"UP", {Qt::Key_Up, ""}},
        {"DOWN", {Qt::Key_Down, ""}},        {"LEFT", {Qt::Key_Left, ""}},
        {"RIGHT", {Qt::Key_Right, ""}},      {"HOME", {Qt::Key_Home, ""}},
        {"END", {Qt::Key_End, ""}},          {"PGUP", {Qt::Key_PageUp, ""}},
        {"PGDN", {Qt::Key_PageDown, ""}},
    };
    return keys;
}

// Letters map to Qt's letter keys whatever their case, e.g. 'q' gives Key_A + 16 = Key_Q; digits
// map to Key_0 to Key_9; anything else maps to its upper-cased code point.
int keyOfChar(QChar c) {
    const QChar u = c.toUpper();
    if (u >= QLatin1Char('A') && u <= QLatin1Char('Z')) return Qt::Key_A + (u.unicode() - 'A');
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return Qt::Key_0 + (c.unicode() - '0');
    if (c == QLatin1Char(' ')) return Qt::Key_Space;
    return static_cast<int>(u.unicode());
}

[[noreturn]] void malformed() { Raise(err::InvalidProcedureCall); }

// The strokes of a key string, or error 5 before any is sent.
std::vector<Stroke> parse(const QString& s) {
    std::vector<Stroke> out;
    // pending holds prefixes for the next key only; group holds those written before '(' and
    // applies to every key until ')'.
    Qt::KeyboardModifiers pending;
    Qt::KeyboardModifiers group;
    bool inGroup = false;
    auto add = [&](int key, const QString& text, int times = 1) {
        for (int i = 0; i < times; ++i) out.push_back({key, text, pending | group});
        // All repeats of '{X n}' share the prefixes, which are then spent.
        pending = {};
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('+')) {
            pending |= Qt::ShiftModifier;
        } else if (c == QLatin1Char('^')) {
            pending |= Qt::ControlModifier;
        } else if (c == QLatin1Char('%')) {
            pending |= Qt::AltModifier;
        } else if (c == QLatin1Char('(')) {
            if (inGroup) malformed();
            inGroup = true;
            group = pending;
            pending = {};
        } else if (c == QLatin1Char(')')) {
            if (!inGroup) malformed();
            inGroup = false;
            group = {};
        } else if (c == QLatin1Char('~')) {
            add(Qt::Key_Return, QStringLiteral("\r"));
        } else if (c == QLatin1Char('{')) {
            // "{}}" names the brace itself.
            qsizetype end = s.indexOf(QLatin1Char('}'), i + 2);
            if (end < 0) malformed();
            QString name = s.mid(i + 1, end - i - 1);
            i = end;
            int times = 1;
            // For '{LEFT 3}', blank = 4, times = 3 and the name becomes 'LEFT'; a count of 0 types
            // nothing but still spends pending prefixes.
            const qsizetype blank = name.indexOf(QLatin1Char(' '));
            if (blank > 0) {
                bool ok = false;
                times = name.mid(blank + 1).toInt(&ok);
                if (!ok || times < 0) malformed();
                name.truncate(blank);
            }
            const QString upper = name.toUpper();
            // One-character names are typed literally, so '{+}', '{^}' and '{~}' type those
            // characters instead of acting as prefixes or Enter.
            if (name.size() == 1) {
                add(keyOfChar(name[0]), name, times);
            } else if (auto it = namedKeys().find(upper); it != namedKeys().end()) {
                add(it->second.first, it->second.second, times);
            } else if (upper.startsWith(QLatin1Char('F')) && upper.mid(1).toInt() >= 1 && upper.mid(1).toInt() <= 16) {
                add(Qt::Key_F1 + upper.mid(1).toInt() - 1, QString(), times);
            } else {
                malformed();
            }
        } else if (c == QLatin1Char('}') || c == QLatin1Char(')')) {
            malformed();
        } else {
            add(keyOfChar(c), QString(c));
        }
    }
    // Prefixes with no key after them, or an unclosed group, reject the whole string.
    if (inGroup || pending) malformed();
    return out;
}

// Where a typed key goes: an open menu first, then the focus of the active
// window of ours.
QWidget* target() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    QWidget* window = registry::Active();
    if (!window) window = QApplication::activeWindow();
    if (!window) return nullptr;
    QWidget* focus = window->focusWidget();
    return focus ? focus : window;
}

}  // namespace

void AppActivate(const String& title) {
    App();
    QWidget* w = registry::Find(ToQString(title));
    if (!w) Raise(err::InvalidProcedureCall);
    registry::SetActive(w);
    if (!w->isMinimized() && QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
    w->activateWindow();
}

void SendKeys(const String& keys, Boolean wait) {
    App();
    const std::vector<Stroke> strokes = parse(ToQString(keys));
    for (const Stroke& s : strokes) {
        QWidget* w = target();
        // With no window to type into, the remaining strokes are dropped without an error.
        if (!w) break;
        QKeyEvent press(QEvent::KeyPress, s.key, s.modifiers, s.text);
        QApplication::sendEvent(w, &press);
        // It is called after every press, so anything it rethrows skips the release and the later
        // strokes.
        runtime::RethrowPendingEnd();
        // The release goes where the focus is now: the key may have opened
        // a menu or closed the window.
        if (QWidget* now = target()) {
            QKeyEvent release(QEvent::KeyRelease, s.key, s.modifiers, s.text);
            QApplication::sendEvent(now, &release);
        }
    }
    // Runs the events the keys posted, but not real user input, so their handlers have run on
    // return.
    if (wait) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    runtime::RethrowPendingEnd();
}

}  // namespace vb
