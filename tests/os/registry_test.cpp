/*
 * Runs TRegistry and the class lookup against a registry kept as a text file in a temporary
 * folder. SetUp writes the sample and names it as the registry file, so a test reads known data. A
 * test then picks a root key, opens a path below it and reads values from the key that is open.
 */
#include <gtest/gtest.h>

#include "os/test_folder.h"
#include "platform/os/class_registration.h"
#include "platform/os/registry.h"
#include "platform/rtl/codepage.h"

namespace {

// The oddities feed assertions: 0000001f is hexadecimal, 1 * 16 + 15 = 31; the quotes keep Looks a
// string although its text resembles a dword; the halvern section is in lower case with a trailing
// backslash; GoAhead has blanks around its value; Half.Registered has no Factory.
const char* kRegistry =
    "[HKEY_LOCAL_MACHINE\\Software\\KVR\\Orvasto]\n"
    "ClientPath=/srv/orvasto\n"
    "ProfileType=0\n"
    "Count=dword:0000001f\n"
    "Looks=\"dword:1\"\n"
    "Name=资产\n"
    "[hkey_local_machine\\software\\rupx\\halvern\\]\n"
    "GoAhead= 1 \n"
    "[HKEY_CLASSES_ROOT\\Tallyqs.Class1]\n"
    "Library=/opt/lib/tallyqs.so\n"
    "Factory=CreateTallyqs\n"
    "[HKEY_CLASSES_ROOT\\Half.Registered]\n"
    "Library=/opt/lib/half.so\n";

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("registry.ini", kRegistry);
    os::SetRegistryFile(folder_ / "registry.ini");
  }
  void TearDown() override { os::SetRegistryFile(""); }
  TestFolder folder_;
};

}  // namespace

TEST_F(RegistryTest, OpensKeysIgnoringCaseAndReadsValues) {
  TRegistry reg;
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(reg.OpenKeyReadOnly("SOFTWARE\\kvr\\orvasto"));
  EXPECT_EQ(reg.ReadString("clientpath"), "/srv/orvasto");
  EXPECT_EQ(reg.ReadString("ServerPath"), "");  // a missing value reads empty
  EXPECT_FALSE(reg.ValueExists("ServerPath"));
  EXPECT_EQ(reg.ReadInteger("Count"), 31);
  EXPECT_EQ(reg.ReadString("Looks"), "dword:1");
  EXPECT_EQ(reg.ReadString("Name"), GB("资产"));  // handed out in the system code page
  // Types are not converted: a dword does not read as a string, nor a path as a number. A missing
  // value is empty as a string but raises as an integer.
  EXPECT_THROW(reg.ReadString("Count"), ERegistryException);
  EXPECT_THROW(reg.ReadInteger("ClientPath"), ERegistryException);
  EXPECT_THROW(reg.ReadInteger("Missing"), ERegistryException);
  TStringList names;
  reg.GetValueNames(names);
  EXPECT_EQ(names.CommaText(), "ClientPath,ProfileType,Count,Looks,Name");
  // The leading backslash is accepted, and the path counts from the root key although another key
  // is open.
  ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\RUPX\\Halvern"));
  EXPECT_EQ(reg.ReadString("GoAhead"), "1");
}

TEST_F(RegistryTest, MissingKeysAndParentKeys) {
  TRegistry reg;
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  EXPECT_FALSE(reg.OpenKeyReadOnly("Software\\KVR\\Other"));
  EXPECT_FALSE(reg.HasCurrentKey());
  // The failed opening leaves no key open, so even a value name that exists elsewhere reads empty.
  EXPECT_EQ(reg.ReadString("ClientPath"), "");
  EXPECT_TRUE(reg.OpenKeyReadOnly("Software\\KVR"));  // exists as the parent of a key
  EXPECT_FALSE(reg.ValueExists("ClientPath"));
  EXPECT_TRUE(reg.KeyExists("Software\\KVR\\Orvasto"));
  EXPECT_FALSE(reg.KeyExists("Software\\KV"));
  reg.SetRootKey(HKEY_CURRENT_USER);
  EXPECT_FALSE(reg.OpenKeyReadOnly("Software\\KVR\\Orvasto"));
}

TEST_F(RegistryTest, TheFileComesFromKvRegistryAndIsReadAtEveryOpening) {
  os::SetRegistryFile("");
  unsetenv("KV_REGISTRY");
  TRegistry reg;
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  EXPECT_FALSE(reg.OpenKeyReadOnly("Software\\KVR\\Orvasto"));
  setenv("KV_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
  EXPECT_TRUE(reg.OpenKeyReadOnly("Software\\KVR\\Orvasto"));
  // Same path, new content: the value can be /changed only if the opening reads the file again.
  folder_.Write("registry.ini", "[HKEY_LOCAL_MACHINE\\Software\\KVR\\Orvasto]\nClientPath=/changed\n");
  EXPECT_TRUE(reg.OpenKeyReadOnly("Software\\KVR\\Orvasto"));
  EXPECT_EQ(reg.ReadString("ClientPath"), "/changed");
  unsetenv("KV_REGISTRY");
}

TEST_F(RegistryTest, AutomationClassRegistrations) {
  os::TClassRegistration r;
  ASSERT_TRUE(os::FindClassRegistration("tallyqs.class1", r));
  EXPECT_EQ(r.Library, "/opt/lib/tallyqs.so");
  EXPECT_EQ(r.Factory, "CreateTallyqs");
  EXPECT_FALSE(os::FindClassRegistration("Half.Registered", r));
  EXPECT_FALSE(os::FindClassRegistration("Unknown.Class", r));
  EXPECT_FALSE(os::FindClassRegistration("", r));
}
