// Exceptions of the network layer.
#pragma once

#include "platform/rtl/exceptions.h"

// The connection to a peer failed: it could not be opened, broke, was closed
// by the peer, or a call got no answer in time.
KV_DECLARE_EXCEPTION(ESocketError, Exception);
// Bytes that are no valid frame or message of the wire protocol, or a value
// that cannot be sent (too large, too deep, a kind that cannot cross).
KV_DECLARE_EXCEPTION(EProtocolError, Exception);
