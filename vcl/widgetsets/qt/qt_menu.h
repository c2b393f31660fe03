// Native menus: a form's menu bar and the pop-up menu that is open, built from the
// model's menus.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

#include "vcl/menus.h"

namespace vcl {

// The actions of one menu's items, built from the model and mirrored as items change.
class TQtMenuActions {
public:
    // `choose` runs when the user chooses a command; it checks that the menu is still
    // the one built before it touches the item.
    explicit TQtMenuActions(std::function<void(TMenuItem*)> choose);
    ~TQtMenuActions() { Clear(); }
    TQtMenuActions(const TQtMenuActions&) = delete;
    TQtMenuActions& operator=(const TQtMenuActions&) = delete;

    // The actions of the items of `menu`'s root, after those of the last build are gone;
    // they and their submenus belong to a hidden holder under `parent`.
    std::vector<QAction*> Build(const TMenu& menu, QWidget* parent);
    // Lets the actions of the last build go. A new build replaces them once the choice
    // being delivered, which may have started the new build, is over.
    void Clear();
    // One item's caption, check mark, state or shortcut changed.
    void Update(const TMenuItem& item);

private:
    // The action of `item`, with a submenu of its items when it has some.
    QAction* AddItem(TMenuItem& item);
    void Mirror(const TMenuItem& item, QAction& action) const;

    std::function<void(TMenuItem*)> choose_;
    QPointer<QWidget> build_;
    std::map<const TMenuItem*, QPointer<QAction>> actions_;
};

class TQtMenuBar {
public:
    // `choose` as for TQtMenuActions: it checks that the form still shows this menu.
    TQtMenuBar(QWidget* window, std::function<void(TMenuItem*)> choose);
    ~TQtMenuBar();
    TQtMenuBar(const TQtMenuBar&) = delete;
    TQtMenuBar& operator=(const TQtMenuBar&) = delete;

    QMenuBar* Bar() const { return bar_; }
    // The menu shown; nil for none.
    const TMenu* Menu() const { return menu_; }
    // Builds the bar again from `menu`, or empties it for nil.
    void Show(const TMenu* menu);
    void Update(const TMenuItem& item) { actions_.Update(item); }

private:
    QPointer<QMenuBar> bar_;
    const TMenu* menu_ = nullptr;
    TQtMenuActions actions_;
};

// The native menu of the model's open pop-up menu. Qt closes it on Escape, on a press
// elsewhere and on a choice; each reaches the model as the user's input.
class TQtPopup {
public:
    TQtPopup();
    ~TQtPopup();
    TQtPopup(const TQtPopup&) = delete;
    TQtPopup& operator=(const TQtPopup&) = delete;

    void Open(TPopupMenu& menu, QPoint at);
    void Close(const TPopupMenu& menu);
    // `item` of `menu` (or all of it, for nil) changed.
    void Changed(const TMenu& menu, const TMenuItem* item);
    // The native menu while one is open; nil otherwise.
    QMenu* Menu() const { return native_; }

private:
    bool Shows(const TMenu& menu) const;
    void Fill();
    // Lets the native menu go, once the events being handled are over.
    void Let();
    // The model's menu, while it lives.
    TPopupMenu* Model() const;

    QPointer<QMenu> native_;
    TPopupMenu* menu_ = nullptr;
    TObjectId menuId_ = 0;
    bool open_ = false;
    TQtMenuActions actions_;
};

}  // namespace vcl
