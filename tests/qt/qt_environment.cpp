// The test program lets go of Qt before main returns, as a program without a main
// loop does.
#include <gtest/gtest.h>

#include "qt/qt.h"

namespace vcl::testing {
namespace {

class TQtEnvironment : public ::testing::Environment {
public:
    void TearDown() override { ReleaseQtWidgetSet(); }
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new TQtEnvironment);

}  // namespace
}  // namespace vcl::testing
