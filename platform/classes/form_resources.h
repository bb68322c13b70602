// Form resources: the form-text of each form class, embedded at build time
// (one generated source per *.dfm file) and found by class name.
#pragma once

#include "platform/rtl/strings.h"

// Registers the UTF-8 resource text of a class; returns true (for static initialisers).
bool RegisterFormResource(const char* className, const char* utf8Text);
// The resource text of a class, or nullptr when the class has none.
const char* FindFormResource(std::string_view className);
