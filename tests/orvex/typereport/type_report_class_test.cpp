// DescribeType over classes: size, unit, ancestors and the published properties in the
// property grids' order.
#include <gtest/gtest.h>

#include <algorithm>

#include "orvex/typereport/type_report_lines.h"
#include "rows/prop_list.h"
#include "vcl/graphics.h"

namespace orvex {
namespace {

using namespace vcl;
using testing::Lines;
using testing::ReportOf;

// Publishes its properties out of name order, behind the inherited Name and Tag.
class TReportGadget : public TComponent {
    VCL_CLASS(TReportGadget, TComponent)
public:
    using TComponent::TComponent;
    Integer Zeta = 0;
    TColor color = clRed;
    TFontStyles Styles;
    TNotifyEvent OnChange;
    TReportGadget* Buddy = nullptr;
};

VCL_PUBLISHED(TReportGadget, "Gadgets") {
    property("Zeta", &TReportGadget::Zeta);
    property("color", &TReportGadget::color);
    property("Styles", &TReportGadget::Styles);
    property("OnChange", &TReportGadget::OnChange);
    property("Buddy", &TReportGadget::Buddy);
}

// Publishes nothing of its own and has nothing to inherit.
class TReportPlain : public TObject {
    VCL_CLASS(TReportPlain, TObject)
};

VCL_PUBLISHED(TReportPlain, "Plain") {}

String SizeLine(size_t size) {
    return "Size: " + UIntToStr(size) + " bytes";
}

TEST(DescribeClassType, ListsSizeUnitAncestorsAndTheSortedProperties) {
    EXPECT_EQ(
        ReportOf(TReportGadget::StaticClass()->ClassInfo()),
        (Lines{"Type Name: TReportGadget", "Type Kind: tkClass", SizeLine(sizeof(TReportGadget)),
               "Defined in: Gadgets.pas", "", "=== Parent classes ===", "TComponent", "TPersistent",
               "TObject", "", "=== Properties (7) ===", "Buddy: TReportGadget", "color: TColor",
               "Name: String", "OnChange: TNotifyEvent", "Styles: TFontStyles", "Tag: Integer",
               "Zeta: Integer"}));
}

TEST(DescribeClassType, PropertiesComeInNameOrderWhateverOrderTheClassListsThem) {
    const PTypeInfo gadget = TReportGadget::StaticClass()->ClassInfo();
    const TPropList listed = GetPropList(gadget);
    ASSERT_EQ(listed.front()->Name.str(), "Name") << "inherited ones first";
    const Lines report = ReportOf(gadget);
    const Lines properties(report.end() - static_cast<long>(listed.size()), report.end());
    EXPECT_TRUE(
        std::is_sorted(properties.begin(), properties.end(), [](const String& a, const String& b) {
            return ComparePropNames(TShortString(a), TShortString(b)) < 0;
        }));
}

TEST(DescribeClassType, TheRootClassHasNoParentSection) {
    EXPECT_EQ(ReportOf(TObject::StaticClass()->ClassInfo()),
              (Lines{"Type Name: TObject", "Type Kind: tkClass", SizeLine(sizeof(TObject)),
                     "Defined in: System.pas"}));
}

TEST(DescribeClassType, AClassWithoutPropertiesHasNoPropertySection) {
    EXPECT_EQ(
        ReportOf(TReportPlain::StaticClass()->ClassInfo()),
        (Lines{"Type Name: TReportPlain", "Type Kind: tkClass", SizeLine(sizeof(TReportPlain)),
               "Defined in: Plain.pas", "", "=== Parent classes ===", "TObject"}));
}

}  // namespace
}  // namespace orvex
