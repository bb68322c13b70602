// Layout design from the voucher option form, the printer set-up and the
// paper-size query. The format forms are reached through their seam
// (vr_opt_seams.h); without one bound, design and the query do nothing.
#include "platform/forms/application.h"
#include "platform/rtl/numbers.h"
#include "voucher/vr_base_fmt.h"
#include "voucher/vr_opt_seams.h"

void TfrmVRBaseOpt::StartDesign() {
  IVRFormatForms* forms = VRFormatForms();
  if (!forms || !FormatClass) return;
  DesignForm = forms->Create(*this, FromUIText(cboFormStyleName->Text()));
  if (!DesignForm) return;
  if (ExtensionColumns) {
    SetSQLGroupBy("");
    SetSQLOrderBy("");
    if (CollectRunArrays()) {
      Variant scratch;
      BuildSQL(0, RunArrays[2], scratch);
    }
  }
  forms->PrepareDesign(*this, *DesignForm);
  forms->ShowModeless(*DesignForm);
  SetEnabled(false);
  forms->StartDesigner(*DesignForm, true);
}

void TfrmVRBaseOpt::EndDesign() {
  if (!DesignForm) return;
  SetEnabled(true);
  TfrmVRBaseFmt* form = DesignForm;
  DesignForm = nullptr;
  if (IVRFormatForms* forms = VRFormatForms()) forms->Close(*form);
  RefreshFormatList();
  BringToFront();
}

void TfrmVRBaseOpt::Notification(TComponent* c, TOperation op) {
  TfrmBaseGene::Notification(c, op);
  if (op != TOperation::opRemove || !c || c != DesignForm) return;
  DesignForm = nullptr;
  if (!HasState(csDestroying)) SetEnabled(true);
}

void TfrmVRBaseOpt::btnDesignClick(TObject*) { StartDesign(); }

void TfrmVRBaseOpt::btnPrintSetupClick(TObject*) {
  int index = PrinterIndex;
  if (ExecuteVRPrinterSetup(index)) PrinterIndex = index;
}

void TfrmVRBaseOpt::btnPaperSizeClick(TObject*) {
  AnsiString name = cboFormStyleName->Text();
  Manager.Call("SetFormCreateStyle", {Variant(name)});
  IVRFormatForms* forms = VRFormatForms();
  if (!forms || !FormatClass) return;
  TfrmVRBaseFmt* form = forms->Create(*this, FromUIText(name));
  if (!form) return;
  try {
    // The format form reads its stored layout on the message it has posted.
    Application->HandleMessage();
    TVRPageInfo page = forms->PageInfo(*form);
    ShowMsg("I", "000012", {},
            {moPaperSize->Lines()->Get(page.PaperSize), rtl::FloatToStr(page.Length), rtl::FloatToStr(page.Width),
             moUnits->Lines()->Get(page.Units)});
  } catch (...) {
    forms->Free(form);
    throw;
  }
  forms->Free(form);
}
