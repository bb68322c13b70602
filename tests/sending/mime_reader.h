// Reading back what the test mail server received, independently of the
// mail stand-in's writer: headers (unfolded, RFC 2047 words decoded), the
// parts of a multipart message and their base64 bodies.
#pragma once

#include <map>
#include <string>
#include <vector>

struct MimePart {
  std::map<std::string, std::string> headers;  // names in lower case, values raw (unfolded)
  std::string body;                            // decoded when base64
  std::string Header(const std::string& name) const;
  // A parameter of a header ("filename" of Content-Disposition).
  std::string Parameter(const std::string& header, const std::string& name) const;
};

struct MimeMail : MimePart {
  std::vector<MimePart> parts;
  // The parts that are attachments, in order.
  std::vector<const MimePart*> Attachments() const;
};

MimeMail ParseMail(const std::string& data);
std::string DecodeBase64(const std::string& text);
// A header value with its encoded words ("=?UTF-8?B?...?=") decoded; UTF-8.
std::string DecodeHeaderWords(const std::string& value);
