#!/bin/sh
# Builds the thermostat without CMake, against the package installed in $PREFIX: the
# form file checked and embedded by vcl-check-form, the flags and libraries from
# pkg-config, and a C++20 compiler.
set -e
export PKG_CONFIG_PATH="$PREFIX/lib/pkgconfig"
"$PREFIX/bin/vcl-check-form" --embed forms.cpp main_form.dfm
"${CXX:-c++}" -std=c++20 -o thermostat main.cpp main_form.cpp thermostat.cpp forms.cpp \
    $(pkg-config --cflags --libs orvex5 vcl50app)
