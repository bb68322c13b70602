#include "platform/net/frame_io.h"

#include <algorithm>

namespace net {

void SendMessage(TcpSocket& socket, const Message& message, const WireLimits& limits, Clock::time_point deadline) {
  socket.SendAll(EncodeFrame(message, limits), deadline);
}

std::optional<Message> ReceiveMessage(TcpSocket& socket, const WireLimits& limits, Clock::time_point headerDeadline,
                                      std::chrono::milliseconds frameTimeout) {
  char header[kFrameHeaderSize];
  if (!socket.ReceiveExact(header, 1, headerDeadline, true)) return std::nullopt;
  Clock::time_point frameDeadline = std::min(headerDeadline, DeadlineAfter(frameTimeout));
  socket.ReceiveExact(header + 1, kFrameHeaderSize - 1, frameDeadline);
  FrameHeader h = ParseFrameHeader(std::string_view(header, kFrameHeaderSize), limits);
  // The buffer grows with the bytes that really arrive, so a header that
  // announces a large frame reserves no memory by itself.
  constexpr size_t kChunk = 1u << 20;
  std::string payload;
  while (payload.size() < h.payloadSize) {
    size_t at = payload.size();
    size_t n = std::min<size_t>(kChunk, h.payloadSize - at);
    payload.resize(at + n);
    socket.ReceiveExact(payload.data() + at, n, frameDeadline);
  }
  return DecodePayload(h.type, payload, limits);
}

}  // namespace net
