// The published properties and events that the controls of the standard units share,
// for their VCL_PUBLISHED declarations: `PublishAppearance(*this, clWindow, false);`.
#pragma once

#include "vcl/controls.h"
#include "vcl/menus.h"

namespace vcl::detail {

// Placement, colour, font, visibility and the hint, with the class's colour defaults.
// What a control takes from its parent is stored only where it does not.
template <class P>
void PublishAppearance(P& p, TColor color, bool parentColor) {
    p.property("Align", &TControl::Align, &TControl::SetAlign).Default(alNone);
    p.property("Color", &TControl::Color, &TControl::SetColor)
        .Default(color)
        .Stored(&TControl::IsColorStored);
    p.property("Constraints", &TControl::Constraints, &TControl::SetConstraints);
    p.property("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true);
    p.property("Font", &TControl::Font, &TControl::SetFont).Stored(&TControl::IsFontStored);
    p.property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor)
        .Default(parentColor);
    p.property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true);
    p.property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint)
        .Default(true);
    p.property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
        .Default(false)
        .Stored(&TControl::IsShowHintStored);
    p.property("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);
}

template <class P>
void PublishMouseEvents(P& p) {
    p.property("OnClick", &TControl::OnClick);
    p.property("OnDblClick", &TControl::OnDblClick);
    p.property("OnMouseDown", &TControl::OnMouseDown);
    p.property("OnMouseMove", &TControl::OnMouseMove);
    p.property("OnMouseUp", &TControl::OnMouseUp);
    p.property("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
}

// The tab order and the focus and keyboard events of a windowed control.
template <class P>
void PublishFocus(P& p, bool tabStop) {
    p.property("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).Default(-1);
    p.property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(tabStop);
    p.property("OnEnter", &TWinControl::OnEnter);
    p.property("OnExit", &TWinControl::OnExit);
    p.property("OnKeyDown", &TWinControl::OnKeyDown);
    p.property("OnKeyPress", &TWinControl::OnKeyPress);
    p.property("OnKeyUp", &TWinControl::OnKeyUp);
}

}  // namespace vcl::detail
