// The parameter array of a host command from the host stand-in's --arg
// values, as the controller reads it: an integer value becomes an integer,
// "true" or "false" (any case) a Boolean, "[A,B,...]" an array of texts (a
// voucher key such as "[C401,20240301001]", "[C401,]" with an empty number),
// anything else a text in the system code page.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/variant.h"

Variant HostCommandParams(const std::vector<std::string>& args);
