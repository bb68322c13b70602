// Variant: the OLE-compatible value that crosses layers, the host boundary and
// the server boundary. Type codes follow the automation variant types so that
// what the Parts call "varString" or "varOleStr" means the same here.
//
// Arrays have value semantics (assignment copies, as the automation runtime's
// variant copy does); storage is shared until one copy is changed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <variant>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/strings.h"

using TDateTime = double;  // days since 1899-12-30; the fraction is the time of day

enum VarTypeCode : uint16_t {
  varEmpty = 0x0000,
  varNull = 0x0001,
  varSmallint = 0x0002,
  varInteger = 0x0003,
  varSingle = 0x0004,
  varDouble = 0x0005,
  varCurrency = 0x0006,
  varDate = 0x0007,
  varOleStr = 0x0008,
  varDispatch = 0x0009,
  varError = 0x000A,
  varBoolean = 0x000B,
  varVariant = 0x000C,
  varUnknown = 0x000D,
  varShortInt = 0x0010,
  varByte = 0x0011,
  varWord = 0x0012,
  varLongWord = 0x0013,
  varInt64 = 0x0014,
  varString = 0x0100,  // AnsiString in the system code page
  varTypeMask = 0x0FFF,
  varArray = 0x2000,
  varByRef = 0x4000,
};

// Currency: a fixed-point number with four decimals, held as value * 10000.
struct Currency {
  int64_t scaled = 0;
  static Currency FromDouble(double d);
  double ToDouble() const { return static_cast<double>(scaled) / 10000.0; }
  bool operator==(const Currency&) const = default;
};

class Variant;
class IDispatchObject;
using DispatchPtr = std::shared_ptr<IDispatchObject>;

// The storage of a variant array: one or two (or more) dimensions with bounds.
struct VarArrayBound {
  int low = 0;
  int count = 0;
  int high() const { return low + count - 1; }
};

struct VarArrayData {
  uint16_t elementType = varVariant;
  std::vector<VarArrayBound> bounds;
  std::vector<Variant> items;
};

class Variant {
 public:
  Variant() = default;  // Empty (Unassigned)
  Variant(std::nullptr_t) = delete;
  Variant(bool v) : type_(varBoolean), value_(int64_t(v ? 1 : 0)) {}
  Variant(int v) : type_(varInteger), value_(int64_t(v)) {}
  Variant(unsigned v) : type_(varLongWord), value_(int64_t(v)) {}
  Variant(long v) : type_(varInt64), value_(int64_t(v)) {}
  Variant(long long v) : type_(varInt64), value_(int64_t(v)) {}
  Variant(double v) : type_(varDouble), value_(v) {}
  Variant(float v) : type_(varSingle), value_(double(v)) {}
  Variant(Currency v) : type_(varCurrency), value_(v.scaled) {}
  Variant(const char* s) : type_(varString), value_(AnsiString(s)) {}
  Variant(AnsiString s) : type_(varString), value_(std::move(s)) {}
  Variant(std::string_view s) : type_(varString), value_(AnsiString(s)) {}
  Variant(WideString s) : type_(varOleStr), value_(std::move(s)) {}
  Variant(const char16_t* s) : type_(varOleStr), value_(WideString(s)) {}
  Variant(DispatchPtr d);

  static Variant Null();
  static Variant Unassigned() { return {}; }
  static Variant FromDate(TDateTime d);
  static Variant OfType(uint16_t type, int64_t v);  // a specific integer kind (varByte, varSmallint...)
  // A reference to a variable of the caller: late-bound calls write back through it.
  static Variant ByRef(Variant& target);

  // Arrays (VarArrayCreate): one dimension [low..high], or two.
  static Variant CreateArray(int low, int high, uint16_t elementType = varVariant);
  static Variant CreateArray2(int low1, int high1, int low2, int high2,
                              uint16_t elementType = varVariant);
  // VarArrayOf: a zero-based one-dimensional array of the given values.
  static Variant ArrayOf(std::initializer_list<Variant> items);
  static Variant ArrayOf(const std::vector<Variant>& items);

  uint16_t VarType() const { return type_; }
  uint16_t BaseType() const { return type_ & varTypeMask; }
  bool IsEmpty() const { return type_ == varEmpty; }
  bool IsNull() const { return type_ == varNull; }
  bool IsEmptyOrNull() const { return type_ == varEmpty || type_ == varNull; }
  bool IsArray() const { return (type_ & varArray) != 0; }
  bool IsByRef() const { return (type_ & varByRef) != 0; }
  bool IsString() const { return BaseType() == varString || BaseType() == varOleStr; }
  bool IsNumeric() const;  // an integer, float or currency kind
  bool IsOrdinal() const;  // an integer kind or Boolean
  bool IsDispatch() const { return BaseType() == varDispatch && !IsArray(); }

  // Conversions with the runtime's rules; a value that does not convert raises
  // EVariantError ("Could not convert variant of type (X) into type (Y)").
  int AsInteger() const;
  int64_t AsInt64() const;
  double AsDouble() const;
  bool AsBoolean() const;
  AnsiString AsString() const;       // Null raises
  WideString AsWideString() const;   // Null raises
  Currency AsCurrency() const;
  TDateTime AsDate() const;
  DispatchPtr AsDispatch() const;

  // Array access.
  int DimCount() const;
  int LowBound(int dim = 1) const;
  int HighBound(int dim = 1) const;
  const Variant& operator[](int index) const;
  Variant& operator[](int index);
  const Variant& At(int i, int j) const;
  Variant& At(int i, int j);
  std::vector<Variant> Elements() const;  // one-dimensional array as a vector
  uint16_t ArrayElementType() const;

  // The variable a by-reference variant points to (itself otherwise).
  Variant& Deref();
  const Variant& Deref() const;

  // The OLE-compatible copy: ANSI texts become wide texts, recursively.
  Variant OleCopy() const;

  // Late binding on dispatch objects (see dispatch.h).
  Variant Call(const AnsiString& member, std::vector<Variant> args = {}) const;
  Variant Get(const AnsiString& member, std::vector<Variant> args = {}) const;
  void Set(const AnsiString& member, const Variant& value) const;

  // Strict equality of type and value (arrays element by element).
  bool operator==(const Variant& other) const;
  bool operator!=(const Variant& other) const { return !(*this == other); }

  // The variant type's name as the runtime prints it: "Empty", "Null", "String"...
  static AnsiString TypeName(uint16_t type);

 private:
  using Storage = std::variant<std::monostate, int64_t, double, AnsiString, WideString, DispatchPtr,
                               std::shared_ptr<VarArrayData>, Variant*>;
  [[noreturn]] void ConvertFail(uint16_t to) const;
  VarArrayData& MutableArray();
  const VarArrayData& ArrayRef() const;
  size_t Offset(int i) const;
  size_t Offset(int i, int j) const;

  uint16_t type_ = varEmpty;
  Storage value_;
};

// True for the integer variant types (held as a 64-bit integer).
bool IsIntegerVarType(uint16_t type);

// VarToStr: Null and Empty give the empty text.
AnsiString VarToStr(const Variant& v);
WideString VarToWideStr(const Variant& v);
// VarIsEmpty / VarIsNull / VarIsArray spelled as the runtime does.
inline bool VarIsEmpty(const Variant& v) { return v.IsEmpty(); }
inline bool VarIsNull(const Variant& v) { return v.IsNull(); }
inline bool VarIsArray(const Variant& v) { return v.IsArray(); }
