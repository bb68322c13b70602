/*
 * Aborts through a C++ throw, so destructors run up to the catching handler.
 */
#include "platform/rtl/exceptions.h"

void Abort() { throw EAbort("Operation aborted"); }
