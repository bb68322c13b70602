// TTranslator: text conversion between GB2312 and BIG5 through the language
// library, our shared library Kvlanguage.so in the client folder
// (ClientRoot + "C_KVBIN\"), loaded by full path when the translator is made
// and unloaded when it is freed. Its entries GBtoBIG5 and BIG5toGB keep a
// text's byte length; a character without counterpart becomes the target's
// full-width question mark (see the library).
#pragma once

#include "platform/classes/object.h"
#include "platform/os/modules.h"

// The file name of the language library.
extern const char kLanguageLibraryName[];

class TTranslator : public TObject {
  KV_CLASS(TTranslator, TObject)
 public:
  // Loads the library from `clientRoot` + "C_KVBIN\"; raises "Load Library %s
  // Error!" (the library's file name) when it cannot be loaded and "Get
  // Library Procedure Address Error!" when an entry is missing.
  explicit TTranslator(const AnsiString& clientRoot);
  ~TTranslator() override;

  // BIG5 to GB2312; the text unchanged while the entry is not bound.
  AnsiString ToGB(const AnsiString& text) const;
  // GB2312 to BIG5; the text unchanged while the entry is not bound.
  AnsiString ToBIG5(const AnsiString& text) const;

  // Loads the library once; nothing when it is loaded.
  void LoadLanguageLib();
  // Unloads the library when it is loaded.
  void FreeLanguageLib();

 private:
  using TConvertProc = int (*)(const char* source, int length, char* target, int capacity);
  static AnsiString Run(TConvertProc proc, const AnsiString& text);

  AnsiString libraryPath_;
  os::TModuleHandle handle_ = nullptr;
  TConvertProc gbToBig5_ = nullptr;
  TConvertProc big5ToGb_ = nullptr;
};
