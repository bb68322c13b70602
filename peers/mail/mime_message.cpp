/*
 * Builds a complete mail as one string with CR LF line ends. BuildMessage writes the headers, an
 * empty text part and one part for each attachment, calling on the encoders above it. Addresses,
 * attachment names, content types, message id and boundary go in unchanged, so callers must hand
 * over values without line breaks or quotes; the subject is encoded and the attachment bytes
 * become base64. No function keeps state between calls.
 */
#include "peers/mail/mime_message.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace mail {
namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// A text holding "=?" is encoded even when it is plain ASCII, since a reader could take it for an
// encoded word.
bool IsPlainHeaderText(std::string_view s) {
  if (s.size() > 70 || s.find("=?") != std::string_view::npos) return false;
  for (unsigned char c : s)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

// The length of the UTF-8 sequence that starts with c (1 for a stray byte).
size_t SequenceLength(unsigned char c) {
  if (c >= 0xF0 && c < 0xF8) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

// RFC 5322 date: "Tue, 05 Mar 2024 14:03:09 +0800".
std::string DateText(std::time_t t) {
  static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm tm{};
  localtime_r(&t, &tm);
  long offset = tm.tm_gmtoff / 60;
  // The sign is taken before the offset is made positive, so that the minutes carry no minus of
  // their own: -12600 seconds is -210 minutes and prints as -0330.
  char sign = offset < 0 ? '-' : '+';
  if (offset < 0) offset = -offset;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld", days[tm.tm_wday], tm.tm_mday,
                months[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec, sign, offset / 60,
                offset % 60);
  return buf;
}

}  // namespace

std::string Base64(std::string_view bytes, size_t lineLength) {
  std::string out;
  size_t column = 0;
  auto put = [&](char c) {
    // The break comes before the next character, so the output has no line end after its last
    // line.
    if (lineLength && column == lineLength) {
      out += "\r\n";
      column = 0;
    }
    out += c;
    ++column;
  };
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // Three bytes fill 24 bits, read off as four groups of six. The casts keep bytes from 0x80 up
    // from sign-extending. "Ma" gives "TWE=", one pad for the one absent byte.
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
    put(kBase64Alphabet[(v >> 18) & 63]);
    put(kBase64Alphabet[(v >> 12) & 63]);
    put(i + 1 < bytes.size() ? kBase64Alphabet[(v >> 6) & 63] : '=');
    put(i + 2 < bytes.size() ? kBase64Alphabet[v & 63] : '=');
  }
  return out;
}

std::string EncodeHeaderText(std::string_view utf8) {
  if (IsPlainHeaderText(utf8)) return std::string(utf8);
  // 45 bytes of text make 60 base64 characters: a word of 72 with its frame.
  constexpr size_t kChunk = 45;
  std::string out;
  size_t i = 0;
  while (i < utf8.size()) {
    size_t end = i;
    while (end < utf8.size()) {
      size_t n = SequenceLength(static_cast<unsigned char>(utf8[end]));
      // Whole UTF-8 sequences are taken so that each word decodes on its own. One ASCII letter and
      // 14 three-byte characters make 43 bytes; a fifteenth would make 46, so it opens the next
      // word.
      if (end + n - i > kChunk) break;
      end += n;
    }
    if (end == i) end = std::min(utf8.size(), i + kChunk);
    if (!out.empty()) out += "\r\n ";
    out += "=?UTF-8?B?" + Base64(utf8.substr(i, end - i), 0) + "?=";
    i = end;
  }
  return out;
}

std::string ContentTypeOf(const std::string& fileName) {
  size_t dot = fileName.rfind('.');
  std::string ext;
  if (dot != std::string::npos)
    for (char c : fileName.substr(dot + 1)) ext += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == "gif") return "image/gif";
  if (ext == "jpg" || ext == "jpeg") return "image/jpeg";
  if (ext == "bmp") return "image/bmp";
  if (ext == "png") return "image/png";
  if (ext == "pdf") return "application/pdf";
  return "application/octet-stream";
}

std::string AttachmentName(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  for (char& c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    // Each byte is judged alone, so a three-byte character becomes three underscores. The 0x7F
    // test holds whatever the locale counts as a letter.
    if (!std::isalnum(u) || u > 0x7F) {
      if (c != '.' && c != '-' && c != '_') c = '_';
    }
  }
  // A path ending in a slash leaves an empty name, and names such as ".." are dots alone; both end
  // here.
  if (name.empty() || name.find_first_not_of('.') == std::string::npos) return "attachment";
  return name;
}

std::string BuildMessage(const TMailMessage& m, std::time_t date, const std::string& messageId,
                         const std::string& boundary) {
  std::string out;
  out += "From: " + m.from + "\r\n";
  out += "To: " + m.to + "\r\n";
  out += "Subject: " + EncodeHeaderText(m.subject) + "\r\n";
  out += "Date: " + DateText(date) + "\r\n";
  out += "Message-ID: <" + messageId + ">\r\n";
  out += "MIME-Version: 1.0\r\n";
  out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n";
  out += "\r\n";
  out += "This is a multi-part message in MIME format.\r\n";
  // An empty text part, so that every reader finds a body.
  out += "\r\n--" + boundary + "\r\n";
  out += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 7bit\r\n\r\n";
  for (const TAttachment& a : m.attachments) {
    out += "\r\n--" + boundary + "\r\n";
    out += "Content-Type: " + a.contentType + "; name=\"" + a.name + "\"\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "Content-Disposition: attachment; filename=\"" + a.name + "\"\r\n\r\n";
    out += Base64(a.bytes) + "\r\n";
  }
  // The two dashes at the end close the multipart, with or without attachments.
  out += "\r\n--" + boundary + "--\r\n";
  return out;
}

}  // namespace mail
