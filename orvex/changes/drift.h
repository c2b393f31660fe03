// Drift: where a root and the components it owns have moved away from what their form
// files stored. Window-free, so that the Changes window and the tests share it.
#pragma once

#include <vector>

#include "vcl/classes.h"

namespace orvex {

enum class TDriftKind {
    Changed,            // a property whose live value is not the stored one
    CreatedAtRunTime,   // an owned component that no form file of the root read
    FreedSinceLoading,  // a component a form file read that the root no longer owns
};

struct TDriftRow {
    TDriftKind Kind = TDriftKind::Changed;
    vcl::String Component;   // its name; the root's own name for the root
    vcl::String Property;    // the path, "Caption" or "Font.Height"; empty unless Changed
    vcl::String Stored;      // the value to go back to, as the inspector shows a value
    vcl::String Live;        // PropValueText of the live value; a list's lines for Strings
    vcl::String StoredText;  // the same value as a form text writes it, for the revert
    bool FromFile = false;   // the form file stored it; else it is the property's default
};

// Every published, writable and stored property of `root` and of each component it
// owns, sub-objects followed ("Font.Height", "Items.Strings"), whose live value differs
// from the value the root's form files stored for it, or, where they stored none, from
// the property's default. What the program sets as it runs by design is left out: the
// Visible and ActiveControl of a form. So is the inspector's own component. Values are
// compared as the form text writes them, so "255" and "clRed" of a colour are the same
// value. A property without a declared default that the file left out cannot be said to
// differ and is not listed. Created and freed components come last, one row each, after
// the rows of the root and then its components in their owner's order. A root that no
// form file was read into lists its properties against their defaults and every owned
// component as created at run time.
std::vector<TDriftRow> ListDrift(vcl::TComponent* root);

}  // namespace orvex
