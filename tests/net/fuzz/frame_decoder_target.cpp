// Fuzz target of the frame decoder: any bytes either decode to a message or
// are refused with EProtocolError; nothing else may happen (no crash, no
// other exception, no unbounded allocation). A decoded message must encode
// again and decode to the same message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/net/wire_format.h"

namespace {

net::WireLimits FuzzLimits() {
  net::WireLimits l;
  l.maxFrameBytes = 1u << 20;
  l.maxStringBytes = 1u << 16;
  l.maxArrayElements = 1u << 16;
  l.maxDepth = 16;
  return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const net::WireLimits limits = FuzzLimits();
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  net::Message message;
  try {
    message = net::DecodeFrame(bytes, limits);
  } catch (const EProtocolError&) {
    return 0;
  }
  std::string again = net::EncodeFrame(message, limits);
  net::Message back = net::DecodeFrame(again, limits);
  if (net::EncodeFrame(back, limits) != again) std::abort();
  return 0;
}
