/*
 * Turns text or binary input into changes on a live root, and a live root back into either form.
 * Both loaders parse to a complete tree before ReadTree runs, so input that does not parse throws
 * while the root is still untouched. Both savers build and format the tree while TWritingState
 * holds csWriting. InitInheritedComponent keeps one reader open over several resources and
 * finishes it once.
 */
#include "platform/classes/component_stream.h"

#include "platform/classes/component_writer.h"
#include "platform/classes/form_binary.h"
#include "platform/classes/form_resources.h"
#include "platform/classes/form_text_reader.h"
#include "platform/classes/form_text_writer.h"
#include "platform/rtl/codepage.h"

namespace {
// csWriting on the root while it is written.
struct TWritingState {
  // The old flag is read before it is set, so a write nested in another leaves csWriting on for
  // the outer one.
  explicit TWritingState(TComponent* c) : root(c), was(c->HasState(csWriting)) { root->SetState(csWriting, true); }
  ~TWritingState() { root->SetState(csWriting, was); }
  TComponent* root;
  bool was;
};

void ReadTree(TComponent* root, const TFormObject& tree, const TReadOptions& options) {
  TComponentReader reader(root, options);
  reader.Read(tree);
  reader.Finish();
}
}  // namespace

void ReadComponentFromText(TComponent* root, std::string_view text, const TReadOptions& options) {
  ReadTree(root, ParseFormText(text, options.codePage), options);
}

void ReadComponentFromBinary(TComponent* root, std::string_view binary, const TReadOptions& options) {
  ReadTree(root, DecodeFormBinary(binary), options);
}

AnsiString WriteComponentToText(TComponent* root, TComponent* ancestor, int codePage) {
  TWritingState writing(root);
  return FormatFormText(WriteComponentTree(root, ancestor), codePage);
}

std::string WriteComponentToBinary(TComponent* root, TComponent* ancestor) {
  TWritingState writing(root);
  return EncodeFormBinary(WriteComponentTree(root, ancestor));
}

bool InitInheritedComponent(TComponent* root, TClass cls) {
  std::vector<TClass> chain;
  // If TMain descends from TBase and both have resources, TMain is found first and TBase is then
  // put before it.
  for (TClass c = cls; c; c = c->parent)
    if (FindFormResource(c->name)) chain.insert(chain.begin(), c);
  if (chain.empty()) return false;
  TReadOptions options;
  options.codePage = rtl::CP_GB2312;
  TComponentReader reader(root, options);
  AnsiString where;
  try {
    for (TClass c : chain) {
      where = "Form resource " + c->name;
      AnsiString text = rtl::FromUtf8(FindFormResource(c->name), rtl::CP_GB2312);
      reader.Read(ParseFormText(text, rtl::CP_GB2312));
    }
    where = "Form resources of " + cls->name;
    reader.Finish();
  } catch (EReadError& e) {
    // The bare throw passes on the same exception object, so an EParserError keeps its class and
    // carries the longer message.
    e.SetMessage(where + ": " + e.Message());
    throw;
  }
  return true;
}
