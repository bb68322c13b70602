// One SMTP transaction: a mail handed to the mail server of the settings.
//
// Settings come from the environment: KV_SMTP_SERVER "host:port" (default
// "127.0.0.1:25") and KV_MAIL_FROM, the sender address (default the user's
// name "@localhost"). Every step waits at most 20 seconds.
#pragma once

#include <cstdint>
#include <string>

namespace mail {

struct TSmtpSettings {
  std::string host = "127.0.0.1";
  uint16_t port = 25;
  std::string from;
};

// The settings of the environment; raises Exception for a KV_SMTP_SERVER that
// names no port or a KV_MAIL_FROM that is no plain address.
TSmtpSettings SmtpSettingsFromEnvironment();

// Sends `message` (CR LF lines, the whole header and body) from `from` to
// `to` (checked addresses); raises Exception with the server's answer when a
// step is refused, ESocketError when the server cannot be reached or stops
// answering.
void SendSmtp(const TSmtpSettings& settings, const std::string& from, const std::string& to,
              const std::string& message);

// The message with "." doubled at the start of lines (the DATA rule) and the
// final "." line added.
std::string DotStuff(const std::string& message);

}  // namespace mail
