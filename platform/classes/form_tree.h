// The parsed form of a component stream: one tree that the form-text reader
// and writer, the binary stream and the component reader and writer share.
//
//   inherited frmX: TfrmX          <- TFormObject (header, name, class)
//     Caption = 'x'                <- TFormProperty (path, value)
//     object Btn: TButton          <- child TFormObject
//     end
//   end
//
// Line numbers (1-based) are those of the form text the tree came from, 0 when
// it came from a live component or a stream without them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.h"

// A form text or a binary stream that is malformed: raised by the parsers and
// by ObjectTextToBinary/ObjectBinaryToText. It is a read error, so a caller
// that treats every read failure alike catches EReadError; a caller that must
// tell a conversion failure from a failure to apply the layout catches this first.
KV_DECLARE_EXCEPTION(EParserError, EReadError);

struct TFormProperty;

// One item of a collection value: "item ... end".
struct TFormItem {
  std::vector<TFormProperty> properties;
  int line = 0;
  bool operator==(const TFormItem& o) const;
};

struct TFormValue {
  enum class Kind : uint8_t { Integer, Float, String, Ident, Set, List, Collection, Binary };
  Kind kind = Kind::Integer;
  int64_t integer = 0;
  double real = 0;
  std::string text;               // String (bytes), Ident, Binary (bytes)
  std::vector<AnsiString> names;  // Set elements
  std::vector<TFormValue> list;   // List elements
  std::vector<TFormItem> items;   // Collection items

  static TFormValue Int(int64_t v);
  static TFormValue Float(double v);
  static TFormValue Str(std::string bytes);
  static TFormValue Ident(AnsiString name);
  static TFormValue Set(std::vector<AnsiString> names);
  static TFormValue List(std::vector<TFormValue> list);
  static TFormValue Collection(std::vector<TFormItem> items);
  static TFormValue Binary(std::string bytes);

  bool IsIdent(std::string_view name) const;  // an identifier of that name, ignoring case
  bool operator==(const TFormValue& o) const;
  const char* KindName() const;
};

struct TFormProperty {
  AnsiString path;  // "Caption", "Font.Name", "Lines.Strings"
  TFormValue value;
  int line = 0;      // the line of the property's name
  int lastLine = 0;  // the last line its value takes
  bool operator==(const TFormProperty& o) const { return SameName(o) && value == o.value; }
  bool SameName(const TFormProperty& o) const;
};

struct TFormObject {
  enum class Header : uint8_t { Object, Inherited, Inline };
  Header header = Header::Object;
  AnsiString name;  // may be empty ("object TClass")
  AnsiString className;
  std::vector<TFormProperty> properties;
  std::vector<TFormObject> children;
  int line = 0;     // the header line
  int endLine = 0;  // the line of "end"

  static const char* HeaderWord(Header h);
};
