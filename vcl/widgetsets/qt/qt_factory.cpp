// Picking the peer of a control by its class, the most derived family first.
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

}  // namespace

std::unique_ptr<TQtPeer> MakeQtPeer(TQtWidgetSet& widgetSet, TControl& control) {
    std::unique_ptr<TQtPeer> peer;
    // The first maker whose family the control belongs to makes the peer.
    auto tryMaker = [&]<class C>(std::unique_ptr<TQtPeer> (*make)(TQtWidgetSet&, C&)) {
        if (peer == nullptr)
            if (auto* family = dynamic_cast<C*>(&control)) peer = make(widgetSet, *family);
    };
    tryMaker(MakeFormPeer);
    tryMaker(MakeGridPeer);
    tryMaker(MakePageControlPeer);
    tryMaker(MakePanelPeer);
    tryMaker(MakeGroupBoxPeer);
    tryMaker(MakeMemoPeer);  // before the edits it derives from
    tryMaker(MakeEditPeer);
    tryMaker(MakeComboBoxPeer);
    tryMaker(MakeListBoxPeer);
    tryMaker(MakeButtonPeer);  // bitmap buttons too: it shows their glyphs
    tryMaker(MakeCheckBoxPeer);
    tryMaker(MakeRadioButtonPeer);
    tryMaker(MakeLabelPeer);
    tryMaker(MakeBevelPeer);
    tryMaker(MakeContainerPeer);
    tryMaker(MakeDrawnPeer);
    return peer;
}

}  // namespace vcl
