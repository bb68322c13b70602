// TfrmEmailSubject: the dialog that asks for the subject of the mails of a
// send, "E-Mail 主题", always on top. A plain form: its texts go through the
// format form's code converter, no language file applies to it. OK confirms
// the typed subject into Subject.
#pragma once

#include "platform/forms/forms.h"

class TBitBtn;
class TEdit;
class TLabel;

class TfrmEmailSubject : public TForm {
  KV_CLASS(TfrmEmailSubject, TForm)
 public:
  explicit TfrmEmailSubject(TComponent* owner) : TForm(owner) {}

  TLabel* lblSubject = nullptr;
  TEdit* edtSubject = nullptr;
  TBitBtn* BitBtn1 = nullptr;

  AnsiString Subject;  // the confirmed text

  void SetSubject(const AnsiString& Text);
  void BitBtn1Click(TObject* Sender);
};
