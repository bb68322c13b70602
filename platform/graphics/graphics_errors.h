// Exceptions of the drawing layer.
#pragma once

#include "platform/rtl/exceptions.h"

// A picture that cannot be read, written or made (bad file, unsupported
// format, empty image where a file needs pixels).
KV_DECLARE_EXCEPTION(EInvalidGraphic, Exception);
