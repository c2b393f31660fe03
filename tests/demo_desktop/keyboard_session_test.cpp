// A user's session with the debugger window by the keyboard, on a desktop with real
// input: moving through every row of the gadget and of a button writes nothing, and an
// editor left open through undo, redo, a revert from the grid's menu and Revert all of
// the Changes window is only ever over its own property's row, until every value is
// back as it was.
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

#include "changes/changes_form.h"
#include "demo_desktop/demo_session.h"
#include "rows/grid_cells.h"
#include "vcl/streaming.h"

namespace vcl::testing {
namespace {

class KeyboardSession : public DemoSession {
protected:
    TStringGrid& Grid() const { return *inspector->sgProp; }

    std::vector<TWinControl*> Editors() const {
        return {inspector->ComboColor, inspector->ComboCursor, inspector->ComboEnum,
                inspector->EditNum,    inspector->EditStr,     inspector->EditCh,
                inspector->ListSet};
    }
    TWinControl* OpenEditor() const {
        for (TWinControl* editor : Editors())
            if (editor->Visible()) return editor;
        return nullptr;
    }

    // What the user sees of the open editor: it lies over the value cell of the row of
    // the property it writes, where that row is on the screen.
    void ExpectEditorOverItsRow(const char* when) {
        TWinControl* editor = OpenEditor();
        if (editor == nullptr) return;
        const int row = inspector->Session().EditState().EditRow();
        ASSERT_EQ(orvex::CellPropInfo(Grid(), 0, row), inspector->Session().EditState().EditProp())
            << when;
        const QWidget* widget = Widget(*editor);
        const QRect shown(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        EXPECT_TRUE(widget->isVisible()) << when;
        EXPECT_TRUE(shown.contains(CellOnScreen(Grid(), 1, row)))
            << when << ": " << editor->Name() << " is not over row " << row << " ("
            << Grid().Cells(0, row) << ")";
        EXPECT_LT(shown.top(), CellOnScreen(Grid(), 1, row).y()) << when;
    }

    // Every value a form text of the root holds.
    static String Values(TComponent* root) { return WriteComponentToText(root); }

    // The key, once the window has handled it.
    void Press(const QString& keys) {
        Key(keys);
        ASSERT_TRUE(WaitFor([] { return true; }));
    }

    // Presses `key` `times` times, each once the window has handled the one before:
    // `arrived` tells from the row and column before whether the grid is where the key
    // leads. An open set list, which keeps Up and Down for its items, is left with
    // Escape first.
    void Walk(const QString& key, int times, const std::function<bool(int, int)>& arrived) {
        for (int i = 0; i < times; ++i) {
            if (OpenEditor() == inspector->ListSet) {
                Key("Escape");
                ASSERT_TRUE(WaitFor([&] { return Grid().Focused(); }));
            }
            const int row = Grid().Row();
            const int col = Grid().Col();
            Key(key);
            const QString step = key + " from row " + QString::number(row);
            ASSERT_TRUE(WaitFor([&] { return arrived(row, col); })) << qPrintable(step);
            ExpectEditorOverItsRow(qPrintable(step));
        }
    }
    // The row a step of `by` rows leads to from `row`.
    std::function<bool(int, int)> RowsOn(int by) const {
        return [this, by](int row, int) {
            return Grid().Row() == std::clamp(row + by, 1, Grid().RowCount() - 1);
        };
    }
    std::function<bool(int, int)> ToColumn(int col) const {
        return [this, col](int, int) { return Grid().Col() == col; };
    }

    // Every row of the chosen component by Up and Down, a few pages both ways, and the
    // columns and ends. The value column opens the editors on the way.
    void WalkEveryRow() {
        SelectCell(Grid(), 0, 1);
        const int rows = Grid().RowCount();
        const int page = Grid().VisibleRowCount();
        const auto inGrid = [this](int, int) { return Grid().Focused(); };
        ASSERT_NO_FATAL_FAILURE(Walk("End", 1, ToColumn(1)));
        ASSERT_NO_FATAL_FAILURE(Walk("Down", rows, RowsOn(1)));
        ASSERT_NO_FATAL_FAILURE(Walk("Up", rows, RowsOn(-1)));
        ASSERT_NO_FATAL_FAILURE(Walk("Next", 3, RowsOn(page)));
        ASSERT_NO_FATAL_FAILURE(Walk("Prior", 3, RowsOn(-page)));
        ASSERT_NO_FATAL_FAILURE(Walk("Escape", 1, inGrid));
        ASSERT_NO_FATAL_FAILURE(Walk("Home", 1, ToColumn(0)));
        ASSERT_NO_FATAL_FAILURE(Walk("ctrl+End", 1, RowsOn(rows)));
        ASSERT_NO_FATAL_FAILURE(Walk("End", 1, ToColumn(1)));
        ASSERT_NO_FATAL_FAILURE(Walk("Escape", 1, inGrid));
        ASSERT_NO_FATAL_FAILURE(Walk("ctrl+Home", 1, RowsOn(-rows)));
    }

    // Answers the message box that `open` brings up with `keys`.
    void AnswerBox(const std::function<void()>& open, const QString& keys) {
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) == nullptr) return;
            answer.stop();
            Key(keys);
        });
        answer.start();
        open();
        EXPECT_TRUE(WaitFor([&] { return !answer.isActive(); })) << "no message box";
    }
};

TEST_F(KeyboardSession, KeysNeverWriteAndAnEditorStaysOverItsRowThroughUndoAndReverts) {
    // The demo counts the gadget up every second; only the inspector may write here.
    demoData->Timer1->SetEnabled(false);
    ASSERT_NO_FATAL_FAILURE(Choose(*inspector->cbForms, "DemoData (TDemoData)"));
    ASSERT_NO_FATAL_FAILURE(Choose(*inspector->cbComps, "Gadget1: TSampleGadget"));
    const String data = Values(demoData);
    ASSERT_NO_FATAL_FAILURE(WalkEveryRow());
    EXPECT_EQ(Values(demoData), data) << "moving through the gadget's rows wrote";

    ASSERT_NO_FATAL_FAILURE(Choose(*inspector->cbForms, "Orvex demo (TMainForm)"));
    ASSERT_NO_FATAL_FAILURE(Choose(*inspector->cbComps, "btnNewForm: TButton"));
    const String main = Values(mainForm);
    ASSERT_NO_FATAL_FAILURE(WalkEveryRow());
    EXPECT_EQ(Values(mainForm), main) << "moving through the button's rows wrote";
    EXPECT_TRUE(inspector->Session().Journal().Entries().empty());

    TButton& button = *mainForm->btnNewForm;
    const int width = button.Width();
    const int widthRow = RowOf(Grid(), "Width");
    ASSERT_GT(widthRow, 0);
    ASSERT_NO_FATAL_FAILURE(SelectCell(Grid(), 1, widthRow));
    ASSERT_TRUE(WaitFor([&] { return inspector->EditNum->Focused(); }));
    Tool("xdotool", {"type", "--delay", "10", "120"});
    Press("Return");
    ASSERT_TRUE(WaitFor([&] { return button.Width() == 120; }));
    // A second click soon after the first is a double click, which opens no editor.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    ASSERT_NO_FATAL_FAILURE(SelectCell(Grid(), 1, widthRow));
    ASSERT_TRUE(WaitFor([&] { return inspector->EditNum->Focused(); }));

    Press("ctrl+z");
    EXPECT_TRUE(WaitFor([&] { return button.Width() == width; }));
    EXPECT_TRUE(WaitFor([&] { return inspector->EditNum->Text() == IntToStr(width); }));
    ExpectEditorOverItsRow("Ctrl+Z");
    Press("ctrl+y");
    EXPECT_TRUE(WaitFor([&] { return button.Width() == 120; }));
    EXPECT_TRUE(WaitFor([&] { return inspector->EditNum->Text() == "120"; }));
    ExpectEditorOverItsRow("Ctrl+Y");

    // The grid's menu over the open editor's cell: revert to what the form file stored.
    ASSERT_TRUE(ShowRow(Grid(), widthRow));
    ClickAt(CellOnScreen(Grid(), 1, RowOf(Grid(), "Width")), 3);
    ASSERT_TRUE(WaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (QAction* action : menu->actions())
        if (action->text() == "Revert to stored value")
            ClickAt(menu->mapToGlobal(menu->actionGeometry(action).center()));
    EXPECT_TRUE(WaitFor([&] { return button.Width() == width; })) << "the revert";
    ExpectEditorOverItsRow("the revert");

    // Revert all in the Changes window, with the editor open on Width, and Ctrl+Z back
    // in the debugger window.
    ASSERT_TRUE(WaitFor([&] { return inspector->EditNum->Focused(); }));
    const String reverted = Values(mainForm);
    Press("ctrl+shift+c");
    auto* changes = static_cast<orvex::TChangesForm*>(inspector->FindComponent("ChangesForm"));
    ASSERT_NE(changes, nullptr);
    ASSERT_TRUE(WaitFor([&] { return changes->Active(); }));
    EXPECT_EQ(changes->Caption(), "Changes: MainForm");
    QPushButton* revertAll = nullptr;
    for (QPushButton* found : Widget(*changes)->findChildren<QPushButton*>())
        if (found->text() == "Revert all") revertAll = found;
    ASSERT_NE(revertAll, nullptr);
    AnswerBox([&] { ClickAt(OnScreen(*revertAll, revertAll->rect().center())); }, "Return");
    EXPECT_TRUE(WaitFor([&] { return Values(mainForm) != reverted; })) << "Revert all wrote";
    ExpectEditorOverItsRow("Revert all");
    ClickAt(OnScreen(*Widget(*inspector->EditNum), QPoint(4, 4)));
    ASSERT_TRUE(WaitFor([&] { return inspector->Active() && inspector->EditNum->Focused(); }));
    Press("ctrl+z");
    EXPECT_TRUE(WaitFor([&] { return Values(mainForm) == main; })) << "Ctrl+Z took Revert all back";
    ExpectEditorOverItsRow("Ctrl+Z after Revert all");
    EXPECT_EQ(button.Width(), width);

    // The clipboard keys in an editor: Ctrl+A and Ctrl+V replace its text, Ctrl+Z takes
    // the pasting back before it is written, and a second paste is written by Enter.
    const String caption = button.Caption();
    const int captionRow = RowOf(Grid(), "Caption");
    ASSERT_GT(captionRow, 0);
    ASSERT_NO_FATAL_FAILURE(SelectCell(Grid(), 1, captionRow));
    ASSERT_TRUE(WaitFor([&] { return inspector->EditStr->Focused(); }));
    QGuiApplication::clipboard()->setText("Pasted caption");
    Press("ctrl+a ctrl+v");
    EXPECT_TRUE(WaitFor([&] { return inspector->EditStr->Text() == "Pasted caption"; }))
        << inspector->EditStr->Text();
    Press("ctrl+z");
    EXPECT_TRUE(WaitFor([&] { return inspector->EditStr->Text() == caption; }));
    EXPECT_EQ(button.Caption(), caption);
    Press("ctrl+a ctrl+v Return");
    EXPECT_TRUE(WaitFor([&] { return button.Caption() == "Pasted caption"; }));
    Press("ctrl+z");
    EXPECT_TRUE(WaitFor([&] { return Values(mainForm) == main; })) << "every value as it was";
}

}  // namespace
}  // namespace vcl::testing
