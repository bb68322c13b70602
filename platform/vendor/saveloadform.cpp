/*
 * Saves a form's layout as text behind a four-line header and loads it back. Saving streams the
 * form against a fresh instance of its class, drops the lines that GetMyNeedProp finds unreadable,
 * and moves a finished temporary file into place. Loading checks the whole header before
 * ReadComponentFromText touches the form. Save and load must agree on the order and number of
 * header lines.
 */
#include "platform/vendor/saveloadform.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "platform/classes/collection.h"
#include "platform/classes/component_stream.h"
#include "platform/classes/form_text_reader.h"
#include "platform/rtl/codepage.h"

namespace {

// Loading compares the whole first line with this text, so changing it makes existing files
// unreadable.
constexpr const char* kMagic = "KVFORM 1";

std::vector<AnsiString> SplitLines(std::string_view text) {
  TStringList l;
  l.SetText(text);
  std::vector<AnsiString> out;
  for (int i = 0; i < l.Count(); ++i) out.push_back(l[i]);
  return out;
}

// True when the class (and, along a dotted path, its sub-objects' classes)
// knows the property and it cannot take the value back.
bool Unreadable(TClass cls, const TFormProperty& prop) {
  TClass c = cls;
  std::vector<AnsiString> seg;
  // Splits the path at its dots: "Font.Name" becomes "Font" and "Name".
  for (size_t start = 0;;) {
    size_t dot = prop.path.find('.', start);
    seg.push_back(prop.path.substr(start, dot == AnsiString::npos ? AnsiString::npos : dot - start));
    if (dot == AnsiString::npos) break;
    start = dot + 1;
  }
  // Walks every segment but the last through the declared property classes. An unknown name or a
  // string list ends the walk as readable, leaving the verdict to the reader; a step that is no
  // plain sub-object cannot be followed and makes the line unreadable.
  for (size_t i = 0; i + 1 < seg.size(); ++i) {
    const TPropInfo* p = c->FindProperty(seg[i]);
    if (!p || p->isStrings) return false;
    if (p->kind != TTypeKind::tkClass || p->isComponentRef || !p->propClass) return true;
    c = p->propClass;
  }
  const TPropInfo* p = c->FindProperty(seg.back());
  if (!p) return false;
  // A sub-object as a whole takes a value only when it is a collection and the text holds one;
  // string lists and component references fall through to the Writable test.
  if (p->kind == TTypeKind::tkClass && !p->isStrings && !p->isComponentRef)
    return !(p->propClass && p->propClass->InheritsFrom(TCollection::StaticClass()) &&
             prop.value.kind == TFormValue::Kind::Collection);
  return !p->Writable();
}

// Sorts line numbers into keep and drop for the object and its children. Properties of a class
// that GetClass does not find are all kept, and a value over several lines is marked as a whole.
void Mark(const TFormObject& obj, std::set<int>& keep, std::set<int>& drop) {
  keep.insert(obj.line);
  keep.insert(obj.endLine);
  TClass cls = GetClass(obj.className);
  for (const auto& p : obj.properties) {
    auto& to = (cls && Unreadable(cls, p)) ? drop : keep;
    for (int l = p.line; l <= p.lastLine; ++l) to.insert(l);
  }
  for (const auto& c : obj.children) Mark(c, keep, drop);
}

std::string ReadFile(const AnsiString& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EInOutError("Cannot open file " + path);
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) throw EInOutError("Cannot read file " + path);
  return s.str();
}

}  // namespace

TStringList GetMyNeedProp(const TStringList& lines) {
  AnsiString text;
  // One line feed per list line keeps the parser's line numbers in step with the list: line n of
  // the text is lines[n - 1].
  for (int i = 0; i < lines.Count(); ++i) text += lines[i] + "\n";
  TFormObject tree;
  try {
    tree = ParseFormText(text);
  } catch (const EParserError&) {
    return lines;
  }
  std::set<int> keep, drop;
  Mark(tree, keep, drop);
  TStringList out;
  // keep wins over drop, so a line shared with an object's start, its end or a readable property
  // stays.
  for (int i = 0; i < lines.Count(); ++i)
    if (!drop.count(i + 1) || keep.count(i + 1)) out.Add(lines[i]);
  return out;
}

void SaveMyFormToFile(TComponent* form, const AnsiString& path, int codePage) {
  if (!codePage) codePage = rtl::SystemCodePage();
  // The deleter calls Free, so the instance is also released when the streaming throws.
  std::unique_ptr<TComponent, void (*)(TComponent*)> fresh(form->ClassType()->Create(nullptr),
                                                          [](TComponent* c) { c->Free(); });
  TStringList all;
  all.SetText(WriteComponentToText(form, fresh.get(), codePage));
  fresh.reset();
  TStringList lines = GetMyNeedProp(all);

  AnsiString out = AnsiString(kMagic) + "\r\nClass=" + form->ClassName() + "\r\nCodePage=" + rtl::IntToStr(codePage) +
                   "\r\nLines=" + rtl::IntToStr(lines.Count()) + "\r\n";
  for (int i = 0; i < lines.Count(); ++i) out += lines[i] + "\r\n";

  // The temporary file lies beside the target, so the rename stays in one folder and the old
  // layout survives a failed write.
  AnsiString temp = path + ".tmp";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (!f) throw EInOutError("Cannot create file " + path);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Closing before the test brings errors of the last flush into the stream state.
    f.close();
    if (!f) {
      std::remove(temp.c_str());
      throw EInOutError("Cannot write file " + path);
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    throw EInOutError("Cannot create file " + path);
  }
}

void LoadMyFormFromFile(TComponent* form, const AnsiString& path, const TReadOptions& filters) {
  std::vector<AnsiString> lines = SplitLines(ReadFile(path));
  auto bad = [&path]() { return EReadError(path + " is no form layout file"); };
  if (lines.size() < 4 || lines[0] != kMagic) throw bad();
  auto value = [&](size_t i, const char* key) {
    AnsiString k = AnsiString(key) + "=";
    if (!rtl::StartsText(k, lines[i])) throw bad();
    return lines[i].substr(k.size());
  };
  AnsiString cls = value(1, "Class");
  int64_t codePage, count;
  // Four header lines come before the text, so a file of 10 lines must say Lines=6; one cut short
  // or added to is refused.
  if (!rtl::TryStrToInt64(value(2, "CodePage"), codePage) || !rtl::TryStrToInt64(value(3, "Lines"), count) ||
      count < 0 || static_cast<uint64_t>(count) != lines.size() - 4)
    throw bad();
  if (!rtl::SameText(cls, form->ClassName()))
    throw EReadError(path + " holds a layout of " + cls + ", not of " + form->ClassName());
  AnsiString text;
  for (size_t i = 4; i < lines.size(); ++i) text += lines[i] + "\r\n";
  // The caller's filters stay in force; the code page comes from the file, since its texts were
  // written in it.
  TReadOptions options = filters;
  options.codePage = static_cast<int>(codePage);
  options.reuseExisting = true;
  ReadComponentFromText(form, text, options);
}
