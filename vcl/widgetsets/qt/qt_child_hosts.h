// Where the widgets of a control's children go.
//
// Qt paints the children of a widget by recursing once for each child that meets the
// painted area, so a parent of tens of thousands of children (a form of 100,000 buttons
// in one place) ran out of stack. A client widget takes its first children itself; the
// ones after go into groups of children: transparent widgets over the whole client area,
// each masked to its children, so that Qt recurses as deep as the groups and one group's
// children, and a press where a group has no child reaches what is below it. The
// children keep the client's coordinates.
//
// A host also gets a layout that places nothing (the peers place the widgets): a child
// whose size hint may have changed then tells it once until it is laid out, where
// without one each child posts the host a layout request, and Qt looks through every
// event waiting in the process for the one already posted (100,000 buttons waiting to
// be polished made that quadratic). The groups stack in the order they were made,
// so z-order changes (BringToFront, SendToBack) order a child among the others of its
// group.
#pragma once

class QWidget;

namespace vcl {

// The widget that a new child of `client` goes into: `client` itself or its newest group
// of children, made when there is none with room.
QWidget* HostForChild(QWidget* client);

// The place or visibility of `child` changed: the mask of its group, if it is in one,
// follows once the events queued now are handled.
void ChildPlaced(QWidget* child);

}  // namespace vcl
