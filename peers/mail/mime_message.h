// Internet messages of the mail stand-in: one mail with its attachments as
// MIME text (multipart/mixed, base64 attachments, lines ending in CR LF),
// header texts in UTF-8 written as RFC 2047 encoded words.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace mail {

struct TAttachment {
  std::string name;         // the file name shown to the receiver (already made safe)
  std::string contentType;  // "image/gif", ...
  std::string bytes;
};

struct TMailMessage {
  std::string from;     // a checked address
  std::string to;       // a checked address
  std::string subject;  // UTF-8, no control characters
  std::vector<TAttachment> attachments;
};

// Base64 with lines of at most `lineLength` characters (0: one line), CR LF between lines.
std::string Base64(std::string_view bytes, size_t lineLength = 76);

// A header text: printable ASCII of at most 70 characters as it stands, any
// other as UTF-8 "B" encoded words of at most 75 characters, folded.
std::string EncodeHeaderText(std::string_view utf8);

// The content type of an attachment by the extension of its name.
std::string ContentTypeOf(const std::string& fileName);

// The name an attachment is sent under: the last part of a path, with every
// byte but letters, digits, ".", "-" and "_" replaced by "_"; "attachment"
// when nothing is left.
std::string AttachmentName(const std::string& path);

// The whole message. `boundary` must not occur in base64 text (it holds "=").
std::string BuildMessage(const TMailMessage& m, std::time_t date, const std::string& messageId,
                         const std::string& boundary);

}  // namespace mail
