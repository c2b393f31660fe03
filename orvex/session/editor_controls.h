// The controls that the in-place editors drive, as the window that shows them holds them:
// its property grid, one control for each kind of editor and the two dialogs. The window
// hands them to its session once its layout is read; a session without a window has
// none, and no editor opens in it.
#pragma once

#include "vcl/dialogs.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"

namespace orvex {

struct TEditorControls {
    vcl::TCustomForm* Window = nullptr;  // whose focus the editors take and give back
    vcl::TStringGrid* Grid = nullptr;    // the property grid, over whose cells they open
    vcl::TComboBox* ComboColor = nullptr;
    vcl::TComboBox* ComboCursor = nullptr;
    vcl::TComboBox* ComboEnum = nullptr;
    vcl::TEdit* EditNum = nullptr;
    vcl::TEdit* EditStr = nullptr;
    vcl::TEdit* EditCh = nullptr;
    vcl::TListBox* ListSet = nullptr;
    vcl::TColorDialog* ColorDialog = nullptr;
    vcl::TFontDialog* FontDialog = nullptr;
};

}  // namespace orvex
