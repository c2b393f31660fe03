/*
 * Turns the model's menu items into Qt actions, hangs them on a menu bar or a pop-up menu, and
 * carries a choice back to the model. Both owners use TQtMenuActions, where Build makes the
 * actions, Update mirrors one item in place and Clear disconnects and drops them. A pop-up's Open
 * fills and shows a native menu. Closing that menu leaves its actions connected, because Qt
 * reports the choice after the close.
 */
#include "qt_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "qt_convert.h"
#include "qt_widgetset.h"

namespace vcl {

TQtMenuActions::TQtMenuActions(std::function<void(TMenuItem*)> choose)
    : choose_(std::move(choose)) {}

std::vector<QAction*> TQtMenuActions::Build(const TMenu& menu, QWidget* parent) {
    Clear();
    // Each action and submenu made for this build, however deep, is a child of this one holder, so
    // Clear drops them all with a single deletion.
    build_ = new QWidget(parent);
    build_->hide();
    std::vector<QAction*> actions;
    for (int i = 0; i < menu.Items()->Count(); ++i)
        actions.push_back(AddItem(*menu.Items()->Items(i)));
    return actions;
}

void TQtMenuActions::Clear() {
    // The actions live on until the event loop deletes them, so they are disconnected now; a late
    // trigger would call choose_ with an item that may be gone.
    for (const auto& [item, action] : actions_)
        if (action) action->disconnect();
    actions_.clear();
    if (build_) build_->deleteLater();
}

QAction* TQtMenuActions::AddItem(TMenuItem& item) {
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

void TQtMenuActions::Update(const TMenuItem& item) {
    const auto found = actions_.find(&item);
    if (found != actions_.end() && found->second) Mirror(item, *found->second);
}

void TQtMenuActions::Mirror(const TMenuItem& item, QAction& action) const {
    const QSignalBlocker blocker(&action);
    if (!item.IsLine()) action.setText(ToQString(item.Caption()));
    // A radio item is checkable even while unchecked; a plain item is checkable only while it is
    // checked.
    action.setCheckable(item.Checked() || item.RadioItem());
    action.setChecked(item.Checked());
    action.setEnabled(item.Enabled());
    action.setVisible(item.Visible());
    if (item.Count() == 0 && !item.IsLine()) action.setShortcut(ToKeySequence(item.ShortCut()));
}

TQtMenuBar::TQtMenuBar(QWidget* window, std::function<void(TMenuItem*)> choose)
    : bar_(new QMenuBar(window)), actions_(std::move(choose)) {
    bar_->hide();
}

// At exit the menus stay with Qt.
TQtMenuBar::~TQtMenuBar() {
    if (!TQtWidgetSet::Exiting()) Show(nullptr);
}

void TQtMenuBar::Show(const TMenu* menu) {
    actions_.Clear();
    menu_ = menu;
    if (!bar_) return;
    bar_->clear();
    if (menu == nullptr) return;
    for (QAction* action : actions_.Build(*menu, bar_)) bar_->addAction(action);
}

// Qt closes its menu before it reports the choice, so the model hears of the close
// first; the choice is for the menu built last.
TQtPopup::TQtPopup()
    : actions_([this](TMenuItem* item) {
          const TPopupMenu* built = menu_;
          QtWidgetSet()->Deliver([this, built, item] {
              if (TPopupMenu* menu = Model(); menu && menu == built) menu->InputChoose(item);
          });
      }) {}

TQtPopup::~TQtPopup() {
    if (TQtWidgetSet::Exiting()) return;
    actions_.Clear();
    delete native_;
}

TPopupMenu* TQtPopup::Model() const {
    return static_cast<TPopupMenu*>(FindLiveObject(menu_, menuId_));
}

bool TQtPopup::Shows(const TMenu& menu) const {
    return open_ && menu_ == &menu;
}

void TQtPopup::Open(TPopupMenu& menu, QPoint at) {
    TQtWidgetSet::TMirrorScope mirroring(*QtWidgetSet());
    Let();
    menu_ = &menu;
    menuId_ = menu.ObjectId();
    native_ = new QMenu;
    Fill();
    QObject::connect(native_, &QMenu::aboutToHide, [this] {
        // Let runs before the model hears of the close, so if CloseUp leads to another Open, the
        // new native menu is not torn down here.
        Let();
        QtWidgetSet()->Deliver([this] {
            if (TPopupMenu* model = Model()) model->CloseUp();
        });
    });
    open_ = true;
    native_->popup(at);
}

void TQtPopup::Fill() {
    // The actions belong to the holder, not to native_, so this only takes them out; Build then
    // drops the old holder.
    native_->clear();
    for (QAction* action : actions_.Build(*menu_, native_)) native_->addAction(action);
}

void TQtPopup::Let() {
    open_ = false;
    if (native_) {
        native_->disconnect(native_, &QMenu::aboutToHide, nullptr, nullptr);
        native_->deleteLater();
    }
    native_ = nullptr;
}

void TQtPopup::Close(const TPopupMenu& menu) {
    if (!Shows(menu)) return;
    TQtWidgetSet::TMirrorScope mirroring(*QtWidgetSet());
    QMenu* closing = native_;
    // Let disconnects aboutToHide, so it must come before hide(). It also empties native_, hence
    // the copy, which stays valid because the deletion is deferred.
    Let();
    closing->hide();
}

void TQtPopup::Changed(const TMenu& menu, const TMenuItem* item) {
    if (menu_ != &menu) return;
    TQtWidgetSet::TMirrorScope mirroring(*QtWidgetSet());
    if (!open_)
        actions_.Clear();  // items of a closed menu are chosen no more
    else if (item == nullptr)
        Fill();
    else
        actions_.Update(*item);
}

}  // namespace vcl
