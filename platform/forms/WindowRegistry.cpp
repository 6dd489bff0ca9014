/*
 * Keeps a process-wide list of top-level windows, searchable by visible title case-insensitively,
 * and tracks which one is active. An event filter on each registered window records it on
 * WindowActivate, and SetActive sets it directly. The active pointer is a QPointer, so it reads
 * null once that window is destroyed.
 */
#include "platform/forms/detail/WindowRegistry.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/forms/detail/WidgetHooks.h"

namespace vb::registry {

namespace {
std::vector<QWidget*>& windows() {
    static std::vector<QWidget*> w;
    return w;
}
QPointer<QWidget> active;
}  // namespace

void Register(QWidget* window) {
    // Duplicates are ignored, so each window gets one hook.
    if (std::find(windows().begin(), windows().end(), window) != windows().end()) return;
    windows().push_back(window);
    new EventHook(window, [window](QEvent* e) {
        if (e->type() == QEvent::WindowActivate) active = window;
        return false;
    });
}

void Unregister(QWidget* window) {
    std::erase(windows(), window);
    if (active == window) active = nullptr;
}

QWidget* Find(const QString& title) {
    for (QWidget* w : windows())
        if (w->isVisible() && w->windowTitle().compare(title, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}

QWidget* Active() { return active && active->isVisible() ? active.data() : nullptr; }

void SetActive(QWidget* window) { active = window; }

}  // namespace vb::registry
