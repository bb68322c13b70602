/*
 * Carries the mail subject from the caller into the edit box and back out on confirmation.
 */
#include "voucher/vr_email_subject.h"

#include "platform/forms/buttons.h"
#include "platform/forms/stdctrls.h"

KV_REGISTER_CLASS(TfrmEmailSubject) {
  c.Field("lblSubject", &TfrmEmailSubject::lblSubject);
  c.Field("edtSubject", &TfrmEmailSubject::edtSubject);
  c.Field("BitBtn1", &TfrmEmailSubject::BitBtn1);
  c.Method<&TfrmEmailSubject::BitBtn1Click>("BitBtn1Click");
}

void TfrmEmailSubject::SetSubject(const AnsiString& Text) { edtSubject->SetText(Text); }

// SetSubject fills only the edit box; Subject stays unchanged until this click.
void TfrmEmailSubject::BitBtn1Click(TObject*) { Subject = edtSubject->Text(); }
