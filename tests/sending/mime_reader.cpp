/*
 * Turns the raw text of a mail into headers and parts that a test can compare. ParseMail has
 * ReadEntity split the headers from the body, cuts a multipart body at its boundary and runs each
 * piece through ReadEntity again, decoding base64 bodies. It goes one level deep: a multipart
 * inside a part stays as text. Header values are kept raw, so a caller passes them through
 * DecodeHeaderWords when it wants the readable text. Input that breaks the expected form raises
 * std::runtime_error in the places that check for it.
 */
#include "sending/mime_reader.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

std::string Lower(std::string s) {
  // The character is taken as unsigned because tolower is undefined for negative values, which
  // bytes above 127 can be.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string TrimSpace(const std::string& s) {
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
  // A text of blanks only has no first character to keep; without this case substr would throw.
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Splits "headers CRLF CRLF body" and unfolds the header lines.
void ReadEntity(const std::string& text, MimePart& part) {
  // Without an empty line the whole text counts as headers and the body is empty.
  size_t end = text.find("\r\n\r\n");
  std::string head = text.substr(0, end);
  part.body = end == std::string::npos ? std::string() : text.substr(end + 4);
  std::string name, value;
  // A header is stored only when the next one starts or the headers end, because folded lines may
  // still add to it. When a name comes twice, the later value replaces the earlier.
  auto flush = [&] {
    if (!name.empty()) part.headers[Lower(name)] = TrimSpace(value);
    name.clear();
    value.clear();
  };
  size_t pos = 0;
  while (pos < head.size()) {
    size_t eol = head.find("\r\n", pos);
    std::string line = head.substr(pos, eol == std::string::npos ? std::string::npos : eol - pos);
    pos = eol == std::string::npos ? head.size() : eol + 2;
    if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
      value += line;  // a folded continuation
      continue;
    }
    flush();
    // Only the first colon divides the line, so a time such as 09:05:07 stays whole in the value.
    size_t colon = line.find(':');
    if (colon == std::string::npos) throw std::runtime_error("not a header line: " + line);
    name = line.substr(0, colon);
    value = line.substr(colon + 1);
  }
  // The last header has no following line that would store it.
  flush();
}

}  // namespace

std::string MimePart::Header(const std::string& name) const {
  auto it = headers.find(Lower(name));
  return it == headers.end() ? std::string() : it->second;
}

// The name is looked up in a lower-case copy of the same length, so the position also fits the
// original, whose case is kept. In attachment; filename="p1.gif" the name is found at 12, the
// quote is at 21 and the six characters from 22 are returned.
std::string MimePart::Parameter(const std::string& header, const std::string& name) const {
  std::string value = Header(header);
  std::string lower = Lower(value);
  size_t at = lower.find(Lower(name) + "=");
  if (at == std::string::npos) return {};
  at += name.size() + 1;
  if (at < value.size() && value[at] == '"') {
    size_t close = value.find('"', at + 1);
    return value.substr(at + 1, close - at - 1);
  }
  size_t end = value.find(';', at);
  return TrimSpace(value.substr(at, end == std::string::npos ? std::string::npos : end - at));
}

// The pointers refer to elements of parts and hold only while this mail lives and parts is not
// changed.
std::vector<const MimePart*> MimeMail::Attachments() const {
  std::vector<const MimePart*> out;
  for (const MimePart& p : parts)
    if (Lower(p.Header("Content-Disposition")).rfind("attachment", 0) == 0) out.push_back(&p);
  return out;
}

std::string DecodeBase64(const std::string& text) {
  std::string out;
  unsigned value = 0;
  int bits = 0;
  for (unsigned char c : text) {
    int v;
    if (c >= 'A' && c <= 'Z') v = c - 'A';
    else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
    else if (c >= '0' && c <= '9') v = c - '0' + 52;
    else if (c == '+') v = 62;
    else if (c == '/') v = 63;
    else if (c == '=') break;
    else if (c == '\r' || c == '\n') continue;
    else throw std::runtime_error("not base64");
    // Each character adds 6 bits, and a byte leaves once 8 are there. For "Zm8=": 25 and 38 give
    // 12 bits, of which "f" leaves and 4 stay; 60 makes them 10, "o" leaves, and the last 2 are
    // dropped at the "=".
    value = (value << 6) | static_cast<unsigned>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((value >> bits) & 0xFF);
    }
  }
  return out;
}

std::string DecodeHeaderWords(const std::string& value) {
  std::string out;
  size_t pos = 0;
  // Is not set back: the loop goes round again only after a word, so each later gap begins right
  // behind one.
  bool lastWasWord = false;
  while (pos < value.size()) {
    size_t start = value.find("=?", pos);
    if (start == std::string::npos) {
      out += value.substr(pos);
      break;
    }
    std::string between = value.substr(pos, start - pos);
    // White space between two encoded words is dropped.
    if (!(lastWasWord && between.find_first_not_of(" \t\r\n") == std::string::npos)) out += between;
    // For "=?UTF-8?B?Zg==?=" these are 7, 9 and 14, and the four characters from 10 are the
    // base64. If a search fails, npos + 1 wraps to 0, so the next one is still valid and the check
    // below catches it.
    size_t q1 = value.find('?', start + 2), q2 = value.find('?', q1 + 1), end = value.find("?=", q2 + 1);
    if (q1 == std::string::npos || q2 == std::string::npos || end == std::string::npos)
      throw std::runtime_error("broken encoded word");
    std::string charset = Lower(value.substr(start + 2, q1 - start - 2));
    std::string encoding = Lower(value.substr(q1 + 1, q2 - q1 - 1));
    if (charset != "utf-8" || encoding != "b") throw std::runtime_error("unexpected encoded word " + charset);
    out += DecodeBase64(value.substr(q2 + 1, end - q2 - 1));
    pos = end + 2;
    lastWasWord = true;
  }
  return out;
}

MimeMail ParseMail(const std::string& data) {
  MimeMail mail;
  ReadEntity(data, mail);
  std::string boundary = mail.Parameter("Content-Type", "boundary");
  // A mail that is not multipart keeps its body as received, not decoded.
  if (boundary.empty()) return mail;
  const std::string delimiter = "\r\n--" + boundary;
  // The line break before a boundary belongs to the delimiter and not to the part. The one added
  // here lets a boundary on the very first line match too.
  std::string body = "\r\n" + mail.body;
  size_t pos = body.find(delimiter);
  while (pos != std::string::npos) {
    size_t start = pos + delimiter.size();
    if (body.compare(start, 2, "--") == 0) break;  // the closing delimiter
    start = body.find("\r\n", start) + 2;
    size_t next = body.find(delimiter, start);
    // A part has to be followed by another delimiter, so a message cut off before its closing one
    // raises.
    if (next == std::string::npos) throw std::runtime_error("unterminated part");
    MimePart part;
    ReadEntity(body.substr(start, next - start), part);
    if (Lower(part.Header("Content-Transfer-Encoding")) == "base64") part.body = DecodeBase64(part.body);
    mail.parts.push_back(std::move(part));
    // The delimiter that ended this part also opens the next one or closes the mail.
    pos = next;
  }
  return mail;
}
