#pragma once
// The program's own top-level windows, by title, and which of them is the
// active one that SendKeys types into.
#include <QString>

class QWidget;

namespace vb::registry {

void Register(QWidget* window);
void Unregister(QWidget* window);
// A shown (or minimised) window with this title, case ignored; null if none.
QWidget* Find(const QString& title);
// The last of our windows that became active (or was activated by title),
// while it is shown; null if none.
QWidget* Active();
void SetActive(QWidget* window);

}  // namespace vb::registry
