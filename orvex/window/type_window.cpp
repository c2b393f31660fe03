#include "window/type_window.h"

#include <memory>

#include "rows/grid_cells.h"
#include "rows/type_rules.h"
#include "typereport/type_report.h"
#include "window/veskorvex_form.h"

namespace orvex {

using namespace vcl;

namespace {

// The grid that raised an event; nil for a sender of any other class.
TStringGrid* SenderGrid(TObject* sender) {
    return vcl::Is<TStringGrid>(sender) ? static_cast<TStringGrid*>(sender) : nullptr;
}

}  // namespace

void ShowTypeDetails(PTypeInfo typeInfo) {
    if (typeInfo == nullptr) RaiseInvalidTypeInfo();
    std::unique_ptr<TForm> form(new TForm(Application, TForm::CreateNewTag{}));
    form->SetWidth(250);
    form->SetHeight(300);
    // Centred by computation rather than by a placement setting of the platform.
    form->SetLeft(Screen->Width() / 2 - 125);
    form->SetTop(Screen->Height() / 2 - 150);
    form->SetCaption("RTTI Details for " + typeInfo->Name.str());
    // Before any client size is read: the dialog frame decides what is left inside.
    form->SetBorderStyle(bsDialog);

    auto* memo = new TMemo(form.get());
    memo->SetParent(form.get());
    memo->SetWidth(form->ClientWidth());
    memo->SetHeight(form->ClientHeight() - 35);
    memo->SetReadOnly(true);
    memo->SetColor(clBtnFace);
    // A class's report is longer than the window. Enter is the OK button's: the memo
    // shows the report and takes no lines.
    memo->SetScrollBars(ssVertical);
    memo->SetWantReturns(false);
    DescribeType(typeInfo, *memo->Lines());

    auto* button = new TBitBtn(form.get());
    button->SetParent(form.get());
    button->SetLeft(form->ClientWidth() / 3);
    button->SetWidth(form->ClientWidth() / 3);
    button->SetTop(form->ClientHeight() - 32);
    button->SetHeight(30);
    button->SetKind(bkOK);
    // The OK button is the default one, and Escape closes the window as it does.
    form->SetKeyPreview(true);
    form->OnKeyDown = [](TObject* sender, Word& key, TShiftState shift) {
        if (key != VK_ESCAPE || shift != TShiftState{}) return;
        key = 0;
        static_cast<TForm*>(sender)->SetModalResult(mrOk);
    };
    form->ShowModal();
}

void TVeskOrvexForm::sgMouseDown(TObject* Sender, TMouseButton, TShiftState, Integer X, Integer Y) {
    const TStringGrid* grid = SenderGrid(Sender);
    if (grid == nullptr) return;
    int col = -1;
    int row = -1;
    grid->MouseToCell(X, Y, col, row);
    if (row != 0) return;
    if (PTypeInfo typeInfo = HeaderType(*grid)) ShowTypeDetails(typeInfo);
}

void TVeskOrvexForm::sgDataSelectCell(TObject* Sender, Integer, Integer ARow, Boolean&) {
    TStringGrid* grid = SenderGrid(Sender);
    if (grid == nullptr || ARow < 0) return;
    if (PTypeInfo typeInfo = CellTypeInfo(*grid, 0, ARow)) WriteTypeHeader(*grid, typeInfo);
}

}  // namespace orvex
