/*
 * Implements a value that carries a type tag beside its storage, and the conversions between the
 * types. The tag decides which storage alternative may be read, so both must be set together.
 * Conversions follow references first, reject arrays, then branch on the tag and throw where no
 * rule fits. Arrays sit in a shared block with bounds and a flat item list; reads go straight to
 * it, while writes first make sure that the block is not shared. Member calls are handed on to the
 * dispatch layer.
 */
#include "platform/rtl/variant.h"

#include <cmath>
#include <cstdio>

#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/dispatch.h"
#include "platform/rtl/numbers.h"

// Holds the amount as a count of ten-thousandths, so 1.23456 is stored as 12346 and reads back as
// 1.2346.
Currency Currency::FromDouble(double d) {
  return Currency{static_cast<int64_t>(std::nearbyint(d * 10000.0))};
}

// Booleans and currency are left out although they also store an int64_t, because their stored
// number needs its own conversion.
bool IsIntegerVarType(uint16_t t) {
  switch (t) {
    case varSmallint: case varInteger: case varShortInt: case varByte:
    case varWord: case varLongWord: case varInt64: case varError:
      return true;
    default:
      return false;
  }
}

namespace {

bool IsIntegerKind(uint16_t t) { return IsIntegerVarType(t); }

// The initial value of an element of a typed array.
Variant ZeroOf(uint16_t type) {
  switch (type) {
    case varVariant: return Variant();
    case varOleStr: return Variant(WideString());
    case varString: return Variant(AnsiString());
    case varBoolean: return Variant(false);
    case varSingle: return Variant(0.0f);
    case varDouble: return Variant(0.0);
    case varDate: return Variant::FromDate(0);
    case varCurrency: return Variant(Currency{});
    case varDispatch: return Variant(DispatchPtr());
    // Types not named above are stored as an int64_t, which is what OfType sets up.
    default: return Variant::OfType(type, 0);
  }
}

// Banker's rounding, as the runtime rounds floats to integers.
int64_t RoundEven(double d) { return static_cast<int64_t>(std::nearbyint(d)); }

AnsiString DateToText(TDateTime d) {
  AnsiString s = rtl::FormatDateTime("yyyy/mm/dd", d);
  int h, n, sec, ms;
  rtl::DecodeTime(d, h, n, sec, ms);
  // A date at exactly midnight is written without a time part.
  if (h || n || sec || ms) s += rtl::FormatDateTime(" hh:nn:ss", d);
  return s;
}

}  // namespace

Variant::Variant(DispatchPtr d) : type_(varDispatch), value_(std::move(d)) {}

Variant Variant::Null() {
  Variant v;
  v.type_ = varNull;
  return v;
}

// Built as a double and then retagged, so the storage is the double that the conversions read for
// a date.
Variant Variant::FromDate(TDateTime d) {
  Variant v(d);
  v.type_ = varDate;
  return v;
}

// The value is always stored as an int64_t, so type must be one that is read that way, such as an
// integer kind, Boolean or currency. A tag like varDouble would make later reads throw.
Variant Variant::OfType(uint16_t type, int64_t value) {
  Variant v;
  v.type_ = type;
  v.value_ = value;
  return v;
}

// Keeps a plain pointer to the target, which must outlive this variant and stay at the same
// address.
Variant Variant::ByRef(Variant& target) {
  Variant v;
  v.type_ = varByRef | varVariant;
  v.value_ = &target;
  return v;
}

Variant Variant::CreateArray(int low, int high, uint16_t elementType) {
  auto data = std::make_shared<VarArrayData>();
  data->elementType = elementType;
  int count = high - low + 1;
  // A high bound one below the low bound is valid and gives an empty array: 0 to -1 has count 0.
  // Anything lower is refused.
  if (count < 0) throw EVariantError("Invalid variant array bounds");
  data->bounds.push_back({low, count});
  data->items.assign(count, ZeroOf(elementType));
  Variant v;
  v.type_ = varArray | elementType;
  v.value_ = std::move(data);
  return v;
}

Variant Variant::CreateArray2(int low1, int high1, int low2, int high2, uint16_t elementType) {
  auto data = std::make_shared<VarArrayData>();
  data->elementType = elementType;
  int c1 = high1 - low1 + 1, c2 = high2 - low2 + 1;
  if (c1 < 0 || c2 < 0) throw EVariantError("Invalid variant array bounds");
  data->bounds.push_back({low1, c1});
  data->bounds.push_back({low2, c2});
  // Widening before the multiplication keeps the element count from overflowing int.
  data->items.assign(static_cast<size_t>(c1) * c2, ZeroOf(elementType));
  Variant v;
  v.type_ = varArray | elementType;
  v.value_ = std::move(data);
  return v;
}

Variant Variant::ArrayOf(std::initializer_list<Variant> items) {
  return ArrayOf(std::vector<Variant>(items));
}

Variant Variant::ArrayOf(const std::vector<Variant>& items) {
  Variant v = CreateArray(0, static_cast<int>(items.size()) - 1);
  // CreateArray has already set bounds for this many items, so replacing the list keeps the two in
  // step.
  std::get<std::shared_ptr<VarArrayData>>(v.value_)->items = items;
  return v;
}

bool Variant::IsNumeric() const {
  uint16_t t = BaseType();
  return !IsArray() && (IsIntegerKind(t) || t == varSingle || t == varDouble || t == varCurrency);
}

bool Variant::IsOrdinal() const {
  uint16_t t = BaseType();
  return !IsArray() && (IsIntegerKind(t) || t == varBoolean);
}

// Always throws, so the conversions can end with this call instead of a return value.
void Variant::ConvertFail(uint16_t to) const {
  throw EVariantError("Could not convert variant of type (" + TypeName(type_) + ") into type (" +
                      TypeName(to) + ")");
}

// Empty converts to 0, but Null matches no branch and throws. True gives -1, and fractions are
// rounded to even.
int64_t Variant::AsInt64() const {
  if (IsByRef()) return Deref().AsInt64();
  if (IsArray()) ConvertFail(varInt64);
  uint16_t t = BaseType();
  if (t == varEmpty) return 0;
  if (IsIntegerKind(t)) return std::get<int64_t>(value_);
  if (t == varBoolean) return std::get<int64_t>(value_) ? -1 : 0;
  if (t == varCurrency) return RoundEven(static_cast<double>(std::get<int64_t>(value_)) / 10000.0);
  if (t == varSingle || t == varDouble || t == varDate) {
    double d = std::get<double>(value_);
    // The limit lies just below 2 to the power of 63, beyond which the cast to int64_t would be
    // undefined. NaN and infinity are refused for the same reason.
    if (!std::isfinite(d) || std::fabs(d) > 9.2e18) ConvertFail(varInt64);
    return RoundEven(d);
  }
  if (t == varString || t == varOleStr) {
    AnsiString s = AsString();
    int64_t i;
    // Integer parsing goes first because it keeps all 64 bits exact and understands "$"
    // hexadecimal. Text such as "2.5" or "1e3" then falls through to the float parser.
    if (rtl::TryStrToInt64(s, i)) return i;
    double d;
    if (rtl::TryStrToFloat(s, d) && std::fabs(d) < 9.2e18) return RoundEven(d);
    ConvertFail(varInt64);
  }
  ConvertFail(varInt64);
}

int Variant::AsInteger() const {
  int64_t v = AsInt64();
  if (v < INT32_MIN || v > INT32_MAX) throw EVariantError("Invalid variant operation: integer overflow");
  return static_cast<int>(v);
}

// Unlike AsInt64, text is read only as a decimal number, so "$1F" converts there but throws here.
double Variant::AsDouble() const {
  if (IsByRef()) return Deref().AsDouble();
  if (IsArray()) ConvertFail(varDouble);
  uint16_t t = BaseType();
  if (t == varEmpty) return 0;
  if (IsIntegerKind(t)) return static_cast<double>(std::get<int64_t>(value_));
  if (t == varBoolean) return std::get<int64_t>(value_) ? -1 : 0;
  if (t == varCurrency) return static_cast<double>(std::get<int64_t>(value_)) / 10000.0;
  if (t == varSingle || t == varDouble || t == varDate) return std::get<double>(value_);
  if (t == varString || t == varOleStr) {
    double d;
    if (rtl::TryStrToFloat(AsString(), d)) return d;
  }
  ConvertFail(varDouble);
}

bool Variant::AsBoolean() const {
  if (IsByRef()) return Deref().AsBoolean();
  if (IsArray()) ConvertFail(varBoolean);
  uint16_t t = BaseType();
  if (t == varEmpty) return false;
  // A currency can be tested in its scaled form, since scaling does not change whether it is zero.
  if (t == varBoolean || IsIntegerKind(t) || t == varCurrency) return std::get<int64_t>(value_) != 0;
  if (t == varSingle || t == varDouble || t == varDate) return std::get<double>(value_) != 0;
  if (t == varString || t == varOleStr) {
    AnsiString s = rtl::Trim(AsString());
    // Text counts as a Boolean word in any letter case, or else as a number, so "2" is true and
    // any other word throws.
    if (rtl::SameText(s, "True")) return true;
    if (rtl::SameText(s, "False")) return false;
    double d;
    if (rtl::TryStrToFloat(s, d)) return d != 0;
  }
  ConvertFail(varBoolean);
}

// Null ends in the exception; VarToStr is the form that turns it into an empty text.
AnsiString Variant::AsString() const {
  if (IsByRef()) return Deref().AsString();
  if (IsArray()) ConvertFail(varString);
  switch (BaseType()) {
    case varEmpty: return {};
    case varString: return std::get<AnsiString>(value_);
    case varOleStr: return rtl::WideToAnsi(std::get<WideString>(value_));
    case varBoolean: return std::get<int64_t>(value_) ? "True" : "False";
    case varSingle:
    case varDouble: return rtl::FloatToStr(std::get<double>(value_));
    case varDate: return DateToText(std::get<double>(value_));
    case varCurrency: return rtl::FloatToStr(static_cast<double>(std::get<int64_t>(value_)) / 10000.0);
    default:
      if (IsIntegerKind(BaseType())) return rtl::IntToStr(std::get<int64_t>(value_));
  }
  ConvertFail(varString);
}

WideString Variant::AsWideString() const {
  if (IsByRef()) return Deref().AsWideString();
  // Returned directly, because a detour through the code page could lose characters.
  if (BaseType() == varOleStr && !IsArray()) return std::get<WideString>(value_);
  return rtl::AnsiToWide(AsString());
}

Currency Variant::AsCurrency() const {
  if (IsByRef()) return Deref().AsCurrency();
  // The scaled integer is copied exactly, while a double could not hold the last digits of very
  // large amounts.
  if (BaseType() == varCurrency && !IsArray()) return Currency{std::get<int64_t>(value_)};
  return Currency::FromDouble(AsDouble());
}

// Goes through the numeric conversion, so a text has to hold a number and not a written date.
TDateTime Variant::AsDate() const { return AsDouble(); }

DispatchPtr Variant::AsDispatch() const {
  if (IsByRef()) return Deref().AsDispatch();
  // An empty variant gives a null pointer, whereas Null and other types throw.
  if (type_ == varEmpty) return nullptr;
  if (type_ != varDispatch) ConvertFail(varDispatch);
  return std::get<DispatchPtr>(value_);
}

const VarArrayData& Variant::ArrayRef() const {
  if (IsByRef()) return Deref().ArrayRef();
  if (!IsArray()) throw EVariantError("Variant is not an array");
  return *std::get<std::shared_ptr<VarArrayData>>(value_);
}

// Call this before every write to the items. When other variants share the block, this one
// switches to its own copy and they keep the old contents, so a reference taken earlier through
// ArrayRef may still point to the old block.
VarArrayData& Variant::MutableArray() {
  if (IsByRef()) return Deref().MutableArray();
  if (!IsArray()) throw EVariantError("Variant is not an array");
  auto& p = std::get<std::shared_ptr<VarArrayData>>(value_);
  if (p.use_count() > 1) p = std::make_shared<VarArrayData>(*p);  // copy on write
  return *p;
}

int Variant::DimCount() const {
  const Variant& v = Deref();
  return v.IsArray() ? static_cast<int>(v.ArrayRef().bounds.size()) : 0;
}

// Dimensions are numbered from 1, though the bounds are stored from 0.
int Variant::LowBound(int dim) const {
  const auto& a = ArrayRef();
  if (dim < 1 || dim > static_cast<int>(a.bounds.size())) throw EVariantError("Variant array dimension out of range");
  return a.bounds[dim - 1].low;
}

int Variant::HighBound(int dim) const {
  const auto& a = ArrayRef();
  if (dim < 1 || dim > static_cast<int>(a.bounds.size())) throw EVariantError("Variant array dimension out of range");
  return a.bounds[dim - 1].high();
}

// Turns an index in the array's own bounds into a place in the flat list: with a low bound of 1,
// index 3 gives 2. Arrays with another number of dimensions are refused.
size_t Variant::Offset(int i) const {
  const auto& a = ArrayRef();
  if (a.bounds.size() != 1) throw EVariantError("Variant array has " + rtl::IntToStr(a.bounds.size()) + " dimensions");
  const auto& b = a.bounds[0];
  if (i < b.low || i > b.high()) throw EVariantError("Variant or safe array index out of bounds");
  return static_cast<size_t>(i - b.low);
}

size_t Variant::Offset(int i, int j) const {
  const auto& a = ArrayRef();
  if (a.bounds.size() != 2) throw EVariantError("Variant array is not two-dimensional");
  const auto& b1 = a.bounds[0];
  const auto& b2 = a.bounds[1];
  if (i < b1.low || i > b1.high() || j < b2.low || j > b2.high())
    throw EVariantError("Variant or safe array index out of bounds");
  // The second index runs fastest. With bounds 0 to 1 and 1 to 3, element (1, 2) is at 1 * 3 + 1 =
  // 4.
  return static_cast<size_t>(i - b1.low) * b2.count + static_cast<size_t>(j - b2.low);
}

const Variant& Variant::operator[](int index) const { return ArrayRef().items[Offset(index)]; }
Variant& Variant::operator[](int index) {
  // Checking the index first means that a bad one throws before any block is copied. On a
  // non-const variant this overload is chosen even for plain reads, so those also separate a
  // shared block.
  size_t off = Offset(index);
  return MutableArray().items[off];
}
const Variant& Variant::At(int i, int j) const { return ArrayRef().items[Offset(i, j)]; }
Variant& Variant::At(int i, int j) {
  size_t off = Offset(i, j);
  return MutableArray().items[off];
}

std::vector<Variant> Variant::Elements() const {
  const auto& a = ArrayRef();
  return a.items;
}

uint16_t Variant::ArrayElementType() const { return ArrayRef().elementType; }

// Follows a chain of references to the value at its end, and returns this variant itself when it
// is no reference. A chain that led back to itself would never finish.
Variant& Variant::Deref() {
  Variant* v = this;
  while (v->IsByRef()) v = std::get<Variant*>(v->value_);
  return *v;
}

const Variant& Variant::Deref() const {
  const Variant* v = this;
  while (v->IsByRef()) v = std::get<Variant*>(v->value_);
  return *v;
}

// Replaces byte strings with wide strings at every array level and follows references, so the
// result holds values only. The source array stays as it was, because r separates its block before
// the items are changed.
Variant Variant::OleCopy() const {
  const Variant& v = Deref();
  if (v.IsArray()) {
    Variant r = v;
    auto& a = r.MutableArray();
    for (auto& it : a.items) it = it.OleCopy();
    if (a.elementType == varString) {
      // The element type is recorded both in the block and in the variant's tag, and the two must
      // agree.
      a.elementType = varOleStr;
      r.type_ = varArray | varOleStr;
    }
    return r;
  }
  if (v.BaseType() == varString) return Variant(v.AsWideString());
  return v;
}

Variant Variant::Call(const AnsiString& member, std::vector<Variant> args) const {
  return DispatchInvoke(*this, member, DispatchKind::Method, std::move(args));
}

Variant Variant::Get(const AnsiString& member, std::vector<Variant> args) const {
  return DispatchInvoke(*this, member, DispatchKind::PropertyGet, std::move(args));
}

// Const because only the object behind the variant is changed, not the variant; the result of the
// call is dropped.
void Variant::Set(const AnsiString& member, const Variant& value) const {
  DispatchInvoke(*this, member, DispatchKind::PropertyPut, {value});
}

// Compares the values behind references without converting them, so Integer 1 and Double 1 are
// unequal.
bool Variant::operator==(const Variant& o) const {
  const Variant& a = Deref();
  const Variant& b = o.Deref();
  if (a.type_ != b.type_) return false;
  if (a.IsArray()) {
    const auto& x = a.ArrayRef();
    const auto& y = b.ArrayRef();
    // Equal bounds are required because the flat lists of a 2 by 3 and a 3 by 2 array could match.
    // Comparing the items, and not the stored pointers, makes separate arrays with the same
    // contents equal.
    if (x.bounds.size() != y.bounds.size()) return false;
    for (size_t i = 0; i < x.bounds.size(); ++i)
      if (x.bounds[i].low != y.bounds[i].low || x.bounds[i].count != y.bounds[i].count) return false;
    return x.items == y.items;
  }
  return a.value_ == b.value_;
}

AnsiString Variant::TypeName(uint16_t type) {
  AnsiString base;
  switch (type & varTypeMask) {
    case varEmpty: base = "Empty"; break;
    case varNull: base = "Null"; break;
    case varSmallint: base = "Smallint"; break;
    case varInteger: base = "Integer"; break;
    case varSingle: base = "Single"; break;
    case varDouble: base = "Double"; break;
    case varCurrency: base = "Currency"; break;
    case varDate: base = "Date"; break;
    case varOleStr: base = "OleStr"; break;
    case varDispatch: base = "Dispatch"; break;
    case varError: base = "Error"; break;
    case varBoolean: base = "Boolean"; break;
    case varVariant: base = "Variant"; break;
    case varUnknown: base = "Unknown"; break;
    case varShortInt: base = "ShortInt"; break;
    case varByte: base = "Byte"; break;
    case varWord: base = "Word"; break;
    case varLongWord: base = "LongWord"; break;
    case varInt64: base = "Int64"; break;
    case varString: base = "String"; break;
    default: base = "$" + rtl::IntToStr(type & varTypeMask); break;
  }
  // The array prefix is added before the reference prefix, so a type with both flags reads "ByRef
  // Array Integer".
  if (type & varArray) base = "Array " + base;
  if (type & varByRef) base = "ByRef " + base;
  return base;
}

AnsiString VarToStr(const Variant& v) {
  // Resolved before the Null test so that a reference to a Null also gives an empty text.
  const Variant& d = v.Deref();
  if (d.IsNull()) return {};
  return d.AsString();
}

WideString VarToWideStr(const Variant& v) {
  const Variant& d = v.Deref();
  if (d.IsNull()) return {};
  return d.AsWideString();
}
