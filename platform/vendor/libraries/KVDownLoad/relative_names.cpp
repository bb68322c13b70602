/*
 * Splits a name into steps and refuses it at the first step that could lead outside the folder. On
 * refusal the steps are emptied and the reason is set, so no partial path is left behind.
 */
#include "relative_names.h"

namespace kvdownload {

bool SplitRelativeName(const std::string& utf8, std::vector<std::string>& steps, std::string& reason) {
  steps.clear();
  auto refuse = [&](const char* why) {
    reason = why;
    steps.clear();
    return false;
  };
  if (utf8.find('\0') != std::string::npos) return refuse("a NUL byte in the name");
  if (!utf8.empty() && (utf8[0] == '/' || utf8[0] == '\\')) return refuse("an absolute name");
  size_t start = 0;
  while (start <= utf8.size()) {
    size_t end = utf8.find_first_of("/\\", start);
    if (end == std::string::npos) end = utf8.size();
    std::string step = utf8.substr(start, end - start);
    if (step == "..") return refuse("a \"..\" step");
    // The colon is checked until a first step is kept, so "./C:" is refused too, while "a/b:c"
    // passes.
    if (steps.empty() && step.find(':') != std::string::npos) return refuse("a drive name");
    if (!step.empty() && step != ".") steps.push_back(step);
    start = end + 1;
  }
  if (steps.empty()) return refuse("an empty name");
  return true;
}

std::string JoinSteps(const std::vector<std::string>& steps) {
  std::string out;
  for (const auto& s : steps) out += (out.empty() ? "" : "/") + s;
  return out;
}

}  // namespace kvdownload
