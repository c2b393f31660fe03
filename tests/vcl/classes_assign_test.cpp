// The member-wise Assign of sub-object classes, from their published properties.
#include <gtest/gtest.h>

#include "vcl/graphics.h"
#include "vcl/publish.h"
#include "vcl/sysutils.h"

namespace vcl::classes_assign_test {

// Checks how published properties are copied from one persistent object to another. A schedule
// registers one property of each kind and routes Assign to the shared copier; a derived schedule
// adds a property, and an unrelated class has none. The tests fill a source, assign it, and look
// at values, setter calls, pointer identity and refusals.
VCL_ENUM(TDayPart, dpMorning, dpNoon, dpEvening)
VCL_SET(TDayParts, TDayPart)

// A sub-object with a property of each kind it copies, one it does not (the event), and
// a sub-object of its own.
class TSchedule : public TPersistent {
    VCL_CLASS(TSchedule, TPersistent)
public:
    // The derived class inherits this override, so the copier gets a TSchedule reference even for
    // a TWeekSchedule and must go by the object's runtime class.
    void Assign(TPersistent* source) override { AssignPublishedProperties(*this, source); }

    Integer Hour() const { return hour_; }
    void SetHour(Integer hour) {
        hour_ = hour;
        ++Writes;
    }
    TFont* Font() const { return font_.get(); }
    // Copies the contents into the font this object holds, so the two schedules never share one
    // through their unique_ptrs.
    void SetFont(TFont* font) { font_->Assign(font); }

    String Label;
    Double Step = 0;
    TDayPart Part = dpMorning;
    TDayParts Parts;
    Variant Extra;
    TComponent* Owner = nullptr;
    TNotifyEvent OnChange;
    // Not published, so it is not copied: the copy's count rises only when its own SetHour runs.
    int Writes = 0;

private:
    Integer hour_ = 0;
    std::unique_ptr<TFont> font_ = std::make_unique<TFont>();
};

VCL_PUBLISHED(TSchedule, "ClassesAssignTest") {
    property("Hour", &TSchedule::Hour, &TSchedule::SetHour);
    property("Label", &TSchedule::Label);
    property("Step", &TSchedule::Step);
    property("Part", &TSchedule::Part);
    property("Parts", &TSchedule::Parts);
    property("Extra", &TSchedule::Extra);
    property("Owner", &TSchedule::Owner);
    property("Font", &TSchedule::Font, &TSchedule::SetFont);
    property("OnChange", &TSchedule::OnChange);
}

class TWeekSchedule : public TSchedule {
    VCL_CLASS(TWeekSchedule, TSchedule)
public:
    Integer Days = 7;
};

VCL_PUBLISHED(TWeekSchedule, "ClassesAssignTest") {
    property("Days", &TWeekSchedule::Days);
}

class TOtherPersistent : public TPersistent {
    VCL_CLASS(TOtherPersistent, TPersistent)
};

VCL_PUBLISHED(TOtherPersistent, "ClassesAssignTest") {}

TEST(AssignPublishedProperties, CopiesEveryValueThroughTheSettersButNotTheEvents) {
    TComponent owner(nullptr);
    TSchedule source;
    source.SetHour(7);
    source.Label = "Wake";
    source.Step = 0.25;
    source.Part = dpEvening;
    source.Parts = {dpMorning, dpNoon};
    source.Extra = Variant(String("extra"));
    source.Owner = &owner;
    source.Font()->SetHeight(-20);
    // Set so that the empty handler in the copy shows the event was skipped, not that the source
    // had none.
    source.OnChange = [](TObject*) {};
    TSchedule copy;
    copy.Assign(&source);
    EXPECT_EQ(copy.Hour(), 7);
    EXPECT_EQ(copy.Writes, 1) << "through the setter";
    EXPECT_EQ(copy.Label, "Wake");
    EXPECT_EQ(copy.Step, 0.25);
    EXPECT_EQ(copy.Part, dpEvening);
    EXPECT_EQ(copy.Parts, (TDayParts{dpMorning, dpNoon}));
    EXPECT_EQ(VarToStr(copy.Extra), "extra");
    EXPECT_EQ(copy.Owner, &owner) << "a reference stays a reference";
    EXPECT_NE(copy.Font(), source.Font()) << "a sub-object is copied into its own";
    EXPECT_EQ(copy.Font()->Height(), -20);
    EXPECT_FALSE(copy.OnChange);
}

TEST(AssignPublishedProperties, TakesADerivedSourceAndRefusesAnyOther) {
    TWeekSchedule week;
    week.SetHour(9);
    week.Days = 5;
    TSchedule schedule;
    // The source may have more than the target: Hour arrives, and Days has no counterpart here.
    schedule.Assign(&week);
    EXPECT_EQ(schedule.Hour(), 9);
    TWeekSchedule other;
    EXPECT_THROW(other.Assign(&schedule), EConvertError) << "it has no Days to give";
    TOtherPersistent stranger;
    EXPECT_THROW(schedule.Assign(&stranger), EConvertError);
    EXPECT_THROW(schedule.Assign(nullptr), EConvertError);
    // Still the 9 taken from week: neither refused source changed it.
    EXPECT_EQ(schedule.Hour(), 9);
}

}  // namespace vcl::classes_assign_test
