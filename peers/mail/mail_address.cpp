/*
 * Judges an address by its form alone, scanning for forbidden bytes and then splitting it at its
 * single "@".
 */
#include "peers/mail/mail_address.h"

#include <cstring>

namespace mail {

bool IsPlainAddress(const std::string& address) {
  if (address.empty() || address.size() > 254) return false;
  for (unsigned char c : address)
    if (c <= 0x20 || c >= 0x7F || std::strchr("<>()[]\\\",;:", c)) return false;
  size_t at = address.find('@');
  if (at == std::string::npos || at == 0 || at + 1 == address.size()) return false;
  if (address.find('@', at + 1) != std::string::npos) return false;
  std::string domain = address.substr(at + 1);
  // Dots must separate non-empty labels: "a@b" passes, "a@b..c" does not.
  return domain.front() != '.' && domain.back() != '.' && domain.find("..") == std::string::npos;
}

}  // namespace mail
