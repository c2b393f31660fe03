/*
 * Holds the thermostat's setters, which run OnChange only when the stored value really changes,
 * and publishes its properties and its schedule's by name.
 */
#include "thermostat.h"

#include <algorithm>

void TThermostat::SetTarget(vcl::Integer value) {
    // Clamped before comparing: setting 35 when the target is already 30 runs no event.
    value = std::clamp(value, 5, 30);
    if (value == target_) return;
    target_ = value;
    OnChange(this);
}

void TThermostat::SetMode(TThermostatMode value) {
    if (value == mode_) return;
    mode_ = value;
    OnChange(this);
}

VCL_PUBLISHED(TSchedule, "Thermostat") {
    // Defaults here and below repeat the header's field initialisers; change both together.
    property("From", &TSchedule::From).Default(6);
    property("Till", &TSchedule::Till).Default(22);
}

VCL_PUBLISHED(TThermostat, "Thermostat") {
    property("Target", &TThermostat::Target, &TThermostat::SetTarget).Default(20);
    property("Mode", &TThermostat::Mode, &TThermostat::SetMode).Default(tmOff);
    property("Step", &TThermostat::Step);
    property("Room", &TThermostat::Room);
    property("Days", &TThermostat::Days);
    property("Schedule", &TThermostat::Schedule, &TThermostat::SetSchedule);
    property("OnChange", &TThermostat::OnChange);
}
