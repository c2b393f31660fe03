// Pointing at controls, grid cells, points and tabs.
#include "script_pointing.h"

#include "script_paths.h"
#include "script_tree.h"
#include "script_values.h"
#include "vcl/comctrls.h"
#include "vcl/grids.h"
#include "vcl/sysutils.h"

namespace vcl::script {

namespace {

// Halves are cut off by the integer division: edges 0 and 25 give 12.
TPoint Middle(const TRect& rect) {
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

// The tab of the sheet named by the last part of `path` on the page control that the
// rest names; nothing when the path is not of that form.
std::optional<TPointed> TabAt(const THeadlessInput& input, const String& path) {
    // Form.Pages.TabSheet2 is cut at its last dot into Form.Pages and TabSheet2; a path without a
    // dot cannot name a sheet.
    const size_t dot = path.rfind('.');
    if (dot == String::npos) return std::nullopt;
    auto* pages = dynamic_cast<TPageControl*>(input.FindComponent(path.substr(0, dot)));
    if (pages == nullptr) return std::nullopt;
    const String name = path.substr(dot + 1);
    for (int i = 0; i < pages->PageCount(); ++i) {
        const TTabSheet* sheet = pages->Pages(i);
        if (!SameText(sheet->Name(), name)) continue;
        // Raises here instead of returning nothing, so that the script is told the tab is hidden
        // and not that the path is unknown.
        if (sheet->TabIndex() < 0) throw EScriptError("the tab of '" + path + "' is hidden");
        return TPointed{*pages, Middle(pages->TabRect(sheet->TabIndex())), std::nullopt, path};
    }
    return std::nullopt;
}

// The two numbers after a path, as written: "COL ROW" on a grid, "X Y" elsewhere.
struct TPair {
    String First;
    String Second;
};

// The pair, when the next word is a number.
std::optional<TPair> OptionalPair(TArguments& arguments) {
    // Peek leaves a word that is not a number in place for whoever reads the arguments next. Once
    // the first word is a number the second is taken unchecked, which lets a quoted row text
    // through to CellOf.
    std::optional<String> first = arguments.Peek();
    if (!first || !IsDecimal(*first)) return std::nullopt;
    arguments.TryNext();
    return TPair{*first, arguments.Next("ROW")};
}

// The first row whose first column holds the text that `quoted` writes as print writes
// texts ("Caption").
int RowNamed(const TCustomGrid& grid, const String& quoted) {
    // The pointer is null for a grid that is not a string grid; the loop then does not run and the
    // error is raised. Cells are compared in their quoted form, so the word of the script never
    // has to be unquoted.
    const auto* strings = dynamic_cast<const TStringGrid*>(&grid);
    for (int row = 0; strings && row < grid.RowCount(); ++row)
        if (QuotedText(strings->Cells(0, row)) == quoted) return row;
    throw EScriptError("no row has " + quoted + " in its first column");
}

TPoint CellOf(const TCustomGrid& grid, const TPair& pair, const String& path) {
    return Explained("'" + path + "' has no cell (" + pair.First + ", " + pair.Second + ")", [&] {
        // A grid of 3 columns takes COL 0 to 2. A second word that starts with a double quote is
        // searched for as text; another is read as a row number counted from 0.
        const int col = DecimalInRange(pair.First, "COL", 0, grid.ColCount() - 1);
        if (pair.Second.starts_with('"')) return TPoint{col, RowNamed(grid, pair.Second)};
        return TPoint{col, DecimalInRange(pair.Second, "ROW", 0, grid.RowCount() - 1)};
    });
}

TPoint ClientPointOf(const TControl& control, const TPair& pair, const String& path) {
    return Explained(
        "(" + pair.First + ", " + pair.Second + ") is outside the client area of '" + path + "'",
        [&] {
            // The far edges are excluded: a client width of 100 takes X from 0 to 99.
            return TPoint{DecimalInRange(pair.First, "X", 0, control.ClientWidth() - 1),
                          DecimalInRange(pair.Second, "Y", 0, control.ClientHeight() - 1)};
        });
}

}  // namespace

TPointed ReadPointed(TArguments& arguments, const THeadlessInput& input) {
    String path = arguments.Next("PATH");
    // Tabs are tried only for a path that names no component, so a component found at the path
    // wins. When TabAt finds nothing either, ComponentAt below raises the error for the unknown
    // path.
    if (!input.FindComponent(path))
        if (std::optional<TPointed> tab = TabAt(input, path)) return *tab;
    TControl& control = ComponentAt<TControl>(input, path, "a control");
    if (auto* tree = dynamic_cast<TCustomTreeView*>(&control)) {
        if (std::optional<String> word = arguments.Peek(); word && word->starts_with('"')) {
            arguments.TryNext();
            TTreeNode& node = NodeAtPath(*tree, *word, path, TNodeWay::Shown);
            // The path is moved in the last initializer. Braces evaluate their initializers from
            // left to right, so NodeLabelPoint still reads the whole path; the returns below
            // depend on the same order.
            return {control, NodeLabelPoint(node, path), std::nullopt, std::move(path)};
        }
    }
    // Tested before the plain pair, so that on a grid the numbers after "at" become a client point
    // and not a cell.
    if (std::optional<String> word = arguments.Peek(); word && SameText(*word, "at")) {
        arguments.TryNext();
        String x = arguments.Next("X");
        const TPair pair{std::move(x), arguments.Next("Y")};
        return {control, ClientPointOf(control, pair, path), std::nullopt, std::move(path)};
    }
    const std::optional<TPair> pair = OptionalPair(arguments);
    if (!pair) return {control, Middle(control.ClientRect()), std::nullopt, std::move(path)};
    // The cell is only checked to exist here. At stays empty, and PointInView works out the
    // position when it is asked for.
    if (auto* grid = dynamic_cast<const TCustomGrid*>(&control))
        return {control, {}, CellOf(*grid, *pair, path), std::move(path)};
    return {control, ClientPointOf(control, *pair, path), std::nullopt, std::move(path)};
}

// A cell's point comes from where the grid has the cell at the time of the call, so scrolling
// between ReadPointed and this call counts.
TPoint PointInView(const TPointed& pointed) {
    if (!pointed.Cell) return pointed.At;
    const auto& grid = dynamic_cast<const TCustomGrid&>(pointed.Control);
    const TRect cell = grid.CellRect(pointed.Cell->X, pointed.Cell->Y);
    const TPoint centre = Middle(cell);
    // A cell that is partly cut off still passes while its centre lies in the client area: in one
    // spanning 90 to 110 the centre is 100, which a client width of 105 includes.
    if (cell.Width() <= 0 || cell.Height() <= 0 || !grid.ClientRect().Contains(centre))
        throw EScriptError(Format("cell (%d, %d) of '%s' is not in view",
                                  {pointed.Cell->X, pointed.Cell->Y, pointed.Path}));
    return centre;
}

}  // namespace vcl::script
