// The message table answers every code the option forms raise with a format
// pattern that fits the arguments they pass.
#include "manager_fixture.h"
#include "platform/rtl/format.h"

namespace {

struct MessageCase {
  const char* type;
  const char* number;
  int arguments;  // texts the forms pass with the code
};

// Codes the forms raise, with the numbers as the manager receives them (a
// silent "-1" arrives without its "-"), and the texts used as arguments.
const MessageCase kCodes[] = {
    {"E", "1", 0},      {"E", "000005", 0}, {"E", "000006", 0}, {"E", "000030", 1}, {"E", "000036", 0},
    {"E", "000037", 0}, {"W", "000014", 0}, {"W", "000002", 3}, {"W", "000003", 3}, {"I", "000003", 1},
    {"R", "200235", 0}, {"E", "000025", 6}, {"W", "000006", 1}, {"I", "000012", 4}, {"E", "100319", 0},
    {"E", "000003", 1}, {"W", "000004", 1}, {"E", "100007", 0}, {"I", "000011", 0}, {"R", "100235", 0},
    {"R", "100236", 0}, {"E", "000015", 0}, {"E", "000016", 0},
};

// The "%" directives of a pattern; each must be a plain %s.
int TextPlaceholders(const std::string& pattern, std::string& bad) {
  int count = 0;
  for (size_t i = pattern.find('%'); i != std::string::npos; i = pattern.find('%', i + 2)) {
    if (i + 1 < pattern.size() && pattern[i + 1] == 's')
      ++count;
    else
      bad = pattern.substr(i, 2);
  }
  return count;
}

TEST_F(ManagerTest, EveryCodeHasATextWhosePlaceholdersFitItsArguments) {
  for (const auto& c : kCodes) {
    SCOPED_TRACE(std::string(c.type) + ";" + c.number);
    Variant text = manager.Call("GetMessage", {Variant(c.type), Variant(c.number)});
    ASSERT_EQ(text.VarType(), varString);
    std::string pattern = text.AsString();
    EXPECT_EQ(pattern.find("not in the message table"), std::string::npos);
    EXPECT_NE(Utf8(text).find_first_of("\xe4\xe5\xe6\xe7\xe8\xe9"), std::string::npos) << "a Chinese text";
    std::string bad;
    EXPECT_EQ(TextPlaceholders(pattern, bad), c.arguments);
    EXPECT_EQ(bad, "");
    std::vector<Variant> args(c.arguments, Variant("x"));
    EXPECT_NO_THROW(rtl::Format(pattern, args));
  }
}

TEST_F(ManagerTest, MessagesTakeWideArgumentsAndShortNumbers) {
  EXPECT_EQ(Utf8(manager.Call("GetMessage", {Variant(u"E"), Variant(u"000006")})),
            Utf8(manager.Call("GetMessage", {Variant("E"), Variant("6")})));
  Variant missing = manager.Call("GetMessage", {Variant("E"), Variant("999999")});
  EXPECT_NE(missing.AsString().find("E;999999 is not in the message table"), std::string::npos);
}

}  // namespace
