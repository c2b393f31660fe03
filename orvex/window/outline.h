// The inspected control outlined on its form for a moment, so that the user sees which
// control the window shows.
#pragma once

#include "session/inspector_session.h"
#include "vcl/controls.h"

namespace orvex {

// How long the outline shows, in milliseconds.
constexpr vcl::Cardinal OutlineTime = 1000;

// Where `control` lies on its form, in the form's client coordinates.
vcl::TRect BoundsOnForm(const vcl::TControl& control);

// Outlines the session's inspected object on its form when it is a live control that
// shows, other than a form itself; a non-visual component or a hidden control gets
// none.
void OutlineInspected(const TInspectorSession& session);

}  // namespace orvex
