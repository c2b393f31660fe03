// The table of peer kinds, and finding a control's kind by walking up its class tree.
#include "qt_peer_kinds.h"

#include <algorithm>
#include <vector>

#include "qt_controls.h"
#include "qt_form.h"
#include "vcl/buttons.h"
#include "vcl/comctrls.h"
#include "vcl/extctrls.h"
#include "vcl/grids.h"

namespace vcl {

namespace {

std::unique_ptr<TQtPeer> MakeFormPeer(TQtWidgetSet& widgetSet, TCustomForm& form) {
    return std::make_unique<TQtFormPeer>(widgetSet, form);
}

template <class C>
using TFamilyMaker = std::unique_ptr<TQtPeer> (*)(TQtWidgetSet&, C&);

// The kind of family C: a control found to be of C, or of a class derived from it, is
// one of C's C++ objects.
template <class C, TFamilyMaker<C> Make>
TQtPeerKind Kind() {
    return {C::StaticClass(), [](TQtWidgetSet& widgetSet, TControl& control) {
                return Make(widgetSet, static_cast<C&>(control));
            }};
}

const std::vector<TQtPeerKind>& Kinds() {
    static const std::vector<TQtPeerKind> kinds{
        Kind<TCustomForm, MakeFormPeer>(),
        Kind<TCustomGrid, MakeGridPeer>(),
        Kind<TPageControl, MakePageControlPeer>(),
        Kind<TCustomTreeView, MakeTreeViewPeer>(),
        Kind<TCustomPanel, MakePanelPeer>(),
        Kind<TCustomGroupBox, MakeGroupBoxPeer>(),
        Kind<TCustomEdit, MakeEditPeer>(),
        Kind<TCustomMemo, MakeMemoPeer>(),
        Kind<TCustomComboBox, MakeComboBoxPeer>(),
        Kind<TCustomListBox, MakeListBoxPeer>(),
        Kind<TButton, MakeButtonPeer>(),  // bitmap buttons too: it shows their glyphs
        Kind<TCustomCheckBox, MakeCheckBoxPeer>(),
        Kind<TRadioButton, MakeRadioButtonPeer>(),
        Kind<TCustomLabel, MakeLabelPeer>(),
        Kind<TBevel, MakeBevelPeer>(),
        Kind<TWinControl, MakeContainerPeer>(),
        Kind<TControl, MakeDrawnPeer>(),
    };
    return kinds;
}

}  // namespace

const TQtPeerKind& QtPeerKindOf(TClass controlClass) {
    const std::vector<TQtPeerKind>& kinds = Kinds();
    for (TClass family = controlClass; family != nullptr; family = family->ClassParent()) {
        auto kind = std::ranges::find(kinds, family, &TQtPeerKind::Family);
        if (kind != kinds.end()) return *kind;
    }
    throw EInvalidOperation("not a control class: " + controlClass->ClassName());
}

std::unique_ptr<TQtPeer> MakeQtPeer(TQtWidgetSet& widgetSet, TControl& control) {
    return QtPeerKindOf(control.ClassType()).Make(widgetSet, control);
}

}  // namespace vcl
