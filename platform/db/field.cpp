/*
 * Implements fields as typed views onto a dataset's current record, together with the ordered list
 * that holds them. A read goes from an accessor through Value to the dataset and is then
 * converted; a write is first coerced to the field's kind and then handed to the dataset. Both
 * need a dataset and a column_ of at least 0. Attaching, renaming and resizing are refused while
 * the dataset is open, whereas reordering is not. The field and its dataset point at each other,
 * so attaching and destroying must update both sides.
 */
#include "platform/db/field.h"

#include <algorithm>

#include "platform/db/dataset.h"
#include "platform/db/field_values.h"

TField::~TField() {
  if (dataSet_) dataSet_->RemoveField(this);
}

// Leaves the dataset's list while the object is still a complete TField. Clearing dataSet_ keeps
// the destructor from removing it a second time.
void TField::BeforeDestruction() {
  if (dataSet_) {
    dataSet_->RemoveField(this);
    dataSet_ = nullptr;
  }
  TComponent::BeforeDestruction();
}

void TField::SetDataSet(TDataSet* dataSet) {
  if (dataSet == dataSet_) return;
  // Both the old and the new dataset must be closed. This and the name check come before any
  // change, so a refused call leaves the field where it was.
  if ((dataSet_ && dataSet_->Active()) || (dataSet && dataSet->Active()))
    DatabaseError("Cannot perform this operation on an open dataset", dataSet ? dataSet : dataSet_);
  // A field without a name skips the duplicate check, so several unnamed fields can be attached.
  if (dataSet && !fieldName_.empty() && dataSet->FindField(fieldName_))
    DatabaseError("Duplicate field name '" + fieldName_ + "'", dataSet);
  // The field leaves the old list before dataSet_ changes and joins the new one after, so it is
  // not listed by two datasets at once.
  if (dataSet_) dataSet_->RemoveField(this);
  dataSet_ = dataSet;
  if (dataSet_) dataSet_->AddField(this);
}

void TField::SetFieldName(const AnsiString& name) {
  if (dataSet_ && dataSet_->Active()) DatabaseError("Cannot perform this operation on an open dataset", dataSet_);
  fieldName_ = name;
}

void TField::SetSize(int size) {
  if (dataSet_ && dataSet_->Active()) DatabaseError("Cannot perform this operation on an open dataset", dataSet_);
  size_ = std::max(0, size);
}

int TField::Index() const { return dataSet_ ? dataSet_->Fields().IndexOf(this) : -1; }

void TField::SetIndex(int index) {
  if (dataSet_) dataSet_->fields_.Move(this, index);
}

TComponent* TField::GetParentComponent() const { return dataSet_; }

void TField::SetParentComponent(TComponent* parent) {
  auto* ds = dynamic_cast<TDataSet*>(parent);
  // A null parent is allowed and detaches the field; only a non-null parent of another class
  // raises.
  if (parent && !ds) throw EComponentError("A field's parent must be a dataset");
  SetDataSet(ds);
}

Variant TField::Value() const {
  // Reading an unbound field gives Null, while writing one raises in SetValue.
  if (!dataSet_ || column_ < 0) return Variant::Null();
  return dataSet_->FieldValue(this);
}

void TField::SetValue(const Variant& v) {
  if (!dataSet_ || column_ < 0) DatabaseError("Field '" + fieldName_ + "' is not bound to an open dataset", this);
  // Coerce runs first, so a value that does not convert raises before the dataset is touched.
  dataSet_->SetFieldValue(this, Coerce(v));
}

Variant TField::Coerce(const Variant& v) const { return CoerceFieldValue(v, dataType_, fieldName_); }

void TField::AccessError(const char* typeName) const {
  DatabaseError("Cannot access field '" + fieldName_ + "' as type " + typeName, dataSet_);
}

// Reads the value through `convert`; Null reads as T{}, a text that is no
// value of the type raises EConvertError, any other mismatch EDatabaseError.
template <class T, class F>
T TField::Read(const char* typeName, F convert) const {
  Variant v = Value();
  // Null reads as the type's zero value, such as 0 or false; callers that must tell the two apart
  // use IsNull.
  if (v.IsEmptyOrNull()) return T{};
  try {
    return convert(v);
  } catch (const EVariantError&) {
    // A text is reported by its content, since the data is at fault; other variants are reported
    // as a wrong kind of access to the field.
    if (v.IsString()) throw EConvertError("'" + v.AsString() + "' is not a valid " + typeName + " value");
    AccessError(typeName);
  }
}

// Does not go through Read: Null becomes an empty text, and dates follow the regional formats.
AnsiString TField::AsString() const { return FieldValueText(Value(), dataType_); }

int TField::AsInteger() const {
  return Read<int>("Integer", [](const Variant& v) { return v.AsInteger(); });
}

double TField::AsFloat() const {
  return Read<double>("Float", [](const Variant& v) { return v.AsDouble(); });
}

Currency TField::AsCurrency() const {
  return Read<Currency>("Currency", [](const Variant& v) { return v.AsCurrency(); });
}

TDateTime TField::AsDateTime() const {
  // Date texts are parsed in the regional day, month and year order by CoerceFieldValue instead of
  // the variant's own conversion. A Null text falls through to Read and gives TDateTime{}.
  if (IsTextFieldType(dataType_) && !IsNull())
    return CoerceFieldValue(Value(), ftDateTime, fieldName_).AsDate();
  return Read<TDateTime>("DateTime", [](const Variant& v) { return v.AsDate(); });
}

bool TField::AsBoolean() const {
  return Read<bool>("Boolean", [](const Variant& v) { return v.AsBoolean(); });
}

AnsiString TField::GetText(bool displayText) const {
  AnsiString text;
  // An assigned handler replaces the default text completely: it starts with an empty string,
  // which stays the result if the handler sets nothing. The cast is needed because the event takes
  // a non-const Sender.
  if (OnGetText.Assigned()) OnGetText(const_cast<TField*>(this), text, displayText);
  else text = AsString();
  return text;
}

void TField::SetText(const AnsiString& text) {
  // With a handler assigned nothing is stored here; the handler has to set the value itself.
  if (OnSetText.Assigned()) OnSetText(this, text);
  else SetAsString(text);
}

// Several kinds share one class, and the constructor sets the class's own kind: ftLargeint gives a
// TIntegerField that starts as ftInteger. Kinds without a case, such as ftUnknown, raise.
TField* CreateFieldOfType(TFieldType type, TComponent* owner) {
  switch (type) {
    case ftString:
    case ftFixedChar:
    case ftWideString: return Create<TStringField>(owner);
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint: return Create<TIntegerField>(owner);
    case ftFloat: return Create<TFloatField>(owner);
    case ftCurrency:
    case ftBCD: return Create<TCurrencyField>(owner);
    case ftBoolean: return Create<TBooleanField>(owner);
    case ftDate:
    case ftTime:
    case ftDateTime: return Create<TDateTimeField>(owner);
    case ftMemo:
    case ftFmtMemo: return Create<TMemoField>(owner);
    default: throw EDatabaseError("Cannot create a field of type " + FieldTypeName(type));
  }
}

// --- TFields

TField* TFields::Fields(int i) const {
  if (i < 0 || i >= Count()) throw EListError("List index out of bounds (" + rtl::IntToStr(i) + ")");
  return fields_[static_cast<size_t>(i)];
}

TField* TFields::FindField(std::string_view name) const {
  // A linear search in list order; the first match wins, and nullptr means there is none.
  for (TField* f : fields_)
    if (rtl::SameText(f->FieldName(), name)) return f;
  return nullptr;
}

TField* TFields::FieldByName(std::string_view name) const {
  TField* f = FindField(name);
  if (!f) DatabaseError("Field '" + AnsiString(name) + "' not found", dataSet_);
  return f;
}

int TFields::IndexOf(const TField* f) const {
  auto it = std::find(fields_.begin(), fields_.end(), f);
  return it == fields_.end() ? -1 : static_cast<int>(it - fields_.begin());
}

// Does nothing when the field is not in the list, and the list does not delete the field.
void TFields::Remove(TField* f) { fields_.erase(std::remove(fields_.begin(), fields_.end(), f), fields_.end()); }

void TFields::Move(TField* f, int index) {
  Remove(f);
  // The index is clamped after the removal, so it is the final position. In A, B, C, moving A to 2
  // leaves B, C and inserts at the end: B, C, A. Larger indexes give the same result.
  index = std::clamp(index, 0, Count());
  fields_.insert(fields_.begin() + index, f);
}

// --- published properties

KV_REGISTER_CLASS(TField) {
  // Written only where a label of its own was set.
  c.Str(
      "DisplayLabel",
      [](TField* f) { return f->DisplayLabel() == f->FieldName() ? AnsiString() : f->DisplayLabel(); },
      &TField::SetDisplayLabel);
  c.Str("FieldName", &TField::FieldName, &TField::SetFieldName);
  c.Int("Size", &TField::Size, &TField::SetSize, 0);
  c.Bool("Visible", &TField::Visible, &TField::SetVisible, true);
  c.Event("OnGetText", &TField::OnGetText, "TFieldGetTextEvent");
  c.Event("OnSetText", &TField::OnSetText, "TFieldSetTextEvent");
}
KV_REGISTER_CLASS(TStringField) {}
KV_REGISTER_CLASS(TNumericField) {}
KV_REGISTER_CLASS(TIntegerField) {}
KV_REGISTER_CLASS(TFloatField) {}
KV_REGISTER_CLASS(TCurrencyField) {}
KV_REGISTER_CLASS(TBooleanField) {}
KV_REGISTER_CLASS(TDateTimeField) {}
KV_REGISTER_CLASS(TBlobField) {}
KV_REGISTER_CLASS(TMemoField) {}
