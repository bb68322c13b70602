// The send recipients of a run: while pages are generated the voucher's band
// hooks register each page for the recipient of the voucher being printed.
#include "platform/db/client_dataset.h"
#include "voucher/vr_base_fmt.h"

namespace {

// AddRecipientPage stores its fields unescaped and vr_send.cpp cuts them apart at these
// characters, so a value holding one would shift every field after it; raising here stops that.
void RefuseSeparators(const AnsiString& text, const char* separators, const char* what) {
  if (text.find_first_of(separators) != AnsiString::npos)
    throw EConvertError(AnsiString("A send recipient's ") + what + " may not hold any of " + separators + ": " + text);
}

}  // namespace

void TfrmVRBaseFmt::RegisterRecipientPage(const AnsiString& Table, const AnsiString& Where) {
  if (SendMode != smEmail && SendMode != smFax) return;
  TfrmVRBaseOpt& owner = OptionForm();
  AnsiString key, address;
  // With a key field set, the recipient comes from the current voucher row; without one, the text
  // typed in the option form serves as both key and address, so all pages gather on one line.
  if (!owner.SendKeyField.empty()) {
    key = ClientDataSet1->FieldByName(owner.SendKeyField)->AsString();
    if (!owner.SendAddressField.empty()) address = ClientDataSet1->FieldByName(owner.SendAddressField)->AsString();
  } else {
    key = address = owner.edtFaxEmailData->Text();
  }
  if (SendMode == smEmail) AddRecipientPage(Table, owner.SendCountColumn, Where, key, address, "", PageCount);
  else AddRecipientPage(Table, owner.SendCountColumn, Where, key, "", address, PageCount);
}

void TfrmVRBaseFmt::AddRecipientPage(const AnsiString& Table, const AnsiString& Column, const AnsiString& Where,
                                     const AnsiString& Key, const AnsiString& EMail, const AnsiString& Fax, int Page) {
  RefuseSeparators(Key, "=|,;", "key");
  RefuseSeparators(EMail, "=|,;", "e-mail address");
  RefuseSeparators(Fax, "=|,;", "fax number");
  // These three may hold "=", "," and "|": the parser has passed those cuts by then and looks only
  // for ";".
  RefuseSeparators(Table, ";", "table");
  RefuseSeparators(Column, ";", "count column");
  RefuseSeparators(Where, ";", "condition");
  AnsiString group = rtl::IntToStr(Page) + "," + Table + ";" + Column + ";" + Where + ";";
  // A known key, compared without case, keeps its first address and only gains a group:
  // "K=x||1,T;C;W;" becomes "K=x||1,T;C;W;2,T;C;W;".
  for (int i = 0; i < RecipientPageList->Count(); ++i) {
    if (rtl::SameText(RecipientPageList->Names(i), Key)) {
      RecipientPageList->Put(i, (*RecipientPageList)[i] + group);
      return;
    }
  }
  RecipientPageList->Add(Key + "=" + EMail + "|" + Fax + "|" + group);
}
