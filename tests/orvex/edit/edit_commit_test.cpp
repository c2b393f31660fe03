// What the in-place editors write back, when, and what leaving them shows.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "orvex/fixtures/editor_window.h"
#include "rows/grid_cells.h"

namespace orvex::testing {
namespace {

using namespace vcl;

// Types, picks and toggles in the open editor and checks what reaches the gadget, what the cell
// shows afterwards and which messages appear. Edit boxes keep their text until they are left and
// hold the focus while the text does not convert; combo boxes and the set list write at once.
// State carries the edited property, its row, EditChanged and the inspected object from one step
// to the next, and these decide where a write goes. The gadget's write counters tell a skipped
// write from a repeated one, and steps expected to raise an error run inside AsEvent, which turns
// it into a message.
class EditorCommit : public EditorWindow {
protected:
    // The user types `text` into the focused control.
    void Type(const String& text) { ASSERT_TRUE(input.TypeText(text)); }
    void Press(Word key) { ASSERT_TRUE(input.PressKey(key)); }
    // The user chooses the entry of a combo box's list that reads `text`.
    void Pick(TComboBox& combo, const String& text) { Choose(combo, text); }
    // The user deletes the text of the focused editor from its end.
    void Erase() {
        Press(VK_END);
        // One backspace for each character present, counted before the first is typed; "gmAngry"
        // takes seven. End comes first so that the caret stands behind the last character.
        Type(String(input.KeyTarget()->Text().size(), '\b'));
    }
};

// --- Edit boxes ------------------------------------------------------------------

TEST_F(EditorCommit, ANumberIsWrittenOnLeavingAndTheCellShowsWhatTheSetterKept) {
    ClickValue("Count");
    Type("250");
    EXPECT_EQ(gadget->CountWrites, 0) << "an edit box writes when it is left";
    ClickElsewhere();
    EXPECT_EQ(gadget->CountWrites, 1);
    // The setter limits 250 to 100, and the cell is filled by reading the property back, not from
    // the typed text.
    EXPECT_EQ(gadget->GetCount(), 100);
    EXPECT_EQ(CellText("Count"), "100");
    EXPECT_FALSE(window->EditNum->Visible());
}

TEST_F(EditorCommit, LeavingAnUnchangedEditBoxWritesNothing) {
    for (const char* name : {"Count", "Title"}) {
        SCOPED_TRACE(name);
        ClickValue(name);
        ClickElsewhere();
    }
    // Opening fills the box without setting EditChanged, and leaving with that flag clear skips
    // the setter.
    EXPECT_EQ(gadget->CountWrites, 0);
    EXPECT_EQ(gadget->TitleWrites, 0);
}

TEST_F(EditorCommit, ADigitTypedAndDeletedCountsAsAChange) {
    ClickValue("Count");
    Press(VK_END);
    // The text goes from 7 to 75 and back to 7. EditChanged records that something was typed and
    // is not a comparison with the first text, so the same value is written once more.
    Type("5\b");
    EXPECT_EQ(window->EditNum->Text(), "7");
    ClickElsewhere();
    EXPECT_EQ(gadget->CountWrites, 1);
    EXPECT_EQ(gadget->GetCount(), 7);
}

TEST_F(EditorCommit, TheNumberEditorTakesNoLettersAndNoSigns) {
    gadget->Offset = -11;
    Command("Refresh Values");
    ClickValue("Offset");
    Press(VK_END);
    // These keys are dropped before they reach the text, so EditChanged stays false. The minus
    // sign on show came from the property's value; the user cannot type one.
    Type("a-+x ");
    EXPECT_EQ(window->EditNum->Text(), "-11");
    EXPECT_FALSE(State().EditChanged());
    ClickElsewhere();
    EXPECT_EQ(gadget->Offset, -11);
    EXPECT_EQ(CellText("Offset"), "-11");
}

TEST_F(EditorCommit, NotANumberKeepsTheEditorOpenWithTheFocusAndWritesNothing) {
    const int countRow = Row("Count");
    ClickValue("Count");
    Type("\b");  // the whole text was selected on entry
    // The click would move the focus to the grid; the refused exit has to stop that before the
    // grid selects the new cell.
    ClickValue("Offset");
    EXPECT_EQ(Messages(), (std::vector<String>{"Not a number"}));
    EXPECT_EQ(gadget->CountWrites, 0);
    EXPECT_TRUE(window->EditNum->Visible());
    EXPECT_TRUE(window->EditNum->Focused());
    EXPECT_TRUE(State().EditChanged());
    EXPECT_EQ(State().EditRow(), countRow) << "the grid selected nothing";
    EXPECT_EQ(Grid().Row(), countRow);

    // The box was left empty, so this one digit is the whole text and the next attempt to leave
    // succeeds.
    Type("9");
    ClickElsewhere();
    EXPECT_EQ(gadget->GetCount(), 9);
    EXPECT_EQ(CellText("Count"), "9");
    EXPECT_EQ(Messages().size(), 1u);
}

// Whatever route the focus takes, an editor that refuses to be left keeps the focus and
// the grid its selection: no other cell is selected, so no other property becomes the
// one being edited.
TEST_F(EditorCommit, ARefusedNumberHoldsTheSelectionOnEveryRoute) {
    struct Route {
        const char* name;
        std::function<void()> go;
    };
    const Route routes[] = {
        {"a click on another value cell", [&] { ClickValue("+Font"); }},
        {"a click on a name cell", [&] { ClickName("Title"); }},
        {"Tab", [&] { Press(VK_TAB); }},
        {"a menu command", [&] { Command("Refresh Values"); }},
        {"another form and back",
         [&] {
             host->Show();
             host->SetFocus();
             // Proves that the focus really left the window, so the next click is a return to it.
             // Inside a lambda a failed ASSERT leaves only the lambda, and the checks after the
             // route still run.
             ASSERT_FALSE(window->Active());
             ClickValue("Title");
         }},
        {"another form, a menu command and back",
         [&] {
             // The route before this one has already shown the host form, so this one depends on
             // running after it.
             host->SetFocus();
             Command("Refresh Values");
             ClickValue("+Font");
             Press(VK_TAB);
         }},
    };
    const int countRow = Row("Count");
    ClickValue("Count");
    // Digits only, so the box accepts them, but the number is beyond 2147483647 and is refused on
    // leaving.
    Type("99999999999");
    // The routes share one editor and one refused text, so each starts from the state the one
    // before had to leave intact.
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        headless.Reset();
        route.go();
        EXPECT_TRUE(window->EditNum->Focused());
        EXPECT_EQ(OpenEditor(), window->EditNum);
        EXPECT_EQ(State().EditRow(), countRow);
        EXPECT_EQ(Grid().Row(), countRow);
        EXPECT_EQ(CellPropInfo(Grid(), 0, countRow), State().EditProp());
        EXPECT_EQ(gadget->CountWrites, 0);
    }
    // The refused text is still in the box and has to go before a number that fits is typed.
    Erase();
    Type("50");
    ClickValue("Title");
    EXPECT_EQ(gadget->GetCount(), 50);
    EXPECT_EQ(OpenEditor(), window->EditStr);
}

// An editor is reachable only while it is the open editor of the property being
// edited: one that missed its exit (its handler is gone here) closes unwritten when
// the grid selects another value cell.
TEST_F(EditorCommit, AnEditorStillShownWhenAnotherCellIsSelectedClosesUnwritten) {
    ClickValue("Count");
    Type("5");
    window->EditNum->OnExit = nullptr;
    ClickValue("+Font");
    EXPECT_FALSE(window->EditNum->Visible());
    Press(VK_TAB);
    EXPECT_NE(input.KeyTarget(), window->EditNum);
    EXPECT_EQ(gadget->CountWrites, 0);
}

// A write checks that the property being edited is still of the kind its editor opened
// for: a number typed for Count never reaches the font.
TEST_F(EditorCommit, AnEditorWritesNothingToAPropertyOfAnotherKind) {
    TFont* font = gadget->GetFont();
    ClickValue("Count");
    Type("5");
    // Puts the font property into State while the number box is still open with 5 in it, so the
    // editor and the edited property no longer match in kind.
    State().SelectValueCell(CellPropInfo(Grid(), 0, Row("+Font")), State().EditRow());
    AsEvent([&] { ClickElsewhere(); });
    // The mismatch is passed over in silence: the write is skipped, not tried and reported.
    EXPECT_EQ(Messages(), std::vector<String>{});
    EXPECT_EQ(gadget->GetFont(), font);
    EXPECT_EQ(gadget->CountWrites, 0);
    EXPECT_FALSE(window->EditNum->Visible());
}

// Only the opening of an edit box clears EditChanged; closing one leaves it.
TEST_F(EditorCommit, ClosingAnEditBoxLeavesEditChangedAsItWas) {
    ClickValue("Count");
    Type("5");
    ClickElsewhere();
    // The flag still says true with no editor open, so by itself it does not mean that a write is
    // pending.
    EXPECT_TRUE(State().EditChanged());
    ClickValue("Title");
    EXPECT_FALSE(State().EditChanged());
}

// Enter leaves an edit box to the grid, so that it writes exactly as leaving does;
// Escape puts the shown value back and leaves without writing.
struct KeyCase {
    const char* row;
    String typed;
    Word key;
    String cell;  // the value cell once the editor is left
};

TEST_F(EditorCommit, EnterWritesAsLeavingDoesAndEscapeLeavesUnwritten) {
    const KeyCase cases[] = {
        {"Count", "55", VK_RETURN, "55"},       {"Count", "55", VK_ESCAPE, "7"},
        {"Title", "world", VK_RETURN, "world"}, {"Title", "world", VK_ESCAPE, "hello"},
        {"Letter", "z", VK_RETURN, "z"},        {"Letter", "z", VK_ESCAPE, "a"},
        {"    Level", "9", VK_RETURN, "9"},     {"    Level", "9", VK_ESCAPE, "3"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(String(c.row) + (c.key == VK_RETURN ? " Enter" : " Escape"));
        ClickValue(c.row);
        TWinControl* editor = OpenEditor();
        ASSERT_NE(editor, nullptr);
        // Kept both to check that Escape restores it and to type it back after Enter.
        const String shown = editor->Text();
        Type(c.typed);
        Press(c.key);
        EXPECT_FALSE(editor->Visible());
        EXPECT_TRUE(Grid().Focused());
        EXPECT_EQ(CellText(c.row), c.cell);
        EXPECT_FALSE(State().SubObjEditing());
        if (c.key == VK_ESCAPE) {
            // The hidden box still holds its text, so the restoring by Escape can be read from it.
            EXPECT_EQ(editor->Text(), shown);
            continue;
        }
        // Puts the first value back so that the Escape case of the same row starts from it. Count
        // goes from 7 to 55 and back to 7, which makes the two writes checked at the end.
        ClickValue(c.row);
        Type(shown);
        Press(VK_RETURN);
        EXPECT_EQ(CellText(c.row), shown);
    }
    EXPECT_EQ(gadget->CountWrites, 2) << "Enter and the restoring Enter after it";
    EXPECT_EQ(gadget->TitleWrites, 2);
    EXPECT_EQ(Messages(), std::vector<String>{});
}

TEST_F(EditorCommit, EnterOnATextThatDoesNotConvertKeepsTheFocus) {
    ClickValue("Letter");
    Type("ab");
    Press(VK_RETURN);
    EXPECT_EQ(Messages(), (std::vector<String>{"Not a valid character"}));
    EXPECT_TRUE(window->EditCh->Focused());
    EXPECT_EQ(gadget->Letter, 'a');
    // Escape gets out even while the text is refused, because it restores the shown value and
    // there is nothing left to convert.
    Press(VK_ESCAPE);
    EXPECT_FALSE(window->EditCh->Visible());
    EXPECT_EQ(gadget->Letter, 'a');
    EXPECT_EQ(CellText("Letter"), "a");
}

// The marker -1 cannot clash with an expected number, since the number box takes no sign.
struct NumberCase {
    const char* row;
    String typed;
    int64_t written;  // -1: not written, the number does not fit
};

TEST_F(EditorCommit, NumbersAreTakenAsSigned32BitWhateverThePropertysType) {
    // The limit is that of a signed 32-bit number: 2147483647 is written and 2147483648 refused,
    // even for Big, which is unsigned and has room for it.
    const NumberCase cases[] = {
        {"Big", "2147483647", 2147483647}, {"Big", "2147483648", -1},
        {"Big", "4294967295", -1},         {"Offset", "2147483647", 2147483647},
        {"Offset", "2147483648", -1},      {"    Level", "12", 12},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(String(c.row) + " " + c.typed);
        // Drops the messages of the case before, so that the comparisons below see only this
        // one's.
        headless.Reset();
        ClickValue(c.row);
        // Read after the click, when the inspected object is the one the row belongs to, which for
        // Level is the sub-object.
        const int64_t before = GetOrdProp(State().InspectedObj(), State().EditProp());
        Type(c.typed);
        ClickElsewhere();
        if (c.written < 0) {
            EXPECT_EQ(Messages(),
                      (std::vector<String>{"Not a number from -2147483648 to 2147483647"}));
            EXPECT_EQ(GetOrdProp(State().InspectedObj(), State().EditProp()), before);
            Erase();
            // A refused number keeps the editor open, so a value that fits is typed to get out.
            // For the refused cases of Big and Offset it is the 2147483647 written by an earlier
            // case of the same row.
            Type(IntToStr(before));
            ClickElsewhere();
        } else {
            EXPECT_EQ(Messages(), std::vector<String>{});
            EXPECT_EQ(CellText(c.row), IntToStr(c.written));
        }
        EXPECT_FALSE(window->EditNum->Visible());
    }
    // The last accepted number is still there after the two refused ones and the typing back.
    EXPECT_EQ(gadget->Big, 2147483647u);
    EXPECT_EQ(gadget->GetLook()->GetLevel(), 12);
}

struct CharCase {
    String typed;
    int written;  // -1: "Not a valid character"
};

TEST_F(EditorCommit, TheCharacterEditorTakesOneCharacterOrAHashAndACode) {
    // A lone character stands for itself, so "#" is 35. After a hash comes a decimal code, of
    // which the low eight bits are kept: 300 - 256 = 44, and -1 becomes 255. Two characters
    // without a leading hash, a hash without a number and an empty text are refused.
    const CharCase cases[] = {
        {"A", 65},  {"#9", 9}, {"#", 35},  {"#300", 44}, {"#-1", 255},
        {"ab", -1}, {"", -1},  {"#x", -1}, {"A#", -1},
    };
    for (const CharCase& c : cases) {
        SCOPED_TRACE("'" + c.typed + "'");
        headless.Reset();
        // The code of q, 113, is none of the expected results, so finding it unchanged means that
        // nothing was written.
        gadget->Letter = 'q';
        ClickValue("Letter");
        // An empty text cannot be typed, so a backspace deletes the text, which is selected on
        // entry.
        Type(c.typed.empty() ? String("\b") : c.typed);
        ClickElsewhere();
        if (c.written < 0) {
            EXPECT_EQ(Messages(), (std::vector<String>{"Not a valid character"}));
            EXPECT_EQ(gadget->Letter, 'q');
            EXPECT_TRUE(window->EditCh->Focused());
            Erase();
            Type("q");
            ClickElsewhere();
        } else {
            EXPECT_EQ(Messages(), std::vector<String>{});
            // Where char is signed, the character with code 255 would compare as -1 without the
            // cast.
            EXPECT_EQ(static_cast<unsigned char>(gadget->Letter), c.written);
        }
        EXPECT_FALSE(window->EditCh->Visible());
    }
}

TEST_F(EditorCommit, AStringIsWrittenThroughItsSetterOnLeaving) {
    ClickValue("Title");
    Type("world");
    ClickElsewhere();
    EXPECT_EQ(gadget->GetTitle(), "world");
    EXPECT_EQ(gadget->TitleWrites, 1);
    EXPECT_EQ(CellText("Title"), "world");
}

TEST_F(EditorCommit, ASetterErrorClosesTheEditorAndIsReportedOnce) {
    ClickValue("Title");
    Type("bad");
    AsEvent([&] { ClickElsewhere(); });
    EXPECT_EQ(Messages(), (std::vector<String>{"a bad title."}));
    // Unlike a text that does not convert, an error raised by the setter lets the editor close;
    // otherwise the user would be held in it.
    EXPECT_FALSE(window->EditStr->Visible());
    EXPECT_EQ(CellText("Title"), "hello");
    // The next click goes through, and the closed editor writes nothing more.
    AsEvent([&] { ClickValue("Count"); });
    EXPECT_EQ(OpenEditor(), window->EditNum);
    // The setter counts the call it refused, so a second attempt by the closed editor would show
    // as 2.
    EXPECT_EQ(gadget->TitleWrites, 1);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(EditorCommit, AReadBackErrorClosesTheEditorAndIsReportedOnce) {
    ClickValue("Count");
    Type("4");
    // Set only after the editor has opened and been typed into, so the write goes through and it
    // is the reading back for the cell that fails.
    gadget->FailCount = true;
    AsEvent([&] { ClickElsewhere(); });
    EXPECT_EQ(Messages(), (std::vector<String>{"count unreadable."}));
    EXPECT_FALSE(window->EditNum->Visible());
    // The next click goes through, although the value still cannot be read.
    AsEvent([&] { ClickValue("Title"); });
    EXPECT_EQ(OpenEditor(), window->EditStr);
    EXPECT_EQ(Messages().size(), 1u);
    // Reading Count raises an error until this is cleared; the 4 then proves that the write had
    // gone through before the failure.
    gadget->FailCount = false;
    EXPECT_EQ(gadget->GetCount(), 4);
}

TEST_F(EditorCommit, AReadBackErrorEndsTheSubObjectSwitch) {
    ClickValue("    Level");
    Type("4");
    gadget->GetLook()->FailLevel = true;
    AsEvent([&] { ClickElsewhere(); });
    EXPECT_EQ(Messages(), (std::vector<String>{"level unreadable."}));
    EXPECT_FALSE(window->EditNum->Visible());
    // If the error skipped the switch back, the sub-object would stay inspected and the next edit
    // would go to it.
    EXPECT_FALSE(State().SubObjEditing());
    EXPECT_EQ(State().InspectedObj(), gadget);
}

// --- Combo boxes and the set list ------------------------------------------------

TEST_F(EditorCommit, AnEnumerationIsWrittenAtEachChoiceAndAtAWholeTypedName) {
    ClickValue("Mood");
    Pick(*window->ComboEnum, "gmAngry");
    EXPECT_EQ(gadget->Mood, gmAngry) << "written before the editor is left";
    // The box reacts to each change of its text, the deletions included, and writes only when the
    // text is a whole name of the enumeration.
    Erase();
    Type("gmBu");
    EXPECT_EQ(gadget->Mood, gmAngry) << "a name typed halfway writes nothing";
    Type("sy");
    EXPECT_EQ(gadget->Mood, gmBusy);
    ClickElsewhere();
    EXPECT_EQ(CellText("Mood"), "gmBusy");
}

TEST_F(EditorCommit, DoubleClickingTheEnumerationMovesOnAndWrapsToTheFirstValue) {
    // Starts one before the last value, so that two double clicks cover both the plain step,
    // ordinal 2 to 3, and the wrap from 3 to 0.
    gadget->Mood = gmAngry;
    Command("Refresh Values");
    ClickValue("Mood");
    ASSERT_TRUE(input.DblClick(*window->ComboEnum));
    EXPECT_EQ(gadget->Mood, gmSleepy);
    ASSERT_TRUE(input.DblClick(*window->ComboEnum));
    EXPECT_EQ(gadget->Mood, gmCalm);
    EXPECT_EQ(window->ComboEnum->ItemIndex(), 0);
}

TEST_F(EditorCommit, ACursorIsWrittenAtEachChoiceAndABadNameIsReported) {
    ClickValue("Cursor");
    Pick(*window->ComboCursor, "crHandPoint");
    EXPECT_EQ(gadget->Cursor, crHandPoint);
    // The cursor box converts its text at each change, and after this key the text names no
    // cursor, so the conversion raises an error inside the event.
    AsEvent([&] { Type("x"); });
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(gadget->Cursor, crHandPoint);
    EXPECT_TRUE(window->ComboCursor->Focused()) << "the editor stays open";
    ClickElsewhere();
    EXPECT_EQ(CellText("Cursor"), "crHandPoint");
}

TEST_F(EditorCommit, AColourTextThatNamesNoColourWritesTheRememberedColour) {
    gadget->SetColor(MakeColor(0x123456));
    Command("Refresh Values");
    // The preparing SetColor was counted too, so the counter starts again from zero.
    gadget->ColorWrites = 0;
    ClickValue("Color");
    // The text names no colour, yet a write takes place: it is the remembered colour that goes
    // through the setter.
    Type("x");
    EXPECT_EQ(gadget->ColorWrites, 1);
    EXPECT_EQ(gadget->GetColor(), MakeColor(0x123456)) << "the colour at opening";
    Pick(*window->ComboColor, "clRed");
    EXPECT_EQ(gadget->GetColor(), clRed);
    Type("x");
    // The first x, the choice of clRed and the second x make one write each.
    EXPECT_EQ(gadget->ColorWrites, 3);
    EXPECT_EQ(gadget->GetColor(), clRed) << "the colour chosen last";
    ClickElsewhere();
    EXPECT_EQ(CellText("Color"), "clRed");
}

TEST_F(EditorCommit, TheColourDialogStartsFromTheShownColourAndWritesTheChosenOne) {
    gadget->SetColor(clGreen);
    Command("Refresh Values");
    gadget->ColorWrites = 0;
    ClickValue("Color");
    // The answer is set before the double click, because the dialog opens and closes within that
    // call.
    headless.AnswerColorDialog(MakeColor(0xABCDEF));
    ASSERT_TRUE(input.DblClick(*window->ComboColor));
    ASSERT_EQ(headless.ColorDialogs().size(), 1u);
    EXPECT_EQ(headless.ColorDialogs()[0].Initial, clGreen);
    // The chosen colour has no name, so the text is its number in eight hexadecimal digits.
    EXPECT_EQ(window->ComboColor->Text(), "$00ABCDEF");
    EXPECT_EQ(gadget->GetColor(), MakeColor(0xABCDEF));

    headless.AnswerColorDialog(clLime);
    ASSERT_TRUE(input.DblClick(*window->ComboColor));
    EXPECT_EQ(headless.ColorDialogs()[1].Initial, MakeColor(0xABCDEF)) << "from the tag";
    // This colour has a name, so its entry in the list is chosen as well.
    EXPECT_EQ(window->ComboColor->ItemIndex(), window->ComboColor->Items()->IndexOf("clLime"));
    EXPECT_EQ(gadget->GetColor(), clLime);

    headless.AnswerColorDialog(std::nullopt);
    ASSERT_TRUE(input.DblClick(*window->ComboColor));
    // The two writes are those of the two answered dialogs.
    EXPECT_EQ(gadget->ColorWrites, 2) << "a cancelled dialog writes nothing";
    EXPECT_EQ(gadget->GetColor(), clLime);
}

TEST_F(EditorCommit, EachClickOnTheSetListWritesTheMarkedElements) {
    ClickValue("Moods");
    TListBox& list = *window->ListSet;
    list.InputToggle(0);
    EXPECT_EQ(gadget->Moods.Mask(), 1);
    list.InputToggle(2);
    // Item n stands for bit n here, so items 0 and 2 give 1 + 4 = 5.
    EXPECT_EQ(gadget->Moods.Mask(), 5);
    list.InputToggle(0);
    // Unmarking writes as well: the mask falls from 5 to 4 and then to 0, the empty set.
    list.InputToggle(2);
    EXPECT_EQ(gadget->Moods.Mask(), 0);
    list.InputToggle(3);
    ClickElsewhere();
    EXPECT_EQ(CellText("Moods"), "[gmSleepy]");
}

TEST_F(EditorCommit, TheSetListWritesTheBitsOfElementsAboveOrdinalZero) {
    ClickValue("Steps");
    window->ListSet->InputToggle(0);
    window->ListSet->InputToggle(2);
    // Items 0 and 2 of the list must become the bits of gsTwo and gsFour, not bits 0 and 2; the
    // list starts at an ordinal above zero.
    EXPECT_EQ(gadget->Steps, (TGadgetLateSteps{TGadgetLateStep(gsTwo), TGadgetLateStep(gsFour)}));
    ClickElsewhere();
    EXPECT_EQ(CellText("Steps"), "[gsTwo, gsFour]");
}

TEST_F(EditorCommit, AnElementBeyondSixteenBitsIsARangeErrorAndWritesNothing) {
    gadget->Flags = {gf01};
    Command("Refresh Values");
    ClickValue("Flags");
    // The elements are written as sixteen bits, 0 to 15, so item 16 has no place and the whole
    // write is refused.
    AsEvent([&] { window->ListSet->InputToggle(16); });
    EXPECT_EQ(Messages(), (std::vector<String>{"Range check error."}));
    EXPECT_EQ(gadget->Flags, TGadgetFlags{gf01});
    // The refused toggle left its mark in the list. It has to be taken off first, because each
    // click writes all marked elements and the next one would fail on it again.
    window->ListSet->InputToggle(16);
    window->ListSet->InputToggle(15);
    EXPECT_EQ(gadget->Flags, (TGadgetFlags{gf01, gf15}));
}

// --- The object written to -------------------------------------------------------

TEST_F(EditorCommit, AfterASubObjectEditTheComponentIsWrittenAgain) {
    ClickValue("    Level");
    Type("8");
    // This click first leaves the Level editor, which writes 8 to the sub-object and makes the
    // gadget inspected again, and only then selects Count. In the other order the 9 typed next
    // would be aimed at the sub-object.
    ClickValue("Count");
    EXPECT_EQ(gadget->GetLook()->GetLevel(), 8);
    EXPECT_EQ(CellText("    Level"), "8");
    EXPECT_EQ(State().InspectedObj(), gadget);
    Type("9");
    ClickElsewhere();
    EXPECT_EQ(gadget->GetCount(), 9);

    // Choosing another component and coming back lists the gadget afresh, so the second round does
    // not rest on what the first one left in State.
    Choose(*window->cbComps, "Host: TForm");
    Choose(*window->cbComps, "Gadget: TKindsGadget");
    ClickValue("    Level");
    // Nothing was typed this time, so the switch back has to happen without a write as well; Level
    // is still 8 at the end.
    ClickElsewhere();
    ClickValue("Count");
    Type("11");
    ClickElsewhere();
    EXPECT_EQ(gadget->GetCount(), 11);
    EXPECT_EQ(gadget->GetLook()->GetLevel(), 8);
}

TEST_F(EditorCommit, AnEditorOpenWhenItsComponentIsFreedWritesNothing) {
    ClickValue("Color");
    // Freed with the editor still open. The choice and the typed x would each write a colour at
    // once, and leaving would read the cell back, so each of these steps has to notice that the
    // object is gone.
    delete gadget;
    Pick(*window->ComboColor, "clRed");
    Type("x");
    ClickElsewhere();
    EXPECT_FALSE(window->ComboColor->Visible());

    ClickValue("Count");
    EXPECT_EQ(OpenEditor(), nullptr) << "the grid still lists the freed component";
}

TEST_F(EditorCommit, AnEditBoxOpenWhenItsSubObjectsOwnerIsFreedWritesNothing) {
    ClickValue("    Level");
    Type("5");
    // The sub-object goes with its owner, so both the inspected object and the one to return to
    // are gone when the box with its unwritten 5 is left.
    delete gadget;
    ClickElsewhere();
    EXPECT_FALSE(window->EditNum->Visible());
    EXPECT_FALSE(State().SubObjEditing());
}

}  // namespace
}  // namespace orvex::testing
