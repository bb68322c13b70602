// Messages of the wire protocol over a TCP socket.
#pragma once

#include <optional>

#include "platform/net/socket.h"
#include "platform/net/wire_format.h"

namespace net {

void SendMessage(TcpSocket& socket, const Message& message, const WireLimits& limits, Clock::time_point deadline);

// Waits for the next message until `headerDeadline`; once a header arrived
// the rest of the frame must follow before `frameDeadline` (the earlier of the
// two when both are given). Answers nothing when the peer closed the
// connection between frames; raises ESocketError or EProtocolError otherwise.
std::optional<Message> ReceiveMessage(TcpSocket& socket, const WireLimits& limits, Clock::time_point headerDeadline,
                                      std::chrono::milliseconds frameTimeout);

}  // namespace net
