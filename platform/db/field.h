// TField: one column of a dataset's current record. A field reads and writes
// its value through its dataset; the As... accessors convert with the
// runtime's rules, and Text/DisplayText pass through the OnGetText and
// OnSetText handlers when they are assigned.
//
// Texts are AnsiString bytes as the dataset holds them (database texts in the
// database code page); a field converts no code page.
//
// Fields made by a dataset when it opens (dynamic fields) belong to the
// dataset and go when it closes. Fields attached to a closed dataset with
// SetDataSet (persistent fields, e.g. from a form resource) stay, and opening
// binds them to the columns of the same name.
#pragma once

#include "platform/classes/component.h"
#include "platform/db/db_types.h"
#include "platform/rtl/variant.h"

class TDataSet;
class TField;

using TFieldGetTextEvent = Event<void(TField* Sender, AnsiString& Text, bool DisplayText)>;
using TFieldSetTextEvent = Event<void(TField* Sender, const AnsiString& Text)>;

class TField : public TComponent {
  KV_CLASS(TField, TComponent)
 public:
  explicit TField(TComponent* owner) : TField(owner, ftUnknown) {}
  ~TField() override;
  void BeforeDestruction() override;

  TDataSet* DataSet() const { return dataSet_; }
  // Attaches the field to a closed dataset (nullptr detaches it).
  void SetDataSet(TDataSet* dataSet);

  const AnsiString& FieldName() const { return fieldName_; }
  void SetFieldName(const AnsiString& name);
  // The label shown for the field: FieldName until one is set.
  AnsiString DisplayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }
  void SetDisplayLabel(const AnsiString& label) { displayLabel_ = label; }
  AnsiString DisplayName() const { return DisplayLabel(); }
  TFieldType DataType() const { return dataType_; }
  // The declared width in bytes of a text field; 0 for the other kinds.
  int Size() const { return size_; }
  void SetSize(int size);
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  // Position in the dataset's field list (-1 without a dataset).
  int Index() const;
  void SetIndex(int index);
  // 1-based column of the record the field is bound to; 0 while unbound.
  int FieldNo() const { return column_ + 1; }

  Variant Value() const;
  void SetValue(const Variant& v);
  Variant AsVariant() const { return Value(); }
  void SetAsVariant(const Variant& v) { SetValue(v); }
  AnsiString AsString() const;
  void SetAsString(const AnsiString& s) { SetValue(Variant(s)); }
  int AsInteger() const;
  void SetAsInteger(int v) { SetValue(Variant(v)); }
  double AsFloat() const;
  void SetAsFloat(double v) { SetValue(Variant(v)); }
  Currency AsCurrency() const;
  void SetAsCurrency(Currency v) { SetValue(Variant(v)); }
  TDateTime AsDateTime() const;
  void SetAsDateTime(TDateTime v) { SetValue(Variant::FromDate(v)); }
  bool AsBoolean() const;
  void SetAsBoolean(bool v) { SetValue(Variant(v)); }
  bool IsNull() const { return Value().IsEmptyOrNull(); }
  void Clear() { SetValue(Variant::Null()); }

  // The text for display and for editing: OnGetText when assigned, else AsString.
  AnsiString DisplayText() const { return GetText(true); }
  AnsiString Text() const { return GetText(false); }
  // Sets the value from an edited text: OnSetText when assigned, else AsString.
  void SetText(const AnsiString& text);

  TFieldGetTextEvent OnGetText;
  TFieldSetTextEvent OnSetText;

  // Form resources nest persistent fields inside their dataset.
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

  // The value brought to the field's kind (Null and Empty give Null); text
  // that does not convert raises EConvertError naming the field.
  Variant Coerce(const Variant& v) const;

 protected:
  TField(TComponent* owner, TFieldType type) : TComponent(owner), dataType_(type) {}

 private:
  friend class TDataSet;
  AnsiString GetText(bool displayText) const;
  [[noreturn]] void AccessError(const char* typeName) const;
  template <class T, class F>
  T Read(const char* typeName, F convert) const;

  TDataSet* dataSet_ = nullptr;
  AnsiString fieldName_, displayLabel_;
  TFieldType dataType_;
  int size_ = 0;
  bool visible_ = true;
  int column_ = -1;       // column of the record while the dataset is open
  bool dynamic_ = false;  // made by the dataset when it opened
};

class TStringField : public TField {
  KV_CLASS(TStringField, TField)
 public:
  explicit TStringField(TComponent* owner) : TField(owner, ftString) {}
};

class TNumericField : public TField {
  KV_CLASS(TNumericField, TField)
 public:
  explicit TNumericField(TComponent* owner) : TField(owner, ftFloat) {}

 protected:
  TNumericField(TComponent* owner, TFieldType type) : TField(owner, type) {}
};

class TIntegerField : public TNumericField {
  KV_CLASS(TIntegerField, TNumericField)
 public:
  explicit TIntegerField(TComponent* owner) : TNumericField(owner, ftInteger) {}
};

class TFloatField : public TNumericField {
  KV_CLASS(TFloatField, TNumericField)
 public:
  explicit TFloatField(TComponent* owner) : TNumericField(owner, ftFloat) {}

 protected:
  TFloatField(TComponent* owner, TFieldType type) : TNumericField(owner, type) {}
};

class TCurrencyField : public TFloatField {
  KV_CLASS(TCurrencyField, TFloatField)
 public:
  explicit TCurrencyField(TComponent* owner) : TFloatField(owner, ftCurrency) {}
};

class TBooleanField : public TField {
  KV_CLASS(TBooleanField, TField)
 public:
  explicit TBooleanField(TComponent* owner) : TField(owner, ftBoolean) {}
};

class TDateTimeField : public TField {
  KV_CLASS(TDateTimeField, TField)
 public:
  explicit TDateTimeField(TComponent* owner) : TField(owner, ftDateTime) {}
};

class TBlobField : public TField {
  KV_CLASS(TBlobField, TField)
 public:
  explicit TBlobField(TComponent* owner) : TField(owner, ftBlob) {}

 protected:
  TBlobField(TComponent* owner, TFieldType type) : TField(owner, type) {}
};

class TMemoField : public TBlobField {
  KV_CLASS(TMemoField, TBlobField)
 public:
  explicit TMemoField(TComponent* owner) : TBlobField(owner, ftMemo) {}
};

// The field class a dataset makes for a column of that kind.
TField* CreateFieldOfType(TFieldType type, TComponent* owner);

// A dataset's fields, in order. The list does not own them.
class TFields {
 public:
  explicit TFields(TDataSet* dataSet) : dataSet_(dataSet) {}
  int Count() const { return static_cast<int>(fields_.size()); }
  TField* Fields(int i) const;  // raises EListError out of range
  TField* operator[](int i) const { return Fields(i); }
  TField* FindField(std::string_view name) const;  // names compare ignoring case
  TField* FieldByName(std::string_view name) const;  // raises EDatabaseError
  int IndexOf(const TField* f) const;

 private:
  friend class TDataSet;
  friend class TField;
  void Add(TField* f) { fields_.push_back(f); }
  void Remove(TField* f);
  void Move(TField* f, int index);
  TDataSet* dataSet_;
  std::vector<TField*> fields_;
};
