/*
 * Maps menu controls onto Qt. A menu with no container becomes a title on the form's menu bar,
 * backed by its own QMenu. A menu with a container becomes a QAction placed in that title's
 * submenu. SubMenu turns an item into a submenu the first time an item is created under it.
 * Handlers on `destroyed` clear `menu_` and `action_` when Qt deletes those objects, so the
 * setters and the destructor skip them afterwards. Each setter stores its value before touching
 * Qt, so the value is kept even when no Qt object exists.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/basic/Text.h"
#include "platform/basic/detail/QtText.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/detail/FormWidget.h"

namespace vb {

Menu::Menu(Form& form, Control* container, Integer index) : Control(form, container, index) {
    if (!container) {
        form_.MenuAdded();
        QMenuBar* bar = form_.Window()->MenuBar();
        menu_ = new QMenu(bar);
        action_ = bar->addMenu(menu_);
        // The QMenu is a child of the bar, so Qt deletes it along with the bar; clearing both
        // pointers keeps the destructor and the setters from using it afterwards.
        QObject::connect(menu_, &QObject::destroyed, [this] {
            menu_ = nullptr;
            action_ = nullptr;
        });
        // A title's Click: its menu opens.
        QObject::connect(menu_, &QMenu::aboutToShow, [this] {
            Guard([this] {
                if (Click) Click(index_);
            });
        });
    } else {
        auto* title = dynamic_cast<Menu*>(container);
        // A container that is not a Menu gives no parent menu: the action is then owned by the
        // form's window and is added to no menu.
        QMenu* parent = title ? title->SubMenu() : nullptr;
        action_ = new QAction(parent ? static_cast<QObject*>(parent) : form_.Window());
        if (parent) parent->addAction(action_);
        QObject::connect(action_, &QObject::destroyed, [this] { action_ = nullptr; });
    }
    // Only items connect `triggered`; a title's Click comes from `aboutToShow` above.
    if (container)
        QObject::connect(action_, &QAction::triggered, [this] {
            Guard([this] {
                if (Click) Click(index_);
            });
        });
}

Menu::~Menu() {
    if (menu_) {
        delete menu_;  // takes its menu action along
    } else {
        // For an item this deletes its action; when Qt has already deleted it, the pointer is null
        // and the delete does nothing.
        delete action_;
    }
}

// For a title this returns its existing menu; for an item it creates one on the first call. With
// no action left, it returns null.
QMenu* Menu::SubMenu() {
    if (!menu_ && action_) {
        // An item that gets items of its own becomes a submenu.
        menu_ = new QMenu(form_.Window());
        menu_->setTitle(action_->text());
        action_->setMenu(menu_);
        QObject::connect(menu_, &QObject::destroyed, [this] { menu_ = nullptr; });
    }
    return menu_;
}

void Menu::Caption(const String& c) {
    caption_ = c;
    if (!action_) return;
    const QString text = ToQString(c);
    if (c == "-") {
        action_->setSeparator(true);
    } else {
        action_->setSeparator(false);
        action_->setText(text);
    }
    if (menu_) menu_->setTitle(text);
}

void Menu::Checked(Boolean b) {
    checked_ = b ? True : False;
    if (!action_) return;
    // Unchecking also makes the action uncheckable, so an unchecked item shows no check mark at
    // all.
    action_->setCheckable(b != 0);
    action_->setChecked(b != 0);
}

void Menu::Enabled(Boolean b) {
    enabled_ = b ? True : False;
    if (action_) action_->setEnabled(b != 0);
}

void Menu::Visible(Boolean b) {
    visible_ = b ? True : False;
    if (action_) action_->setVisible(b != 0);
}

void Menu::Trigger() {
    // Runs Click as a user pick would, but only when the item is enabled and shown; otherwise
    // nothing happens.
    if (enabled_ && ShownOnScreen() && Click) Click(index_);
}

}  // namespace vb
