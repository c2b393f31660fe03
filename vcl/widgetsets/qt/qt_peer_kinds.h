// The peer kinds of the back end, each registered for the class of the control family
// it shows. A control gets the kind of its class's nearest registered ancestor, so a
// class of its own that derives from a family shows like the family.
#pragma once

#include <memory>

#include "qt_peer.h"

namespace vcl {

struct TQtPeerKind {
    TClass Family;  // the class the kind is registered for
    std::unique_ptr<TQtPeer> (*Make)(TQtWidgetSet& widgetSet, TControl& control);
};

// The kind registered for `controlClass` or else for its nearest ancestor that has one.
// TControl has the plain drawn area, so every control class finds a kind.
const TQtPeerKind& QtPeerKindOf(TClass controlClass);

}  // namespace vcl
