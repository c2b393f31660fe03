// A form's native menu bar: menus and actions built from its main menu.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <map>

#include "vcl/menus.h"

namespace vcl {

class TQtMenuBar {
public:
    // `choose` runs when the user chooses a command; it checks that the form still
    // shows this menu before it touches the item.
    TQtMenuBar(QWidget* window, std::function<void(TMenuItem*)> choose);
    ~TQtMenuBar();
    TQtMenuBar(const TQtMenuBar&) = delete;
    TQtMenuBar& operator=(const TQtMenuBar&) = delete;

    QMenuBar* Bar() const { return bar_; }
    // The menu shown; nil for none.
    const TMenu* Menu() const { return menu_; }
    // Builds the bar again from `menu`, or empties it for nil.
    void Show(const TMenu* menu);
    // One item's caption, check mark, state or shortcut changed.
    void Update(const TMenuItem& item);

private:
    // The action of `item`, with a submenu of its items when it has some.
    QAction* AddItem(TMenuItem& item);
    void Mirror(const TMenuItem& item, QAction& action) const;

    QPointer<QMenuBar> bar_;
    std::function<void(TMenuItem*)> choose_;
    const TMenu* menu_ = nullptr;
    // Owns the menus and actions of one build. A new build replaces it once the choice
    // being delivered, which may have started the new build, is over.
    QPointer<QWidget> build_;
    std::map<const TMenuItem*, QPointer<QAction>> actions_;
};

}  // namespace vcl
