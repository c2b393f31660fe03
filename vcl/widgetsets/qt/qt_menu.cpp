#include "qt_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "qt_convert.h"
#include "qt_widgetset.h"

namespace vcl {

TQtMenuBar::TQtMenuBar(QWidget* window, std::function<void(TMenuItem*)> choose)
    : bar_(new QMenuBar(window)), choose_(std::move(choose)) {
    bar_->hide();
}

// At exit the menus stay with Qt.
TQtMenuBar::~TQtMenuBar() {
    if (!TQtWidgetSet::Exiting()) Show(nullptr);
}

void TQtMenuBar::Show(const TMenu* menu) {
    for (const auto& [item, action] : actions_)
        if (action) action->disconnect();
    actions_.clear();
    if (build_) build_->deleteLater();
    menu_ = menu;
    if (!bar_) return;
    bar_->clear();
    if (menu == nullptr) return;
    build_ = new QWidget(bar_);
    build_->hide();
    for (int i = 0; i < menu->Items()->Count(); ++i)
        bar_->addAction(AddItem(*menu->Items()->Items(i)));
}

QAction* TQtMenuBar::AddItem(TMenuItem& item) {
    QAction* action;
    if (item.IsLine()) {
        action = new QAction(build_);
        action->setSeparator(true);
    } else if (item.Count() > 0) {
        auto* submenu = new QMenu(build_);
        for (int i = 0; i < item.Count(); ++i) submenu->addAction(AddItem(*item.Items(i)));
        action = submenu->menuAction();
    } else {
        action = new QAction(build_);
        TMenuItem* chosen = &item;
        QObject::connect(action, &QAction::triggered, [this, chosen] { choose_(chosen); });
    }
    actions_[&item] = action;
    Mirror(item, *action);
    return action;
}

void TQtMenuBar::Update(const TMenuItem& item) {
    const auto found = actions_.find(&item);
    if (found != actions_.end() && found->second) Mirror(item, *found->second);
}

void TQtMenuBar::Mirror(const TMenuItem& item, QAction& action) const {
    const QSignalBlocker blocker(&action);
    if (!item.IsLine()) action.setText(ToQString(item.Caption()));
    action.setCheckable(item.Checked() || item.RadioItem());
    action.setChecked(item.Checked());
    action.setEnabled(item.Enabled());
    action.setVisible(item.Visible());
    if (item.Count() == 0 && !item.IsLine()) action.setShortcut(ToKeySequence(item.ShortCut()));
}

}  // namespace vcl
