// TThermostat: a non-visual component of the application's own. It publishes a
// property of five kinds (an integer, a float, a string, an enumeration and a set) and
// an event, so the form file sets them and the inspector shows and edits them.
#pragma once

#include "vcl/classes.h"
#include "vcl/publish.h"

VCL_ENUM(TThermostatMode, tmOff, tmHeat, tmCool)
VCL_ENUM(TWeekDay, wdMon, wdTue, wdWed, wdThu, wdFri, wdSat, wdSun)
VCL_SET(TWeekDays, TWeekDay)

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

    vcl::Double Step = 0.5;
    vcl::String Room;
    TWeekDays Days;
    vcl::TNotifyEvent OnChange;

private:
    vcl::Integer target_ = 20;
    TThermostatMode mode_ = tmOff;
};
