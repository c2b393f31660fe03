// Grids: tables of cells that the grid lays out, scrolls and selects itself.
//
// The layout is the model's: CellRect and MouseToCell answer from the column widths,
// row heights, grid lines and scroll position kept here, so a back end that paints the
// cells where CellRect says is exact on every platform. Fixed columns and rows (the
// headers) stay in place; the others scroll, TopRow and LeftCol being the first shown.
//
// Client area. The border takes GetSystemMetrics(SM_CXEDGE) a side for bsSingle. A
// scroll bar is shown when ScrollBars allows it and the lines of its direction do not
// all fit: the vertical one takes GetSystemMetrics(SM_CXVSCROLL) off ClientWidth then,
// the horizontal one SM_CYHSCROLL off ClientHeight. A grid whose rows all fit has the
// whole inner width as ClientWidth, whatever ScrollBars says.
//
// Each column is followed by a vertical grid line of GridLineWidth pixels and each row
// by a horizontal one. CellRect gives the cell without its lines; MouseToCell gives a
// point on a line to the cell before the line.
//
// Peers are told: Contents (cell texts and objects, row and column counts, moved
// lines), Selection (current cell, selected range, TopRow and LeftCol), Bounds (column
// widths, row heights, grid line width: the cell layout), Style (options, scroll bars,
// border, fixed counts, default drawing) and Color (Color, FixedColor).
//
// Editing in place. With goEditing (and without goRowSelect) the grid edits the
// current cell in an edit box of its own, TInplaceEdit, placed over the cell's
// CellRect: a plain child control, so every back end shows it as it shows any edit box.
// It is made on first need, owned by the grid and nameless, so it is never one of the
// form's components. The texts come from GetEditText and go back through SetEditText.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "vcl/controls.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"

namespace vcl {

VCL_ENUM(TGridOption, goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect,
         goDrawFocusSelected, goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs,
         goRowSelect, goAlwaysShowEditor, goThumbTracking)
VCL_SET(TGridOptions, TGridOption)

// A cell: X is the column, Y the row.
struct TGridCoord {
    // Written out so that TGridCoord(col, row) builds where parenthesised aggregate
    // initialisation does not (clang before 16).
    constexpr TGridCoord() = default;
    constexpr TGridCoord(int x, int y) : X(x), Y(y) {}
    int X = 0;
    int Y = 0;
    friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

// A block of cells, from the column Left and row Top to the column Right and row Bottom,
// both ends included.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

VCL_EVENT_TYPE(TSelectCellEvent,
               void(TObject* Sender, Integer ACol, Integer ARow, Boolean& CanSelect))
VCL_EVENT_TYPE(TMovedEvent, void(TObject* Sender, Integer FromIndex, Integer ToIndex))

// Raised for an index outside the grid, a fixed count too big for the grid, or a grid
// larger than the platform allows.
class EInvalidGridOperation : public Exception {
    using Exception::Exception;
};

// How far one direction of a grid scrolls: its first scrolled line shown goes from
// Minimum to Maximum, and a page is PageStep lines.
struct TGridScrollRange {
    int Minimum = 0;
    int Maximum = 0;
    int PageStep = 1;
    friend bool operator==(const TGridScrollRange&, const TGridScrollRange&) = default;
};

// A scroll bar of a grid as a back end shows it.
struct TGridScrollBar {
    bool Shown = false;
    TGridScrollRange Range;
    friend bool operator==(const TGridScrollBar&, const TGridScrollBar&) = default;
};

struct TGridScrollBars {
    TGridScrollBar Vertical;
    TGridScrollBar Horizontal;
    friend bool operator==(const TGridScrollBars&, const TGridScrollBars&) = default;
};

// One direction of a grid's layout: the sizes of its columns (or rows), how many of them
// stay fixed at the start, and the first of the others that is shown after them.
// Positions count from the start of the client area; `room` is the client area's size
// in this direction. Every line is followed by a grid line of LineWidth pixels.
struct TGridAxis {
    std::vector<int> Sizes;
    int Fixed = 1;
    int First = 1;
    int LineWidth = 1;
    friend bool operator==(const TGridAxis&, const TGridAxis&) = default;

    int Count() const { return static_cast<int>(Sizes.size()); }
    // A line with the grid line after it.
    int64_t Extent(int index) const { return int64_t(Sizes[index]) + LineWidth; }
    int64_t FixedExtent() const;
    // Every line, fixed and scrolled, fits in `room` at once.
    bool Fits(int64_t room) const;
    // Where line `index` starts: fixed lines always, scrolled lines from First on;
    // nothing for a line scrolled out before First.
    std::optional<int64_t> Start(int index) const;
    // The lines shown, in order: the fixed ones, then the scrolled ones from First on,
    // while they start inside the room.
    std::vector<int> Shown(int room) const;
    // The shown line at `pos` (its grid line included), or -1.
    int LineAt(int64_t pos, int room) const;
    // The shown line whose far edge is within `tolerance` pixels of `pos`, the later one
    // when two are; -1 for none.
    int EdgeNear(int64_t pos, int room, int tolerance) const;
    // Scrolled lines shown in full from First on.
    int FullyShownCount(int room) const;
    // The largest First that still fills the room: the last line shown in full, at the end.
    int LastFirst(int room) const;
    // The First that shows line `index` in full with the least scrolling from now.
    int FirstShowing(int index, int room) const;
    // From the first scrolled line to LastFirst, a page being the lines shown in full
    // (at least one).
    TGridScrollRange ScrollRange(int room) const;
};

class TCustomGrid;

// The edit box over the cell being edited. Return, Escape, Up, Down, Page Up and Page
// Down (and Tab without Ctrl, with goTabs) go to the grid, which ends the editing or
// moves on; losing the focus commits.
class TInplaceEdit : public TCustomEdit {
    VCL_CLASS(TInplaceEdit, TCustomEdit)
public:
    explicit TInplaceEdit(TCustomGrid& grid);

    // Types `key` over the selection as the user does.
    void TypeKey(Char key) { KeyPress(key); }

protected:
    void KeyDown(Word& key, TShiftState shift) override;
    void DoExit() override;

private:
    TCustomGrid& grid_;
};

// The grid itself: layout, scrolling, the current cell and the selected range, sizing
// and moving lines with the mouse, moving through cells with the keyboard. It holds no
// cell data; TStringGrid adds texts and objects.
//
// The current cell (Col, Row) is never fixed. Every move of it, by the user or by
// setting Col, Row or FocusCell from code, asks SelectCell (OnSelectCell) first, and a
// refusal keeps the old cell. Selection, set from code, asks nothing. Changing the
// counts keeps the current cell inside the grid without asking.
class TCustomGrid : public TCustomControl {
    VCL_CLASS(TCustomGrid, TCustomControl)
public:
    // The largest column or row count.
    static constexpr int MaxLines = 1'000'000;

    explicit TCustomGrid(TComponent* owner);

    int ColCount() const { return cols_.Count(); }
    // At least 1; a FixedCols that no longer leaves a scrolled column shrinks to fit.
    // More than MaxLines raises EInvalidGridOperation.
    void SetColCount(int count);
    int RowCount() const { return rows_.Count(); }
    void SetRowCount(int count);
    int FixedCols() const { return cols_.Fixed; }
    // Raises EInvalidGridOperation below 0 or when no scrolled column would be left. A
    // new count puts LeftCol and the current column on the first scrolled column.
    void SetFixedCols(int count);
    int FixedRows() const { return rows_.Fixed; }
    void SetFixedRows(int count);

    // Sizes below 0 are taken as 0, here and below; the layout computes in 64 bits, so
    // that any int is a size.
    int DefaultColWidth() const { return defaultColWidth_; }
    // Gives every column this width.
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height);
    // Sizes of single lines; an index outside the grid raises EInvalidGridOperation.
    int ColWidths(int index) const;
    void SetColWidths(int index, int width);
    int RowHeights(int index) const;
    void SetRowHeights(int index, int height);
    // Form files keep ColWidths and RowHeights as lists when a line differs from the
    // default size.
    std::vector<TIntegerList> StoredIntegerLists() const override;
    bool ReadIntegerList(const String& name, const std::vector<int64_t>& values) override;
    int GridLineWidth() const { return cols_.LineWidth; }
    void SetGridLineWidth(int width);

    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions options);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle scrollBars);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor color);
    // On, the back end paints the cells with their texts. Off, it paints the background,
    // the fixed cells and the lines but no texts: a program has no event to paint the
    // cells in yet.
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool value);

    // The current cell. Setting it asks SelectCell, scrolls the cell into view and
    // collapses the selection onto it; an index outside the scrolled cells raises
    // EInvalidGridOperation.
    int Col() const { return current_.X; }
    void SetCol(int col) { FocusCell(col, current_.Y, true); }
    int Row() const { return current_.Y; }
    void SetRow(int row) { FocusCell(current_.X, row, true); }
    // Moves the current cell to (col, row) when SelectCell allows; `moveAnchor` false
    // keeps the other corner of the selection. True when the cell moved.
    bool FocusCell(int col, int row, bool moveAnchor);
    // From the anchor to the current cell, the whole row of scrolled columns with
    // goRowSelect.
    TGridRect Selection() const;
    // Takes the current cell to the bottom-right corner and the anchor to the top-left
    // one, without asking SelectCell; outside the scrolled cells raises
    // EInvalidGridOperation.
    void SetSelection(const TGridRect& selection);

    // The first scrolled row and column shown; kept between the fixed lines and the
    // last position that still fills the client area. A change fires OnTopLeftChanged.
    int TopRow() const { return rows_.First; }
    void SetTopRow(int row);
    int LeftCol() const { return cols_.First; }
    void SetLeftCol(int col);
    // Scrolled rows and columns shown in full.
    int VisibleRowCount() const;
    int VisibleColCount() const;

    bool VerticalScrollBarShown() const;
    bool HorizontalScrollBarShown() const;
    // Both scroll bars, shown or not, with the ranges of their axes.
    TGridScrollBars ScrollBarLayout() const;
    TRect ClientRect() const override;
    // The layout of the columns and of the rows, for a back end that paints the cells
    // and shows the scroll bars; their rooms are ClientWidth and ClientHeight.
    const TGridAxis& ColAxis() const { return cols_; }
    const TGridAxis& RowAxis() const { return rows_; }

    // The cell in client coordinates, its grid lines excluded; an empty rectangle for a
    // cell outside the grid or not shown.
    TRect CellRect(int col, int row) const;
    // The cell under a point in client coordinates; -1 and -1 for a point on no cell.
    void MouseToCell(int x, int y, int& col, int& row) const;
    TGridCoord MouseCoord(int x, int y) const;
    // True where a press in client coordinates would size a column: where a back end
    // shows the sizing cursor.
    bool SizesColumnAt(int x, int y) const;

    // Moves a column (a row) with its width (height) and contents to another index; the
    // current cell stays on the cell it was on. Fires OnColumnMoved (OnRowMoved).
    void MoveColumn(int fromIndex, int toIndex);
    void MoveRow(int fromIndex, int toIndex);

    // A user's click on a cell: scrolls a scrolled cell into view as the user would,
    // then presses and releases at the cell's centre. Raises EInvalidGridOperation for
    // a cell outside the grid or one whose centre cannot be brought into view.
    void InputClickCell(int col, int row, TShiftState shift = {});

    // Whether the in-place editor is shown. True shows it over the current cell with
    // the cell's text selected (given goEditing); false commits what was typed and
    // hides it.
    bool EditorMode() const { return editorMode_; }
    void SetEditorMode(bool value);
    // The in-place editor; nil until editing first needs it.
    TInplaceEdit* InplaceEditor() const { return editor_; }

    TSelectCellEvent OnSelectCell;
    TNotifyEvent OnTopLeftChanged;
    TMovedEvent OnColumnMoved;
    TMovedEvent OnRowMoved;

protected:
    // Asks OnSelectCell whether (col, row) may become the current cell.
    virtual bool SelectCell(int col, int row);
    // Told after ColCount or RowCount changed, with the counts before.
    virtual void SizeChanged(int oldColCount, int oldRowCount);
    virtual void ColumnMoved(int fromIndex, int toIndex);
    virtual void RowMoved(int fromIndex, int toIndex);
    virtual void TopLeftChanged();
    // The text that editing the cell starts from, and where the edited text goes.
    virtual String GetEditText(int col, int row) const;
    virtual void SetEditText(int col, int row, const String& text);
    // Where the line at `index` ends up when the line at fromIndex moves to toIndex.
    static int MovedIndex(int index, int fromIndex, int toIndex);

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(Char& key) override;
    void DoEnter() override;
    void Resize() override;
    // The client area starts inside the border.
    TPoint ClientOffset() const override { return {BorderWidth(), BorderWidth()}; }

private:
    friend class TInplaceEdit;

    // What a left-button press started, until its release.
    struct TGesture {
        enum TKind : uint8_t { None, Select, Size, Move } Kind = None;
        bool Rows = false;         // sizing or moving rows rather than columns
        int Index = -1;            // the line being sized or moved
        int Origin = 0;            // the press position along that axis
        int OriginSize = 0;        // the line's size at the press
        bool Selected = false;     // a selecting press that moved the current cell
        TGridCoord Asked{-1, -1};  // the cell a selecting press or drag asked for last
    };

    int BorderWidth() const;
    // The area inside the border, before scroll bars.
    TPoint InnerSize() const;
    // Whether the vertical and the horizontal scroll bar are shown.
    std::pair<bool, bool> ScrollBarsShown() const;
    // The client area with those scroll bars shown.
    TRect ClientRectWith(std::pair<bool, bool> scrollBarsShown) const;
    void ResizeAxis(TGridAxis& axis, int count, int defaultSize);
    void SetFixed(TGridAxis& axis, int TGridCoord::*coord, int count, const char* tooBig);
    void SetLineSize(TGridAxis& axis, int index, int size);
    void MoveLine(TGridAxis& axis, int fromIndex, int toIndex);
    // Keeps the current cell and the anchor scrolled, and TopRow and LeftCol in range;
    // tells the peer of what moved.
    void KeepInGrid();
    void ScrollTo(int leftCol, int topRow);
    void ScrollInView(int col, int row);
    // Inside the grid and in no fixed line: where the current cell may go.
    bool IsScrolledCell(int col, int row) const;
    void CheckScrolledCell(int col, int row) const;

    void BeginGesture(TShiftState shift, int x, int y);
    void FollowGesture(int x, int y);
    // The line that a press at (x, y) would size: a column from the fixed rows, a row
    // from the fixed columns.
    std::optional<TGesture> SizingAt(int x, int y) const;
    // True when `key` is one the grid moves by.
    bool MoveByKey(Word key, TShiftState shift);

    // goEditing without goRowSelect.
    bool CanEdit() const;
    // Editing is on and the editor should show while the grid has the focus.
    bool WantsEditor() const;
    TInplaceEdit& Editor();
    // Shows the editor over the current cell with its text, all selected, and gives it
    // the focus when the grid has it.
    void ShowEditor();
    // Shows the editor when the grid has the focus and goAlwaysShowEditor (or the
    // editor mode) asks for it.
    void ShowEditorIfWanted();
    // F2 and Return show the editor; true when the key did.
    bool EditByKey(Word key, TShiftState shift);
    // Hides the editor without committing, the focus going back to the grid.
    void HideEditor();
    // The current cell's text into the editor, all selected, and the editor over it.
    void LoadEditor();
    void PlaceEditor();
    // A text the user changed goes to the current cell.
    void CommitEdit();
    // True when the grid took the key from the editor.
    bool EditorKey(Word key, TShiftState shift);
    void EditorExit();
    // The editor's Return and Escape: commit or restore, then hide unless the editor
    // always shows.
    void EndEditing(bool commit);

    TGridAxis cols_;
    TGridAxis rows_;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    TGridOptions options_ = {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine,
                             goRangeSelect};
    TScrollStyle scrollBars_ = ssBoth;
    TBorderStyle borderStyle_ = TBorderStyle(bsSingle);
    TColor fixedColor_ = clBtnFace;
    bool defaultDrawing_ = true;
    TGridCoord current_{1, 1};
    TGridCoord anchor_{1, 1};
    TGesture gesture_;
    TInplaceEdit* editor_ = nullptr;  // owned as a component
    bool editorMode_ = false;
    // Held weakly by the posted call that shows the editor once the grid has the focus.
    std::shared_ptr<TCustomGrid*> alive_ = std::make_shared<TCustomGrid*>(this);
};

// A grid whose cells the program paints; it publishes the grid's properties.
class TDrawGrid : public TCustomGrid {
    VCL_CLASS(TDrawGrid, TCustomGrid)
public:
    using TCustomGrid::TCustomGrid;
};

// A grid with a text and an object reference in every cell.
//
// Cells are kept for any column and row from 0 to MaxLines - 1, also beyond the present
// counts, so a program may fill rows before it sets RowCount to cover them. Lowering
// ColCount or RowCount drops the texts and objects of the columns or rows it removes;
// cells that come back when the count grows again are empty. The grid does not own the
// objects.
class TStringGrid : public TDrawGrid {
    VCL_CLASS(TStringGrid, TDrawGrid)
public:
    using TDrawGrid::TDrawGrid;

    // An index below 0 or from MaxLines on raises EInvalidGridOperation.
    String Cells(int col, int row) const;
    void SetCells(int col, int row, const String& text);
    TObject* Objects(int col, int row) const;
    void SetObjects(int col, int row, TObject* object);

protected:
    String GetEditText(int col, int row) const override { return Cells(col, row); }
    void SetEditText(int col, int row, const String& text) override { SetCells(col, row, text); }
    void SizeChanged(int oldColCount, int oldRowCount) override;
    void ColumnMoved(int fromIndex, int toIndex) override;
    void RowMoved(int fromIndex, int toIndex) override;

private:
    struct TCell {
        String Text;
        TObject* Object = nullptr;
    };
    // A row's cells by column; the cells past its end are empty.
    using TCellRow = std::vector<TCell>;

    // The cell at (col, row) when it has been made, else nil.
    const TCell* Find(int col, int row) const;
    TCell* Find(int col, int row);
    // Applies `change` (true when it changed the cell) to the cell at (col, row), making
    // the cell only when the change gives it a text or an object.
    template <class Change>
    void Store(int col, int row, Change change);
    // Empties the cells from column `fromCol` on and from row `fromRow` on. They keep
    // their room, so a fill that shrinks a count and writes the lines again allocates
    // nothing for them.
    void ClearCells(int fromCol, int fromRow);
    void MoveCells(bool rows, int fromIndex, int toIndex);

    // By row.
    std::vector<TCellRow> cells_;
};

}  // namespace vcl
