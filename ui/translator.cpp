#include "ui/translator.h"

#include <climits>

#include "platform/classes/typeinfo.h"
#include "platform/rtl/format.h"

const char kLanguageLibraryName[] = "Kvlanguage.so";

KV_REGISTER_CLASS(TTranslator) {}

TTranslator::TTranslator(const AnsiString& clientRoot)
    : libraryPath_(clientRoot + "C_KVBIN\\" + kLanguageLibraryName) {
  LoadLanguageLib();
}

TTranslator::~TTranslator() { FreeLanguageLib(); }

void TTranslator::LoadLanguageLib() {
  if (handle_) return;
  // By full path only: a client folder that is not known gives no library.
  handle_ = os::LoadModule(libraryPath_);
  if (!handle_) throw Exception(rtl::Format("Load Library %s Error!", {Variant(kLanguageLibraryName)}));
  gbToBig5_ = reinterpret_cast<TConvertProc>(os::GetModuleSymbol(handle_, "GBtoBIG5"));
  big5ToGb_ = reinterpret_cast<TConvertProc>(os::GetModuleSymbol(handle_, "BIG5toGB"));
  if (!gbToBig5_ || !big5ToGb_) {
    // The constructor does not finish, so nothing else would unload the library.
    FreeLanguageLib();
    throw Exception("Get Library Procedure Address Error!");
  }
}

void TTranslator::FreeLanguageLib() {
  gbToBig5_ = big5ToGb_ = nullptr;
  if (!handle_) return;
  os::FreeModule(handle_);
  handle_ = nullptr;
}

AnsiString TTranslator::Run(TConvertProc proc, const AnsiString& text) {
  if (text.size() > static_cast<size_t>(INT_MAX)) throw EConvertError("The text is too long to convert");
  const int length = static_cast<int>(text.size());
  AnsiString out(text.size(), '\0');
  int size = proc(text.data(), length, out.data(), length);
  if (size > length) {  // the buffer was too small: once more with the size asked for
    out.assign(static_cast<size_t>(size), '\0');
    size = proc(text.data(), length, out.data(), size);
  }
  if (size < 0 || static_cast<size_t>(size) > out.size()) throw EConvertError("The language library failed to convert a text");
  out.resize(static_cast<size_t>(size));
  return out;
}

AnsiString TTranslator::ToGB(const AnsiString& text) const { return big5ToGb_ ? Run(big5ToGb_, text) : text; }

AnsiString TTranslator::ToBIG5(const AnsiString& text) const { return gbToBig5_ ? Run(gbToBig5_, text) : text; }
