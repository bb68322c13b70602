// The wire protocol of late-bound calls (docs/wire-protocol.md): frames,
// messages and the Variant encoding. Everything here works on bytes in memory;
// frame_io.h moves frames over a socket.
//
// Every length read from the wire is checked against WireLimits and against
// the bytes actually present before anything is allocated; a bad frame raises
// EProtocolError with a message that says what was wrong.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/net/net_errors.h"
#include "platform/rtl/dispatch.h"

namespace net {

constexpr uint8_t kProtocolVersion = 1;
constexpr size_t kFrameHeaderSize = 12;

enum class FrameType : uint8_t { Hello = 1, Welcome = 2, Call = 3, Result = 4, Error = 5 };

struct WireLimits {
  uint32_t maxFrameBytes = 64u << 20;      // payload of one frame
  uint32_t maxStringBytes = 32u << 20;     // one text (ANSI bytes, or UTF-16 bytes)
  uint32_t maxArrayElements = 16u << 20;   // elements of one array (all dimensions)
  int maxDepth = 32;                       // arrays nested in arrays
  uint16_t maxArguments = 64;              // arguments of one call
  uint32_t maxNameBytes = 256;             // member names and programmatic identifiers
};

struct FrameHeader {
  FrameType type = FrameType::Hello;
  uint32_t payloadSize = 0;
};

// The 12 header bytes: magic "KVAW", version, type, two reserved zero bytes,
// payload size (little-endian). Raises EProtocolError for anything else.
FrameHeader ParseFrameHeader(std::string_view header, const WireLimits& limits);
// Header and payload of one frame; a payload above the limit raises.
std::string BuildFrame(FrameType type, std::string_view payload, const WireLimits& limits);

struct HelloMessage {
  AnsiString progId;  // the object the client wants
};
struct WelcomeMessage {
  AnsiString serverName;  // the object's DispatchName
};
struct CallMessage {
  uint32_t callId = 0;
  DispatchKind kind = DispatchKind::Method;
  AnsiString member;
  std::vector<Variant> args;
};
struct ResultMessage {
  uint32_t callId = 0;
  Variant result;
  // The arguments whose value the call changed: (index, new value).
  std::vector<std::pair<uint16_t, Variant>> changed;
};
struct ErrorMessage {
  uint32_t callId = 0;  // 0 when the error answers no call (hello, bad frame)
  AnsiString className;
  AnsiString message;
  AnsiString source;
  int32_t code = -1;
};
using Message = std::variant<HelloMessage, WelcomeMessage, CallMessage, ResultMessage, ErrorMessage>;

// Payloads of the five messages. Encoding raises EProtocolError for a value
// that cannot cross (a dispatch object, too long, too deep).
std::string EncodePayload(const Message& message, const WireLimits& limits);
// The message of a frame's payload; the payload must be used up exactly.
Message DecodePayload(FrameType type, std::string_view payload, const WireLimits& limits);
FrameType TypeOf(const Message& message);

// One whole frame (header and payload) to a message: the frame decoder.
Message DecodeFrame(std::string_view frame, const WireLimits& limits);
std::string EncodeFrame(const Message& message, const WireLimits& limits);

// A single Variant, for tests and for the fuzz target.
std::string EncodeVariant(const Variant& value, const WireLimits& limits);
Variant DecodeVariant(std::string_view bytes, const WireLimits& limits);

}  // namespace net
