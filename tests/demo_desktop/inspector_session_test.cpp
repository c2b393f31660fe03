// A user's session with the demo and its debugger window on a desktop with a window
// manager, all by real mouse and keyboard input: every menu opened and closed, a choice
// in both lists, a value edited in the property grid, every dialog opened and closed
// without changing anything, then the window closed by its close box and brought back.
// Neither window may have moved, and the debugger window must come back as it was.
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "demo_data.h"
#include "desktop/desktop_fixture.h"
#include "main_form.h"
#include "second_form.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"
#include "window/veskorvex_form.h"

namespace vcl::testing {
namespace {

using orvex::TVeskOrvexForm;

std::vector<String> Lines(const TStrings& strings) {
    std::vector<String> lines;
    for (int i = 0; i < strings.Count(); ++i) lines.push_back(strings.Get(i));
    return lines;
}

std::vector<String> Cells(const TStringGrid& grid) {
    std::vector<String> cells;
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int col = 0; col < grid.ColCount(); ++col) cells.push_back(grid.Cells(col, row));
    return cells;
}

// What the debugger window shows the user: both lists with their choices, and the grids.
struct TInspectorView {
    std::vector<String> Forms, Comps;
    int FormIndex = -1, CompIndex = -1;
    std::vector<String> Prop, Evt, Data;

    explicit TInspectorView(const TVeskOrvexForm& window)
        : Forms(Lines(*window.cbForms->Items())),
          Comps(Lines(*window.cbComps->Items())),
          FormIndex(window.cbForms->ItemIndex()),
          CompIndex(window.cbComps->ItemIndex()),
          Prop(Cells(*window.sgProp)),
          Evt(Cells(*window.sgEvt)),
          Data(Cells(*window.sgData)) {}
};

class DemoSession : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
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
        const QRect item = view->visualRect(box->model()->index(index, 0));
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

TEST_F(DemoSession, EveryMenuListEditorAndDialogThenCloseAndRestoreLeaveTheWindowsAsTheyWere) {
    for (int title = 0; title < MenuBar()->actions().size(); ++title) {
        ClickAt(MenuTitle(title));
        EXPECT_TRUE(WaitFor(PopupOpen)) << "menu " << title;
        Key("Escape");
        EXPECT_TRUE(WaitFor([] { return !PopupOpen(); })) << "menu " << title;
    }

    ASSERT_NO_FATAL_FAILURE(Choose(*inspector->cbForms, "DemoData (TDemoData)"));
    ASSERT_NO_FATAL_FAILURE(Choose(*inspector->cbComps, "Gadget1: TSampleGadget"));
    demo::TSampleGadget* gadget = demoData->Gadget1;
    TStringGrid& grid = *inspector->sgProp;

    // A new title, typed into the string editor and confirmed with Enter.
    const int titleRow = RowOf(grid, "Title");
    ASSERT_GT(titleRow, 0) << "Title";
    ASSERT_NO_FATAL_FAILURE(SelectCell(grid, 1, titleRow));
    ASSERT_TRUE(WaitFor([&] { return inspector->EditStr->Focused(); }));
    Key("ctrl+a");
    Tool("xdotool", {"type", "--delay", "10", "Typed title"});
    Key("Return");
    EXPECT_TRUE(WaitFor([&] { return gadget->Title == "Typed title" && grid.Focused(); }));
    EXPECT_NE(grid.Cells(1, titleRow).find("Typed title"), String::npos);

    // The type details of the selected row's property, from the header row.
    const int fontRow = RowOf(grid, "+Font");
    ASSERT_GT(fontRow, 0) << "+Font";
    ASSERT_NO_FATAL_FAILURE(SelectCell(grid, 1, fontRow));
    // Its memo keeps the Enter key: the OK button is the next control.
    EXPECT_EQ(AnswerModal([&] { ClickAt(CellOnScreen(grid, 1, 0)); }, "Tab Return"),
              "RTTI Details for TFont");
    // The font dialog and the string list editor, by double-clicks.
    EXPECT_FALSE(
        AnswerModal([&] { DoubleClickAt(CellOnScreen(grid, 1, fontRow)); }, "Return").isEmpty());
    const int linesRow = RowOf(grid, "Lines");
    ASSERT_GT(linesRow, 0) << "Lines";
    ASSERT_NO_FATAL_FAILURE(SelectCell(grid, 1, linesRow));
    EXPECT_EQ(AnswerModal([&] { DoubleClickAt(CellOnScreen(grid, 1, linesRow)); }, "Escape"),
              "StringList Editor for Lines");
    // The message boxes of the Help menu.
    EXPECT_FALSE(AnswerModal([&] { ClickMenuItem(1, "&Info..."); }, "Return").isEmpty());
    EXPECT_FALSE(AnswerModal([&] { ClickMenuItem(1, "&About..."); }, "Return").isEmpty());
    EXPECT_EQ(gadget->Font()->Name(), "Arial");
    EXPECT_EQ(gadget->Font()->Height(), -13);
    EXPECT_EQ(gadget->Font()->Style(), TFontStyles{fsBold});
    EXPECT_EQ(gadget->Lines()->Count(), 2);
    EXPECT_EQ(ServerWindow(*inspector).Frame, inspectorFrame);
    EXPECT_EQ(ServerWindow(*mainForm).Frame, mainFrame);

    const TInspectorView before(*inspector);
    ClickAt(CloseBox());
    EXPECT_TRUE(WaitFor([&] {
        return Shows("Iconic", wsMinimized) && !Widget(*inspector)->windowHandle()->isExposed();
    }));
    Tool("wmctrl", {"-i", "-a", Id()});
    EXPECT_TRUE(WaitFor([&] { return Shows("Normal", wsNormal) && inspector->Active(); }));

    EXPECT_TRUE(WaitFor([&] { return ServerWindow(*inspector).Frame == inspectorFrame; }))
        << "the debugger window's frame";
    EXPECT_EQ(ServerWindow(*mainForm).Frame, mainFrame);
    const TInspectorView after(*inspector);
    EXPECT_EQ(after.Forms, before.Forms);
    EXPECT_EQ(after.FormIndex, before.FormIndex);
    EXPECT_EQ(after.Comps, before.Comps);
    EXPECT_EQ(after.CompIndex, before.CompIndex);
    EXPECT_EQ(after.Prop, before.Prop);
    EXPECT_EQ(after.Evt, before.Evt);
    EXPECT_EQ(after.Data, before.Data);
}

}  // namespace
}  // namespace vcl::testing
