// Fixtures for the grid tests: the headless widget set for metrics and peers, and a
// string grid on a shown form beside a second control that can hold the focus.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "support/headless_fixture.h"
#include "vcl/grids.h"

namespace vcl {

inline void PrintTo(const TGridCoord& cell, std::ostream* out) {
    *out << "(" << cell.X << ", " << cell.Y << ")";
}
inline void PrintTo(const TGridRect& r, std::ostream* out) {
    *out << "cells (" << r.Left << ", " << r.Top << ")-(" << r.Right << ", " << r.Bottom << ")";
}
inline void PrintTo(const TRect& r, std::ostream* out) {
    *out << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

using GridTest = testing::HeadlessTest;

// A default 5 by 5 string grid, 320 by 120 at the top left of a shown form, and another
// grid below it, `other`, to take the focus away.
class GridOnForm : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        form = new TForm(Application, TCustomForm::CreateNewTag{});
        form->SetBounds(0, 0, 500, 400);
        grid = new TStringGrid(form);
        grid->SetParent(form);
        other = new TStringGrid(form);
        other->SetParent(form);
        other->SetTop(200);
        form->Show();
    }
    void TearDown() override {
        delete form;
        GridTest::TearDown();
    }

    TForm* form = nullptr;
    TStringGrid* grid = nullptr;
    TStringGrid* other = nullptr;
};

}  // namespace vcl
