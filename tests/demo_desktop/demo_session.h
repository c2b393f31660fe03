// The demo and its debugger window on a desktop with a window manager, for sessions of
// real mouse and keyboard input: the forms made and shown as the demo does, the
// debugger window up, and what a user's hand does with menus, lists, grids and modal
// windows.
#pragma once

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include "demo_data.h"
#include "desktop/desktop_fixture.h"
#include "main_form.h"
#include "second_form.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"
#include "window/veskorvex_form.h"

namespace vcl::testing {

using orvex::TVeskOrvexForm;

class DemoSession : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        FormsComing();
        Application->CreateForm(demoData);
        Application->CreateForm(mainForm);
        Application->CreateForm(secondForm);
        mainForm->Show();
        for (int i = 0; i < Screen->FormCount(); ++i)
            if (auto* found = dynamic_cast<TVeskOrvexForm*>(Screen->Forms(i))) inspector = found;
        ASSERT_NE(inspector, nullptr);
        // The debugger window shows itself two seconds after it was built.
        ASSERT_TRUE(QTest::qWaitFor([&] { return inspector->Active(); }, 10000));
        ASSERT_TRUE(WaitFor([&] { return AtItsPlace(*inspector) && AtItsPlace(*mainForm); }));
        inspectorFrame = ServerWindow(*inspector).Frame;
        mainFrame = ServerWindow(*mainForm).Frame;
    }
    void TearDown() override {
        delete inspector;
        delete secondForm;
        delete mainForm;
        delete demoData;
    }

    // Called before the demo makes its forms.
    virtual void FormsComing() {}

    static bool AtItsPlace(const TCustomForm& form) {
        return ServerWindow(form).Frame.topLeft() == QPoint(form.Left(), form.Top());
    }
    static bool PopupOpen() { return QApplication::activePopupWidget() != nullptr; }

    QMenuBar* MenuBar() const { return Widget(*inspector)->findChild<QMenuBar*>(); }
    QPoint MenuTitle(int index) const {
        QMenuBar* bar = MenuBar();
        return bar->mapToGlobal(bar->actionGeometry(bar->actions().at(index)).center());
    }
    // Opens the menu with the given title index and clicks its item with `caption`.
    void ClickMenuItem(int title, const QString& caption) {
        ClickAt(MenuTitle(title));
        ASSERT_TRUE(
            WaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (QAction* action : menu->actions())
            if (action->text() == caption)
                return ClickAt(menu->mapToGlobal(menu->actionGeometry(action).center()));
        FAIL() << "no menu item " << caption.toStdString();
    }

    // Drops the list down with a click and clicks the entry in it.
    void Choose(TComboBox& combo, const String& entry) {
        const int index = combo.Items()->IndexOf(entry);
        ASSERT_GE(index, 0) << entry;
        auto* box = WidgetAs<QComboBox>(combo);
        ASSERT_NE(box, nullptr);
        ClickAt(OnScreen(*box, box->rect().center()));
        ASSERT_TRUE(WaitFor([&] { return PopupOpen() && box->view()->isVisible(); }));
        QAbstractItemView* view = box->view();
        // Rows may reach past the list's right edge: the click goes where the row shows.
        const QRect item =
            view->visualRect(box->model()->index(index, 0)).intersected(view->viewport()->rect());
        ClickAt(view->viewport()->mapToGlobal(item.center()));
        ASSERT_TRUE(WaitFor([&] { return !PopupOpen() && combo.ItemIndex() == index; })) << entry;
    }

    // The row named `name`; -1 when there is none.
    static int RowOf(const TStringGrid& grid, const String& name) {
        for (int row = 1; row < grid.RowCount(); ++row)
            if (grid.Cells(0, row) == name) return row;
        return -1;
    }
    static QWidget* Viewport(const TStringGrid& grid) {
        return WidgetAs<QAbstractScrollArea>(grid)->viewport();
    }
    // Turns the grid by the mouse wheel until the row shows.
    static bool ShowRow(const TStringGrid& grid, int row) {
        const auto shown = [&] {
            return row == 0 ||
                   (row >= grid.TopRow() && row < grid.TopRow() + grid.VisibleRowCount());
        };
        for (int turn = 0; turn < 20 && !shown(); ++turn) {
            const int top = grid.TopRow();
            ClickAt(OnScreen(*Viewport(grid), Viewport(grid)->rect().center()), row < top ? 4 : 5);
            WaitFor([&] { return grid.TopRow() != top; });
        }
        return shown();
    }
    static QPoint CellOnScreen(const TStringGrid& grid, int col, int row) {
        return OnScreen(*Viewport(grid), Centre(grid.CellRect(col, row)));
    }
    void SelectCell(TStringGrid& grid, int col, int row) {
        ASSERT_TRUE(ShowRow(grid, row)) << "row " << row << ", top row " << grid.TopRow();
        ClickAt(CellOnScreen(grid, col, row));
        ASSERT_TRUE(WaitFor([&] { return grid.Col() == col && grid.Row() == row; }));
    }

    // Does what opens a modal window and answers it with `keys` once it is the active
    // window; gives back the window's title.
    QString AnswerModal(const std::function<void()>& open, const QString& keys) {
        QPointer<QWidget> modal;
        QString title;
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* active = QApplication::activeWindow();
            if (active == nullptr || active == Widget(*inspector) || active == Widget(*mainForm))
                return;
            answer.stop();
            modal = active;
            title = active->windowTitle();
            Key(keys);
        });
        answer.start();
        open();
        EXPECT_TRUE(WaitFor([&] { return !answer.isActive() && (!modal || !modal->isVisible()); }))
            << "a modal window for " << keys.toStdString();
        return title;
    }

    QString Id() const { return "0x" + QString::number(Widget(*inspector)->winId(), 16); }
    // The close box: the square at the right end of the title bar.
    QPoint CloseBox() const {
        const TServerWindow server = ServerWindow(*inspector);
        const int title = server.Client.y() - server.Frame.top();
        return {server.Frame.right() - title / 2 - 1, server.Frame.top() + title / 2};
    }
    bool Shows(const char* state, TWindowState windowState) const {
        const TServerWindow server = ServerWindow(*inspector);
        return server.State == state && server.Listed && inspector->WindowState() == windowState;
    }

    demo::TDemoData* demoData = nullptr;
    demo::TMainForm* mainForm = nullptr;
    demo::TSecondForm* secondForm = nullptr;
    TVeskOrvexForm* inspector = nullptr;
    QRect inspectorFrame, mainFrame;
};

}  // namespace vcl::testing
