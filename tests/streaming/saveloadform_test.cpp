// The form package stand-in: local layout files and the lines worth keeping.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/rtl/codepage.h"
#include "platform/vendor/saveloadform.h"
#include "stream_classes.h"

namespace {

namespace fs = std::filesystem;

// Gives a test a directory of its own and removes it with everything in it when the test's scope
// ends, also after a failed assertion.
struct TempDir {
  fs::path path;
  TempDir() {
    // mkdtemp writes the unique name over the six X characters in place, so it needs a modifiable
    // buffer and the X's must stay at the end.
    std::string t = (fs::temp_directory_path() / "kvstreamXXXXXX").string();
    path = mkdtemp(t.data());
  }
  ~TempDir() { fs::remove_all(path); }
  // Only builds the path; nothing is created on disk.
  AnsiString File(const char* name) const { return (path / name).string(); }
};

std::string Contents(const AnsiString& path) {
  // Binary mode keeps CR LF as two bytes on every platform. A file that cannot be opened gives an
  // empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, destroyed at the end of the statement, so the bytes are flushed and
// the file closed before the next line loads it. An existing file is cut to nothing first.
void Write(const AnsiString& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Writes the form against a new one of the same run-time class, so the text holds only what was
// changed or added since it was built from its resources.
AnsiString Diff(TComponent* form) {
  TComponent* fresh = form->ClassType()->Create(nullptr);
  FreeLater g{fresh};
  return WriteComponentToText(form, fresh);
}

// Makes one change of each kind: a changed value on the form and an added component with a string
// list. The caller frees the form, which owns the box.
TStreamChildForm* Redesigned() {
  auto* f = Create<TStreamChildForm>(nullptr);
  f->Caption = GB("凭证格式");
  auto* box = Create<TBox>(f);
  box->SetName("ExTxt1");
  // Owner and parent are separate: the form owns the box, but the text nests it by parent. Without
  // this call it would be listed directly under the form.
  box->SetParentComponent(f->Panel1);
  box->Lines.Add("a");
  return f;
}

TStringList Lines(std::initializer_list<const char*> l) {
  TStringList out;
  for (const char* s : l) out.Add(s);
  return out;
}

// Copies the lines into a vector, which can be compared as a whole and is printed line by line
// when a test fails.
std::vector<AnsiString> All(const TStringList& l) {
  std::vector<AnsiString> v;
  for (int i = 0; i < l.Count(); ++i) v.push_back(l[i]);
  return v;
}

}  // namespace

TEST(FormPackage, SavedFileLoadsBackIntoTheSameLayout) {
  TempDir dir;
  AnsiString file = dir.File("TStreamChildForm_A1.dat");
  TStreamChildForm* f = Redesigned();
  FreeLater g{f};
  SaveMyFormToFile(f, file, rtl::CP_GB2312);

  AnsiString text = Diff(f);
  TStringList lines;
  lines.SetText(text);
  // Lines counts only the layout text after the four header lines, so the text is split first to
  // get the number.
  EXPECT_EQ(Contents(file), "KVFORM 1\r\nClass=TStreamChildForm\r\nCodePage=936\r\nLines=" +
                                rtl::IntToStr(lines.Count()) + "\r\n" + text);
  // No temporary file may stay beside the saved one.
  EXPECT_FALSE(fs::exists(file + ".tmp"));

  auto* other = Create<TStreamChildForm>(nullptr);
  FreeLater g2{other};
  LoadMyFormFromFile(other, file);
  EXPECT_EQ(Diff(other), text);

  // Loading again into a form that already has the added box changes it.
  other->Caption = "x";
  // The caption was set to "x" just before, so equal text shows that the second load sets values
  // again.
  LoadMyFormFromFile(other, file);
  EXPECT_EQ(Diff(other), text);
  // An equal count shows that ExTxt1 was found by its name and not created a second time.
  EXPECT_EQ(other->ComponentCount(), f->ComponentCount());
}

TEST(FormPackage, FileErrors) {
  TempDir dir;
  TStreamChildForm* f = Redesigned();
  FreeLater g{f};

  // The folders in this path do not exist, so the file cannot be created.
  AnsiString missingFolder = dir.File("no/such/folder.dat");
  EXPECT_THROW(SaveMyFormToFile(f, missingFolder), EInOutError);
  EXPECT_FALSE(fs::exists(missingFolder));

  // A save replaces an older backup of the same name.
  AnsiString file = dir.File("backup.dat");
  Write(file, "old");
  SaveMyFormToFile(f, file);
  EXPECT_EQ(Contents(file).substr(0, 8), "KVFORM 1");

  // A base form, while the file holds the layout of its descendant; the class named in the header
  // must fit the form.
  auto* other = Create<TStreamForm>(nullptr);
  FreeLater g2{other};
  EXPECT_THROW(LoadMyFormFromFile(other, dir.File("absent.dat")), EInOutError);
  try {
    LoadMyFormFromFile(other, file);
    // Reached only when nothing was thrown. The try block stands in for EXPECT_THROW because the
    // message is checked too.
    ADD_FAILURE();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), file + " holds a layout of TStreamChildForm, not of TStreamForm");
  }
  // Contents whose header cannot be accepted. In the third case the header promises five lines and
  // one follows; in the last the keys are right and only their order is wrong.
  struct Case {
    const char* what;
    std::string bytes;
  } bad[] = {
      {"no header", "inherited StreamForm: TStreamForm\r\nend\r\n"},
      {"empty", ""},
      {"line count too big", "KVFORM 1\r\nClass=TStreamForm\r\nCodePage=936\r\nLines=5\r\nend\r\n"},
      {"line count not a number", "KVFORM 1\r\nClass=TStreamForm\r\nCodePage=936\r\nLines=x\r\n"},
      {"keys out of order", "KVFORM 1\r\nCodePage=936\r\nClass=TStreamForm\r\nLines=0\r\n"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.what);
    AnsiString path = dir.File("bad.dat");
    Write(path, c.bytes);
    EXPECT_THROW(LoadMyFormFromFile(other, path), EReadError);
  }
  // A layout that does not read is the reader's error, and the form stays whole.
  AnsiString broken = dir.File("broken.dat");
  Write(broken, "KVFORM 1\r\nClass=TStreamForm\r\nCodePage=936\r\nLines=3\r\ninherited StreamForm: TStreamForm\r\n  Wdth = 1\r\nend\r\n");
  try {
    LoadMyFormFromFile(other, broken);
    ADD_FAILURE();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Line 2: Error reading StreamForm.Wdth: Property Wdth does not exist");
  }
  // The caption from the form's resource is still there after all the failed loads above.
  EXPECT_EQ(other->Caption, GB("基本窗体"));
}

TEST(FormPackage, NeededLinesDropOnlyWhatCannotBeReadBack) {
  // The writer's own text: every line kept.
  TStreamChildForm* f = Redesigned();
  FreeLater g{f};
  TStringList written;
  written.SetText(Diff(f));
  // Each value in this text can be set again, so nothing is dropped.
  EXPECT_EQ(All(GetMyNeedProp(written)), All(written));

  // Read-only and sub-object values go, with every line of their value; the rest stays.
  TStringList lines = Lines({"inherited StreamForm: TStreamForm",
                             "Caption = 'kept'",
                             "inherited Panel1: TBox",
                             "Count = 3",
                             "Font = (",
                             "'a'",
                             "'b')",
                             "Font.Name = 'Arial'",
                             "Bogus = 1",
                             "Glyph.Data = {00}",
                             "object Other: TUnknownClass",
                             "Count = 3",
                             "end",
                             "end",
                             "end"});
  // Four of the 15 lines go: Count of Panel1, which has no setter, and the three lines of "Font =
  // (". Font.Name stays because its path ends in a property that can be set. Names that cannot be
  // looked up stay too: Bogus, the Data of Glyph, and Count inside a class that is not registered.
  EXPECT_EQ(All(GetMyNeedProp(lines)), (std::vector<AnsiString>{"inherited StreamForm: TStreamForm",
                                                                "Caption = 'kept'",
                                                                "inherited Panel1: TBox",
                                                                "Font.Name = 'Arial'",
                                                                "Bogus = 1",
                                                                "Glyph.Data = {00}",
                                                                "object Other: TUnknownClass",
                                                                "Count = 3",
                                                                "end",
                                                                "end",
                                                                "end"}));

  // What GetMyNeedProp keeps of a text without unknown names reads back.
  TStringList readable = Lines({"inherited StreamForm: TStreamForm", "inherited Panel1: TBox", "Count = 3",
                                "Caption = 'p'", "end", "end"});
  // Only the Count line is gone here. Left in, it would ask the reader to set a property that has
  // no setter.
  AnsiString kept = GetMyNeedProp(readable).Text();
  auto* other = Create<TStreamForm>(nullptr);
  FreeLater g2{other};
  ReadComponentFromText(other, kept);
  EXPECT_EQ(other->Panel1->Caption(), "p");

  // A text that does not parse comes back whole.
  TStringList broken = Lines({"inherited StreamForm: TStreamForm", "Count = 3"});
  // The closing "end" is missing, so there is no structure to judge the lines by and none is
  // dropped.
  EXPECT_EQ(All(GetMyNeedProp(broken)), All(broken));
}
