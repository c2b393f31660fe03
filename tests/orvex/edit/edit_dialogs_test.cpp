// The double-click editors of the property grid: the font dialog and the string list
// editor, answered as a user answers them.
#include <gtest/gtest.h>

#include "orvex/fixtures/editor_window.h"
#include "vcl/buttons.h"
#include "vcl/stdctrls.h"

namespace orvex::testing {
namespace {

using namespace vcl;

// The first control of the form that is a T.
template <class T>
T* FindControl(TCustomForm& form) {
    for (int i = 0; i < form.ControlCount(); ++i)
        if (auto* control = dynamic_cast<T*>(form.Controls(i))) return control;
    return nullptr;
}

// Looks only at the form's direct controls and returns null when none has that kind, so callers
// assert the result before using it.
TBitBtn* FindButton(TCustomForm& form, TBitBtnKind kind) {
    for (int i = 0; i < form.ControlCount(); ++i)
        if (auto* button = dynamic_cast<TBitBtn*>(form.Controls(i));
            button && button->Kind() == kind)
            return button;
    return nullptr;
}

// The dialogs run inside the double-click itself. A test therefore queues its answer on headless
// first and double-clicks afterwards; once the double-click returns, the dialog is over and
// headless tells what was shown.
class DialogEditors : public EditorWindow {
protected:
    // A double-click on a cell that is in view: the value cell of the row named `name`,
    // or the name cell of the top row shown.
    void DblClickValue(const String& name) { DblClickCell(1, Row(name)); }
    // Clicking a name cell selects no value cell, so what opens, if anything, depends on the value
    // cell selected earlier.
    void DblClickTopName() { DblClickCell(0, Grid().TopRow()); }
    void DblClickCell(int col, int row) {
        // A failed ASSERT here leaves only this helper; the calling test runs on with the failure
        // recorded.
        const TRect cell = Grid().CellRect(col, row);
        ASSERT_GT(cell.Width(), 0) << "cell (" << col << ", " << row << ") is not in view";
        ASSERT_TRUE(
            input.DblClick(Grid(), {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2}));
    }

    // The string list editor, when it shows, runs `edit` on its memo and then clicks the
    // button of `kind` (or none, for bkCustom).
    void AnswerStringListEditor(std::function<void(TMemo&)> edit, TBitBtnKind kind) {
        // The callback runs after this helper has returned, so it holds copies of `edit` and
        // `kind`; references would dangle by then.
        headless.OnNextModal([this, edit, kind](TCustomForm& dialog) {
            TMemo* memo = FindControl<TMemo>(dialog);
            ASSERT_NE(memo, nullptr);
            edit(*memo);
            // With bkCustom the callback returns without clicking a button, which is how a test
            // closes the editor without OK or Cancel.
            if (kind != bkCustom) {
                TBitBtn* button = FindButton(dialog, kind);
                ASSERT_NE(button, nullptr);
                ASSERT_TRUE(input.Click(*button));
            }
        });
    }

    // Font dialogs and modal forms are recorded in separate lists, so both have to be empty.
    bool NothingShown() const {
        return headless.FontDialogs().empty() && headless.ModalCaptions().empty();
    }
};

// --- Which property, if any --------------------------------------------------------

TEST_F(DialogEditors, ADoubleClickBeforeAnyValueCellWasSelectedDoesNothing) {
    DblClickTopName();
    EXPECT_TRUE(NothingShown());
}

TEST_F(DialogEditors, ADoubleClickActsOnTheValueCellSelectedLast) {
    ClickValue("+Font");
    // Returning false cancels the dialog; this test only counts that it was shown.
    headless.AnswerFontDialog([](TFont&) { return false; });
    DblClickTopName();
    EXPECT_EQ(headless.FontDialogs().size(), 1u);
}

TEST_F(DialogEditors, ADoubleClickAfterAnEventValueCellDoesNothing) {
    ClickValue("+Font");
    // The event grid is clicked on its own page, and the first page comes back before the
    // double-click. Returning to it must not bring back the earlier choice of +Font.
    window->PageControl1->SetActivePage(window->TabSheet2);
    window->sgEvt->InputClickCell(1, FindRow(*window->sgEvt, "OnChange"));
    window->PageControl1->SetActivePage(window->TabSheet1);
    DblClickTopName();
    EXPECT_TRUE(NothingShown());
}

TEST_F(DialogEditors, OtherClassesHaveNoDoubleClickEditor) {
    for (const char* name : {"SortedLines", "+Look", "Buddy", "Count"}) {
        SCOPED_TRACE(name);
        ClickValue(name);
        ClickElsewhere();
        DblClickTopName();
    }
    EXPECT_TRUE(NothingShown());
}

TEST_F(DialogEditors, AfterAnotherComponentOnlyTheSamePropertyRecordInTheSameRowIsEdited) {
    auto* twin = new TKindsGadget(host);
    // The twin has the gadget's class, so its font is the same property record in the same row.
    // The refresh is needed before the twin can be chosen from the components list.
    twin->SetName("Twin");
    Command("Refresh Components");
    ClickValue("+Font");
    Choose(*window->cbComps, "Host: TForm");
    DblClickTopName();
    EXPECT_TRUE(NothingShown()) << "the form's font is another property record";

    Choose(*window->cbComps, "Twin: TKindsGadget");
    headless.AnswerFontDialog([](TFont& font) {
        font.SetName("Courier");
        return true;
    });
    // No value cell was clicked since the gadget's +Font, yet the write goes to the twin, the
    // component inspected now.
    DblClickTopName();
    EXPECT_EQ(twin->GetFont()->Name(), "Courier");
    EXPECT_EQ(gadget->GetFont()->Name(), "MS Sans Serif");
}

// --- The font dialog -------------------------------------------------------------

TEST_F(DialogEditors, TheFontDialogStartsFromTheFontAndConfirmingChangesItInPlace) {
    TFont* font = gadget->GetFont();
    // A colour set by the test shows that the dialog starts from this font and not from a default
    // one.
    font->SetColor(clMaroon);
    ClickValue("+Font");
    // The marker is written into the cell only, not into the property. A new listing overwrites it
    // with the real value, 7, so the cell tells whether the grid was listed again.
    Grid().SetCells(1, Row("Count"), "marker");
    headless.AnswerFontDialog([](TFont& chosen) {
        chosen.SetName("Arial");
        chosen.SetSize(12);
        return true;
    });
    DblClickValue("+Font");
    ASSERT_EQ(headless.FontDialogs().size(), 1u);
    // The record holds the font as the dialog opened, before the answer changed the name to Arial.
    EXPECT_EQ(headless.FontDialogs()[0].Name, "MS Sans Serif");
    EXPECT_EQ(headless.FontDialogs()[0].Color, clMaroon);
    EXPECT_EQ(gadget->GetFont(), font) << "the property keeps its own font object";
    EXPECT_EQ(font->Name(), "Arial");
    EXPECT_EQ(font->Size(), 12);
    EXPECT_EQ(CellText("    Name"), "Arial");
    EXPECT_EQ(CellText("    Size"), "12");
    EXPECT_EQ(CellText("Count"), "7") << "the grid was listed again";
}

TEST_F(DialogEditors, CancellingTheFontDialogChangesNothing) {
    ClickValue("+Font");
    Grid().SetCells(1, Row("Count"), "marker");
    headless.AnswerFontDialog([](TFont& chosen) {
        // The name is changed before cancelling, so the test shows that the chosen font is dropped
        // and not merely left unedited.
        chosen.SetName("Arial");
        return false;
    });
    DblClickValue("+Font");
    EXPECT_EQ(gadget->GetFont()->Name(), "MS Sans Serif");
    EXPECT_EQ(CellText("Count"), "marker") << "the grid is not listed again";
}

TEST_F(DialogEditors, TheFontOfASubObjectIsTheSubObjectsOwn) {
    // The leading spaces matter: this row is the font inside Look, while "+Font" is the gadget's
    // own.
    ClickValue("    Font");
    headless.AnswerFontDialog([](TFont& chosen) {
        chosen.SetName("Symbol");
        return true;
    });
    DblClickValue("    Font");
    EXPECT_EQ(gadget->GetLook()->GetFont()->Name(), "Symbol");
    EXPECT_EQ(gadget->GetFont()->Name(), "MS Sans Serif");
}

TEST_F(DialogEditors, AFontWhoseComponentIsFreedDuringTheDialogIsLeftAlone) {
    ClickValue("+Font");
    headless.AnswerFontDialog([this](TFont& chosen) {
        // The gadget goes while the dialog is open, and the answer still confirms, so the editor
        // returns with a choice but no component to give it to.
        delete gadget;
        chosen.SetName("Arial");
        return true;
    });
    DblClickValue("+Font");
    EXPECT_EQ(headless.FontDialogs().size(), 1u);
}

// --- The string list editor ------------------------------------------------------

TEST_F(DialogEditors, TheStringListEditorIsLaidOutAsADialogCentredOnTheScreen) {
    headless.SetScreenSize(1001, 701);
    gadget->GetLines()->Add("one");
    ClickValue("Lines");
    const int formsBefore = Screen->FormCount();
    headless.OnNextModal([&](TCustomForm& dialog) {
        EXPECT_EQ(dialog.Caption(), "StringList Editor for Lines");
        EXPECT_EQ(dialog.BorderStyle(), bsDialog);
        // The halves are whole numbers: 1001 / 2 - 125 is 375 and 701 / 2 - 150 is 200.
        EXPECT_EQ(dialog.BoundsRect(), Bounds(1001 / 2 - 125, 701 / 2 - 150, 250, 300));
        EXPECT_EQ(dialog.Owner(), Application);
        // The controls are measured against the client area, which is what the border and caption
        // leave of the 250 by 300 form.
        const int width = dialog.ClientWidth();
        const int height = dialog.ClientHeight();
        TMemo* memo = FindControl<TMemo>(dialog);
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(memo->BoundsRect(), Bounds(0, 0, width, height - 30));
        EXPECT_EQ(LinesOf(*memo->Lines()), std::vector<String>{"one"});
        // Without wrapping, a long string stays one memo line, so lines and strings match one to
        // one.
        EXPECT_FALSE(memo->WordWrap());
        EXPECT_EQ(memo->ScrollBars(), ssBoth);
        TBitBtn* ok = FindButton(dialog, bkOK);
        TBitBtn* cancel = FindButton(dialog, bkCancel);
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(ok->BoundsRect(), Bounds(0, height - 30, width / 2, 30));
        EXPECT_EQ(cancel->BoundsRect(), Bounds(width / 2, height - 30, width / 2, 30));
        for (TControl* control : {static_cast<TControl*>(memo), static_cast<TControl*>(ok),
                                  static_cast<TControl*>(cancel)}) {
            // Being owned by the dialog, the controls are freed together with it.
            EXPECT_EQ(control->Owner(), &dialog);
            EXPECT_EQ(control->Parent(), &dialog);
            EXPECT_TRUE(control->Name().empty());
        }
    });
    DblClickValue("Lines");
    EXPECT_EQ(headless.ModalCaptions(), std::vector<String>{"StringList Editor for Lines"});
    EXPECT_EQ(Screen->FormCount(), formsBefore) << "the editor is freed after its display";
}

// One pass through the editor: the list holds `before`, `edit` changes the memo, `button` ends the
// dialog (bkCustom clicks none), and the list must then equal `after`.
struct ListCase {
    const char* what;
    std::vector<String> before;
    std::function<void(TMemo&)> edit;
    TBitBtnKind button;
    std::vector<String> after;
};

TEST_F(DialogEditors, ConfirmingReplacesTheListWithTheMemosLinesAndCancellingKeepsIt) {
    // Used with "b", "a", "b", which shows that confirming neither sorts the lines nor drops
    // duplicates.
    const auto keep = [](TMemo&) {};
    const ListCase cases[] = {
        {"edited, OK",
         {"one", "two"},
         [](TMemo& m) { m.Lines()->Add("three"); },
         bkOK,
         {"one", "two", "three"}},
        {"emptied, OK", {"one", "two"}, [](TMemo& m) { m.Lines()->Clear(); }, bkOK, {}},
        {"unchanged, OK", {"b", "a", "b"}, keep, bkOK, {"b", "a", "b"}},
        {"edited, Cancel", {"one"}, [](TMemo& m) { m.Lines()->Clear(); }, bkCancel, {"one"}},
        {"edited, closed", {"one"}, [](TMemo& m) { m.Lines()->Clear(); }, bkCustom, {"one"}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        TStrings& lines = *gadget->GetLines();
        // All cases share the gadget's one list, so the result of the previous case is cleared
        // first.
        lines.Clear();
        for (const String& line : c.before) lines.Add(line);
        ClickValue("Lines");
        AnswerStringListEditor(c.edit, c.button);
        DblClickValue("Lines");
        EXPECT_EQ(LinesOf(lines), c.after);
    }
}

TEST_F(DialogEditors, ConfirmingUnchangedLinesKeepsTheObjectsOfTheStrings) {
    // A memo carries only text, so writing its lines back would lose this object. It survives only
    // if unchanged lines leave the list untouched; host serves merely as a pointer to recognise.
    gadget->GetLines()->AddObject("one", host);
    ClickValue("Lines");
    AnswerStringListEditor([](TMemo&) {}, bkOK);
    DblClickValue("Lines");
    EXPECT_EQ(gadget->GetLines()->Objects(0), host);
}

TEST_F(DialogEditors, AListWhoseComponentIsFreedDuringTheEditorIsLeftAlone) {
    gadget->GetLines()->Add("one");
    ClickValue("Lines");
    AnswerStringListEditor(
        [this](TMemo& memo) {
            delete gadget;
            // The memo belongs to the dialog and outlives the gadget. Adding a line makes OK
            // confirm a real change, unlike the unchanged case above.
            memo.Lines()->Add("two");
        },
        bkOK);
    DblClickValue("Lines");
    EXPECT_EQ(headless.ModalCaptions().size(), 1u);
}

TEST_F(DialogEditors, EditStringListEditsAnyListItIsGiven) {
    TStringList list;
    list.Add("alpha");
    // The caption takes its property name from the value cell selected last, even though the list
    // passed in below belongs to no property.
    ClickValue("Lines");
    ClickElsewhere();
    AnswerStringListEditor([](TMemo& memo) { memo.Lines()->Add("beta"); }, bkOK);
    // The call returns only after the dialog is answered, so the list can be checked straight
    // away.
    window->EditStringList(&list);
    EXPECT_EQ(LinesOf(list), (std::vector<String>{"alpha", "beta"}));
    EXPECT_EQ(headless.ModalCaptions(), std::vector<String>{"StringList Editor for Lines"});
}

}  // namespace
}  // namespace orvex::testing
