// TThermostat: a non-visual component of the application's own. It publishes a
// property of five kinds (an integer, a float, a string, an enumeration and a set), a
// sub-object and an event, so the form file sets them and the inspector shows and edits
// them.
#pragma once

#include <memory>

#include "vcl/classes.h"
#include "vcl/publish.h"

VCL_ENUM(TThermostatMode, tmOff, tmHeat, tmCool)
VCL_ENUM(TWeekDay, wdMon, wdTue, wdWed, wdThu, wdFri, wdSat, wdSun)
VCL_SET(TWeekDays, TWeekDay)

// The hours of the day the heating may run: a sub-object of the thermostat, whose
// properties the form file sets by their paths (Schedule.From = 7).
class TSchedule : public vcl::TPersistent {
    VCL_CLASS(TSchedule, vcl::TPersistent)
public:
    // A copy is a copy of the published properties.
    void Assign(vcl::TPersistent* source) override {
        vcl::AssignPublishedProperties(*this, source);
    }

    vcl::Integer From = 6;
    vcl::Integer Till = 22;
};

class TThermostat : public vcl::TComponent {
    VCL_CLASS(TThermostat, vcl::TComponent)
public:
    using vcl::TComponent::TComponent;

    // Kept between 5 and 30 degrees; a change runs OnChange.
    vcl::Integer Target() const { return target_; }
    void SetTarget(vcl::Integer value);
    // A change runs OnChange.
    TThermostatMode Mode() const { return mode_; }
    void SetMode(TThermostatMode value);

    // The thermostat keeps its own schedule; setting one copies it.
    TSchedule* Schedule() const { return schedule_.get(); }
    void SetSchedule(TSchedule* value) { schedule_->Assign(value); }

    vcl::Double Step = 0.5;
    vcl::String Room;
    TWeekDays Days;
    vcl::TNotifyEvent OnChange;

private:
    vcl::Integer target_ = 20;
    TThermostatMode mode_ = tmOff;
    std::unique_ptr<TSchedule> schedule_ = std::make_unique<TSchedule>();
};
