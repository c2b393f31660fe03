// StdCtrls: the standard controls: labels, edit boxes, memos, buttons, check boxes,
// radio buttons, group boxes, combo boxes and list boxes.
//
// Each control keeps its whole state in the model (text, caret, items, selection) and
// tells its peer what changed. User input arrives through the Input* operations, which
// fire the change and click events; setting the same state from code fires none, with
// two exceptions the platform has always made: an edit box's OnChange follows every
// change of its text, and a check box or radio button runs OnClick when it is checked
// from code.
#pragma once

#include "vcl/controls.h"

namespace vcl {

namespace detail {
enum class TFieldCommand : uint8_t;
}

VCL_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)
// The alignments of a check box's caption: the first two alignments.
VCL_ENUM_SUBRANGE(TLeftRight, TAlignment, taLeftJustify, taRightJustify)
VCL_ENUM(TTextLayout, tlTop, tlCenter, tlBottom)
VCL_ENUM(TEditCharCase, ecNormal, ecUpperCase, ecLowerCase)
VCL_ENUM(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed)
VCL_ENUM(TComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed,
         csOwnerDrawVariable)
VCL_ENUM(TListBoxStyle, lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable)

// --- List strings ------------------------------------------------------------------

// How the strings of a list control changed; `index` names the string concerned.
enum class TStringsChange : uint8_t {
    Inserted,     // a string now at `index`
    Deleted,      // the string that was at `index`
    Exchanged,    // the strings at `index` and `other` swapped places
    Put,          // the text or object at `index` was replaced
    Cleared,      // every string is gone
    Sorted,       // the strings were put in order
    UpdateEnded,  // the last EndUpdate of a bracket that changed something
};

// The control that owns a TControlStrings, told of each change as it happens, inside an
// update bracket too, so that its selection always matches its strings.
class TStringsObserver {
public:
    virtual void StringsChanged(TStringsChange change, int index, int other) = 0;

protected:
    ~TStringsObserver() = default;
};

// The strings of a combo box, a list box or a memo: a string list (case-insensitive,
// duplicates kept, optionally sorted in the platform's order) whose every change its
// control hears of.
class TControlStrings final : public TStrings {
    VCL_CLASS(TControlStrings, TStrings)
public:
    explicit TControlStrings(TStringsObserver& observer);

    int Count() const override { return list_.Count(); }
    String Get(int index) const override { return list_.Get(index); }
    void Put(int index, const String& text) override;
    TObject* GetObject(int index) const override { return list_.GetObject(index); }
    void PutObject(int index, TObject* object) override;
    void Insert(int index, const String& text) override;
    void InsertObject(int index, const String& text, TObject* object) override;
    void Delete(int index) override;
    void Clear() override;
    int Add(const String& text) override;
    int AddObject(String text, TObject* object) override;
    int IndexOf(const String& text) const override { return list_.IndexOf(text); }
    void Exchange(int a, int b) override;

    bool Sorted() const { return list_.Sorted(); }
    void SetSorted(bool sorted);

protected:
    void SetUpdateState(bool updating) override;

private:
    void Tell(TStringsChange change, int index = -1, int other = -1);

    TStringList list_;
    TStringsObserver& observer_;
    bool changedInUpdate_ = false;
};

// The caret and the selection in the text of an edit field, in characters from 0.
struct TTextSelection {
    int Start = 0;
    int Length = 0;
    friend bool operator==(const TTextSelection&, const TTextSelection&) = default;
};

// --- Labels ------------------------------------------------------------------------

// Text drawn on its parent. With AutoSize the label takes the size of its caption.
class TCustomLabel : public TGraphicControl {
    VCL_CLASS(TCustomLabel, TGraphicControl)
public:
    explicit TCustomLabel(TComponent* owner);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout value);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool value);
    // The control that the caption's accelerator key focuses; cleared when it goes.
    // The control that the accelerator of the caption gives the focus to.
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);
    bool DialogChar(Char key) override;

    // The caption as drawn: without its "&" markers when ShowAccelChar is set.
    String DisplayText() const;

protected:
    void TextChanged() override;
    void FontChanged() override;
    // Clears FocusControl when it goes, which it links.
    void Notification(TComponent* component, TOperation operation) override;
    using NotifiedOfLinksOnly = TCustomLabel;
    void Loaded() override;

private:
    // With AutoSize: the size of the caption in the font, wrapped to the width with
    // WordWrap.
    void AdjustBounds();

    TWinControl* focusControl_ = nullptr;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool autoSize_ = true;
    bool transparent_ = false;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
};

class TLabel : public TCustomLabel {
    VCL_CLASS(TLabel, TCustomLabel)
public:
    using TCustomLabel::TCustomLabel;
};

// --- Edit boxes --------------------------------------------------------------------

// A one-line text field. Typing inserts at the caret, over the selection; Backspace
// (#8) deletes backwards; Delete, Home, End and the arrow keys work on the caret;
// Ctrl+A selects the whole text, Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste through
// the platform's Clipboard. OnChange follows every change of the text, typed or set
// from code.
class TCustomEdit : public TWinControl {
    VCL_CLASS(TCustomEdit, TWinControl)
public:
    explicit TCustomEdit(TComponent* owner);

    // The most characters the user can type, 0 for no limit; text set from code is
    // not cut.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    // Shown in place of each character; #0 shows the text itself.
    Char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(Char value);
    // Upper or lower case converts the text, typed or set, as it arrives.
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase value);
    // Selects the whole text when the control takes the focus (a click then puts the
    // caret where it lands).
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool value) { autoSelect_ = value; }
    // Sets the height to the font's line height plus the frame whenever the font changes.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    // Shows the selection only while the control has the focus; off, it stays in view
    // without it. What is shown alone changes, not SelStart and SelLength, so peers
    // hear of it as a change of the selection.
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool value);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value);
    // Set when the user changes the text; setting the text from code clears it.
    bool Modified() const { return modified_; }
    void SetModified(bool value) { modified_ = value; }

    int SelStart() const { return selection_.Start; }
    void SetSelStart(int value);
    int SelLength() const { return selection_.Length; }
    void SetSelLength(int value);
    String SelText() const;
    // Replaces the selection with `text` and puts the caret after it.
    void SetSelText(const String& text);
    void SelectAll();
    void ClearSelection() { SetSelText({}); }
    void Clear() { SetText({}); }
    // What Ctrl+C, Ctrl+X and Ctrl+V do: the selection to the Clipboard, or the
    // Clipboard's text over the selection, as the user's edit (Modified, OnChange). A
    // field with a PasswordChar gives nothing away, a read-only one takes nothing, and
    // one line takes the first line of what is pasted, as much as MaxLength leaves
    // room for.
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();

    TNotifyEvent OnChange;

protected:
    virtual void Change();
    void TextChanged() override;
    void FontChanged() override;
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(Char& key) override;
    // A left press puts the caret at the character boundary nearest to it.
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void DoEnter() override;
    // Types `text` over the selection as the user does: not into a read-only field,
    // nor past MaxLength.
    void TypeText(const String& text);
    // Takes pasted text of several lines whole (a memo); a one-line field, the first line.
    virtual bool MultiLine() const { return false; }

private:
    // The text and the selection after an edit of the user's: only the caret moved,
    // or the text changed too.
    void UserEdited(const String& text, TTextSelection selection);
    void RunCommand(detail::TFieldCommand command);
    // The text and then the selection; an edit by the user sets Modified.
    void ReplaceText(const String& text, TTextSelection selection, bool byUser);
    void AdjustHeight();

    TTextSelection selection_;
    int maxLength_ = 0;
    TEditCharCase charCase_ = ecNormal;
    TBorderStyle borderStyle_ = TBorderStyle(bsSingle);
    Char passwordChar_ = '\0';
    bool readOnly_ = false;
    bool autoSelect_ = true;
    bool autoSize_ = true;
    bool hideSelection_ = true;
    bool modified_ = false;
    bool replacing_ = false;
};

class TEdit : public TCustomEdit {
    VCL_CLASS(TEdit, TCustomEdit)
public:
    using TCustomEdit::TCustomEdit;
};

// --- Memos -------------------------------------------------------------------------

// A text field of several lines. Lines and the text are one content: the text is the
// lines joined by CR LF, and changing either changes the other (inside an update bracket
// of Lines, the text follows at its end). The typed characters Return (#13) and Tab (#9)
// insert a line break or a tab when WantReturns and WantTabs allow; with WantTabs the
// Tab key keeps the focus in the memo. Pasted text keeps its lines. The caret is not
// selected on entry.
class TCustomMemo : public TCustomEdit, private TStringsObserver {
    VCL_CLASS(TCustomMemo, TCustomEdit)
public:
    explicit TCustomMemo(TComponent* owner);
    ~TCustomMemo() override;

    TStrings* Lines() const { return lines_.get(); }
    void SetLines(TStrings* lines) { lines_->Assign(lines); }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    bool WantReturns() const { return wantReturns_; }
    void SetWantReturns(bool value) { wantReturns_ = value; }
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool value) { wantTabs_ = value; }

protected:
    bool MultiLine() const override { return true; }
    void TextChanged() override;
    // Tab stays in a memo that wants tabs, instead of moving the focus.
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(Char& key) override;

private:
    void StringsChanged(TStringsChange change, int index, int other) override;
    void LinesToText();

    std::unique_ptr<TControlStrings> lines_;
    TAlignment alignment_ = taLeftJustify;
    TScrollStyle scrollBars_ = ssNone;
    bool wordWrap_ = true;
    bool wantReturns_ = true;
    bool wantTabs_ = false;
    bool splitting_ = false;      // the lines are being set from the text
    bool textFromLines_ = false;  // the text is being set from the lines
};

class TMemo : public TCustomMemo {
    VCL_CLASS(TMemo, TCustomMemo)
public:
    using TCustomMemo::TCustomMemo;
};

// --- Buttons, check boxes, radio buttons, group boxes ------------------------------

// The base of the push, check and radio buttons: a focusable control whose click, by
// mouse or by the space bar, does what the button does.
class TButtonControl : public TWinControl {
    VCL_CLASS(TButtonControl, TWinControl)
public:
    explicit TButtonControl(TComponent* owner);

    // The accelerator of the caption works as a click: the focus moves here and, once
    // it has arrived, the button does what a click does.
    bool DialogChar(Char key) override;

protected:
    // A click of the user: the mouse released over the button, or the space bar.
    virtual void UserClick() { Click(); }
    void KeyPress(Char& key) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    bool pressed_ = false;
};

// A push button. A click sets the ModalResult of the form it sits on (so a button with
// a result ends a modal form) and then runs OnClick.
class TButton : public TButtonControl {
    VCL_CLASS(TButton, TButtonControl)
public:
    explicit TButton(TComponent* owner);

    // The button that Return presses on its form, and the one that Escape presses.
    bool Default() const { return default_; }
    void SetDefault(bool value);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult value) { modalResult_ = value; }

    void Click() override;
    // Return presses the default button, Escape the cancel button.
    bool DialogKey(Word key) override;

private:
    TModalResult modalResult_ = mrNone;
    bool default_ = false;
    bool cancel_ = false;
};

// A box with a check mark: unchecked, checked or, with AllowGrayed, grayed. A change of
// State, by the user or from code, runs OnClick.
class TCustomCheckBox : public TButtonControl {
    VCL_CLASS(TCustomCheckBox, TButtonControl)
public:
    explicit TCustomCheckBox(TComponent* owner);

    TLeftRight Alignment() const { return alignment_; }
    void SetAlignment(TLeftRight value);
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool value);
    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState value);
    bool Checked() const { return state_ == cbChecked; }
    void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
    // The next state of a click: unchecked, grayed (when allowed), checked.
    void Toggle();

protected:
    void UserClick() override { Toggle(); }

private:
    TCheckBoxState state_ = cbUnchecked;
    TLeftRight alignment_ = TLeftRight(taRightJustify);
    bool allowGrayed_ = false;
};

class TCheckBox : public TCustomCheckBox {
    VCL_CLASS(TCheckBox, TCustomCheckBox)
public:
    using TCustomCheckBox::TCustomCheckBox;
};

// One of a group of choices: checking it, by the user or from code, unchecks the radio
// buttons of the same parent and runs OnClick. Only the checked one is a tab stop.
class TRadioButton : public TButtonControl {
    VCL_CLASS(TRadioButton, TButtonControl)
public:
    explicit TRadioButton(TComponent* owner);

    TLeftRight Alignment() const { return alignment_; }
    void SetAlignment(TLeftRight value);
    bool Checked() const { return checked_; }
    void SetChecked(bool value);

protected:
    void UserClick() override { SetChecked(true); }

private:
    TLeftRight alignment_ = TLeftRight(taRightJustify);
    bool checked_ = false;
};

// A frame with a caption around other controls, which it lays out inside the frame.
class TCustomGroupBox : public TCustomControl {
    VCL_CLASS(TCustomGroupBox, TCustomControl)
public:
    explicit TCustomGroupBox(TComponent* owner);

    // The accelerator of the caption moves the focus to the first control inside.
    bool DialogChar(Char key) override;

protected:
    TRect AlignRect() const override;
    void FontChanged() override;
};

class TGroupBox : public TCustomGroupBox {
    VCL_CLASS(TGroupBox, TCustomGroupBox)
public:
    using TCustomGroupBox::TCustomGroupBox;
};

// --- Combo boxes -------------------------------------------------------------------

// A list of strings to choose from, with an edit field (csDropDown, csSimple) or
// without (csDropDownList and the owner-drawn styles). The text is the edit field's,
// or the chosen item's. ItemIndex is the chosen item; a change of an edit field's text
// chooses the item that reads exactly so (-1 when none does), and a text given to a
// list without edit field chooses the item of that text ignoring letter case (or none,
// emptying the text).
//
// From code, ItemIndex selects an item and shows its text (-1 selects none and empties
// the text), Text sets the text, and Items.Clear empties both; none of these fires an
// event. Inside an update bracket of Items the peer hears nothing until the last
// EndUpdate, which tells it once of the items (and of the text, if that changed). The
// user chooses an item (InputSelect, the arrow keys), which fires OnClick and then
// OnChange; types into the edit field, which fires OnChange per changed key; or types
// into a list without edit field, which chooses the next item starting with the key.
// An edit field selects its whole text when the control gets the focus, so that
// typing replaces what it showed; it takes the clipboard keys of an edit box.
class TCustomComboBox : public TWinControl, private TStringsObserver {
    VCL_CLASS(TCustomComboBox, TWinControl)
public:
    explicit TCustomComboBox(TComponent* owner);
    ~TCustomComboBox() override;

    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle value);
    bool HasEditField() const { return style_ == csDropDown || style_ == csSimple; }
    TStrings* Items() const { return items_.get(); }
    void SetItems(TStrings* items) { items_->Assign(items); }
    // Raises EListError ("List index out of bounds (%d)") for an index below -1 or
    // past the last item.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    bool Sorted() const { return items_->Sorted(); }
    void SetSorted(bool value);
    // The items the open list shows at once, held to 0..MaxCoordinate.
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int value);
    // The most characters the user can type into the edit field, 0 for no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int value);
    int ItemHeight() const { return itemHeight_; }
    // Ignores a height below 1; holds one above MaxCoordinate to it.
    void SetItemHeight(int value);
    // Opens or closes the list; from code without OnDropDown.
    bool DroppedDown() const { return droppedDown_; }
    void SetDroppedDown(bool value);

    int SelStart() const { return selection_.Start; }
    void SetSelStart(int value);
    int SelLength() const { return selection_.Length; }
    void SetSelLength(int value);
    String SelText() const;
    void SelectAll();
    // Removes every item and the text.
    void Clear() { items_->Clear(); }

    // The user opens the list: the control takes the focus and, once it has it, opens
    // the list and fires OnDropDown (nothing when the list is open already).
    void InputDropDown();
    // The user chooses item `index` from the list: the control takes the focus, and
    // once it has it selects the item, closes the list and fires OnClick, then
    // OnChange, even when the item was already chosen. Raises EListError for an index
    // outside the items.
    void InputSelect(int index);

    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;

protected:
    virtual void Change();
    virtual void DropDown();
    void TextChanged() override;
    void DoEnter() override;
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(Char& key) override;

private:
    void StringsChanged(TStringsChange change, int index, int other) override;
    // The chosen item's text, or none.
    String ItemText() const;
    // Shows ItemText, at the end of the update when the items are being updated.
    void ShowItemText();
    // ItemIndex of the edit field's text.
    void MatchTextToItem();
    void TypeIntoList(Char key);
    // The user's edit of the field: the new text and caret, OnChange if the text changed.
    void EditField(const String& text, TTextSelection selection);
    void ChooseByUser(int index);

    std::unique_ptr<TControlStrings> items_;
    TTextSelection selection_;
    int itemIndex_ = -1;
    int dropDownCount_ = 8;
    int maxLength_ = 0;
    int itemHeight_ = 16;
    TComboBoxStyle style_ = csDropDown;
    bool droppedDown_ = false;
    bool replacing_ = false;    // the user's edit sets the text and the caret
    bool textPending_ = false;  // ItemText waits for the end of the items' update
};

class TComboBox : public TCustomComboBox {
    VCL_CLASS(TComboBox, TCustomComboBox)
public:
    using TCustomComboBox::TCustomComboBox;
};

// --- List boxes --------------------------------------------------------------------

// A list of strings, each of which can be marked. Without MultiSelect one item at most
// is marked, the ItemIndex. With MultiSelect and without ExtendedSelect each click
// toggles one item's mark; with both, a click marks only its item, Ctrl+click toggles
// and Shift+click marks the range from the last clicked item. ItemIndex is then the
// item clicked last (the caret). Marks and ItemIndex set from code fire nothing; each
// click of the user (InputClickItem, or the mouse on the list) fires OnClick.
class TCustomListBox : public TWinControl, private TStringsObserver {
    VCL_CLASS(TCustomListBox, TWinControl)
public:
    explicit TCustomListBox(TComponent* owner);
    ~TCustomListBox() override;

    TStrings* Items() const { return items_.get(); }
    void SetItems(TStrings* items) { items_->Assign(items); }
    // Raises EListError ("List index out of bounds (%d)") below -1 or past the last item.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool value);
    bool ExtendedSelect() const { return extendedSelect_; }
    void SetExtendedSelect(bool value);
    // The mark of item `index`; raises EListError out of range.
    bool Selected(int index) const;
    void SetSelected(int index, bool value);
    // The number of marked items; -1 without MultiSelect.
    int SelCount() const;
    bool Sorted() const { return items_->Sorted(); }
    void SetSorted(bool value);
    TListBoxStyle Style() const { return style_; }
    void SetStyle(TListBoxStyle value);
    int ItemHeight() const { return itemHeight_; }
    // Ignores a height below 1; holds one above MaxCoordinate to it.
    void SetItemHeight(int value);
    // Above 0, the items flow top to bottom through columns ClientWidth / Columns wide
    // and VisibleItemRows high, and the list scrolls by whole columns: TopIndex is the
    // first item of a column. When the items overflow the columns, a horizontal scroll
    // bar takes GetSystemMetrics(SM_CYHSCROLL) off ClientHeight. Held to 0..MaxCoordinate.
    int Columns() const { return columns_; }
    void SetColumns(int value);
    // Keeps the height to whole items (plus the frame).
    bool IntegralHeight() const { return integralHeight_; }
    void SetIntegralHeight(bool value);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value);
    // The first item shown at the top of the client area.
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int index);
    // The rows of items that the client area shows, one at least.
    int VisibleItemRows() const;
    // The items one step of scrolling moves by: one, or a whole column in columns mode.
    int ScrollStep() const;
    // Whether the items overflow the columns, so that the horizontal scroll bar shows.
    bool HasColumnScrollBar() const;

    // The item at a point of the client area, by ItemHeight from TopIndex; for a point
    // past the last item, -1 when `existing`, else the item count.
    int ItemAtPos(TPoint pos, bool existing) const;
    // The rectangle of item `index` in client coordinates, as laid out from TopIndex.
    TRect ItemRect(int index) const;
    void Clear() { items_->Clear(); }
    TRect ClientRect() const override;
    void SetBounds(int left, int top, int width, int height) override;

    // The user clicks item `index`, with the modifier keys of `shift`: the control takes
    // the focus and, once it has it, marks as described above and fires OnClick. Raises
    // EListError for an index outside the items.
    void InputClickItem(int index, TShiftState shift = {});
    // The user toggles the mark of item `index`: a plain click in a list of toggling
    // marks, a Ctrl+click with extended selection; it selects the item in a list of one
    // selection.
    void InputToggle(int index);

protected:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(Word& key, TShiftState shift) override;
    TPoint ClientOffset() const override { return {FrameWidth(), FrameWidth()}; }

private:
    void StringsChanged(TStringsChange change, int index, int other) override;
    void CheckIndex(int index) const;
    // The user's click on item `index`: marks and caret as described above.
    void ClickItem(int index, TShiftState shift);
    // Marks the items from `from` to `to` and unmarks the others.
    void MarkRange(int from, int to);
    // Scrolls so that item `index` is shown.
    void MakeVisible(int index);
    // Tells the peer, unless the items are inside an update bracket.
    void ShowChange(TChange change) const;
    int FrameWidth() const;
    // The whole rows of items in `height`, one at least.
    int RowsIn(int height) const;
    // The items the client area shows at once: its rows in each column.
    int64_t ShownItems() const;
    // The first item of the scroll step that holds `index`.
    int StepStart(int index) const { return index - index % ScrollStep(); }
    // `index` within the items and at the start of its scroll step.
    int ValidTopIndex(int index) const;

    std::unique_ptr<TControlStrings> items_;
    std::vector<bool> marks_;
    int itemIndex_ = -1;
    int anchor_ = -1;
    int topIndex_ = 0;
    int itemHeight_ = 16;
    int columns_ = 0;
    TListBoxStyle style_ = lbStandard;
    TBorderStyle borderStyle_ = TBorderStyle(bsSingle);
    bool multiSelect_ = false;
    bool extendedSelect_ = true;
    bool integralHeight_ = false;
};

class TListBox : public TCustomListBox {
    VCL_CLASS(TListBox, TCustomListBox)
public:
    using TCustomListBox::TCustomListBox;
};

}  // namespace vcl
