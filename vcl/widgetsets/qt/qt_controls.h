// The peers of the platform's control families, one maker per family; the table of peer
// kinds (qt_peer_kinds.cpp) picks among them by the control's class.
#pragma once

#include <memory>

#include "qt_peer.h"

namespace vcl {

class TBevel;
class TBitBtn;
class TButton;
class TCustomCheckBox;
class TCustomComboBox;
class TCustomEdit;
class TCustomGrid;
class TCustomGroupBox;
class TCustomLabel;
class TCustomListBox;
class TCustomMemo;
class TCustomPanel;
class TPageControl;
class TRadioButton;
class TCustomTreeView;

// Labels, buttons, check boxes, radio buttons and group boxes (qt_buttons.cpp).
std::unique_ptr<TQtPeer> MakeLabelPeer(TQtWidgetSet& widgetSet, TCustomLabel& label);
std::unique_ptr<TQtPeer> MakeButtonPeer(TQtWidgetSet& widgetSet, TButton& button);
std::unique_ptr<TQtPeer> MakeCheckBoxPeer(TQtWidgetSet& widgetSet, TCustomCheckBox& box);
std::unique_ptr<TQtPeer> MakeRadioButtonPeer(TQtWidgetSet& widgetSet, TRadioButton& button);
std::unique_ptr<TQtPeer> MakeGroupBoxPeer(TQtWidgetSet& widgetSet, TCustomGroupBox& box);
// Panels, bevels and plain containers and drawn areas (qt_panels.cpp).
std::unique_ptr<TQtPeer> MakePanelPeer(TQtWidgetSet& widgetSet, TCustomPanel& panel);
std::unique_ptr<TQtPeer> MakeBevelPeer(TQtWidgetSet& widgetSet, TBevel& bevel);
std::unique_ptr<TQtPeer> MakeContainerPeer(TQtWidgetSet& widgetSet, TWinControl& control);
std::unique_ptr<TQtPeer> MakeDrawnPeer(TQtWidgetSet& widgetSet, TControl& control);
// Edit boxes and memos (qt_edits.cpp).
std::unique_ptr<TQtPeer> MakeEditPeer(TQtWidgetSet& widgetSet, TCustomEdit& edit);
std::unique_ptr<TQtPeer> MakeMemoPeer(TQtWidgetSet& widgetSet, TCustomMemo& memo);
// Combo boxes and list boxes (qt_lists.cpp).
std::unique_ptr<TQtPeer> MakeComboBoxPeer(TQtWidgetSet& widgetSet, TCustomComboBox& combo);
std::unique_ptr<TQtPeer> MakeListBoxPeer(TQtWidgetSet& widgetSet, TCustomListBox& list);
// Page controls (qt_pages.cpp) and grids (qt_grid.cpp).
std::unique_ptr<TQtPeer> MakePageControlPeer(TQtWidgetSet& widgetSet, TPageControl& pages);
std::unique_ptr<TQtPeer> MakeGridPeer(TQtWidgetSet& widgetSet, TCustomGrid& grid);
// Tree views (qt_tree.cpp).
std::unique_ptr<TQtPeer> MakeTreeViewPeer(TQtWidgetSet& widgetSet, TCustomTreeView& tree);

}  // namespace vcl
