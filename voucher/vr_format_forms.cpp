// The option form's format forms (vr_opt_seams.h), bound when the plug-in is
// loaded: real format forms of the option form's FormatClass for layout
// design and the paper-size query.
#include "platform/designer/dream_designer.h"
#include "platform/report/quickrep.h"
#include "platform/vendor/sql_builder.h"
#include "voucher/vr_base_fmt.h"
#include "voucher/vr_opt_seams.h"

namespace {

class TVRFormatForms final : public IVRFormatForms {
 public:
  TfrmVRBaseFmt* Create(TfrmVRBaseOpt& Owner, const AnsiString& FormatName) override {
    return CreateFormatFormOf(Owner.FormatClass, &Owner, FormatName);
  }

  void PrepareDesign(TfrmVRBaseOpt& Owner, TfrmVRBaseFmt& Form) override {
    if (Owner.ExtensionColumns) {
      if (Form.IsBuilderSQLNull())
        Form.SetBaseSQL(Owner.SQLSelect, Owner.SQLFrom, Owner.SQLJoin, Owner.SQLWhere, Owner.SQLGroupBy,
                        Owner.SQLOrderBy, true);
      Form.InitBuilderInfo(Owner.ProgramID, Owner.UserID, Owner.MainTable, Owner.DBName, Owner.CompanyID);
    }
    Form.SQLReBuilder->SetEnabled(Owner.ExtensionColumns);
  }

  void ShowModeless(TfrmVRBaseFmt& Form) override { Form.Show(); }

  void StartDesigner(TfrmVRBaseFmt& Form, bool Active) override { Form.StartDesigner(Active); }

  // A design form whose design ends is closed with its designer off, so
  // that it goes (the controller's CloseDesigner ends a running designer).
  void Close(TfrmVRBaseFmt& Form) override {
    Form.DreamDesigner1->SetActive(false);
    Form.Close();
  }

  TVRPageInfo PageInfo(TfrmVRBaseFmt& Form) override {
    TQuickRep* report = Form.QuickRep1;
    return TVRPageInfo{report->Page()->PaperSize(), report->Page()->Length(), report->Page()->Width(), report->Units()};
  }

  void Free(TfrmVRBaseFmt* Form) override {
    if (Form) Form->Free();
  }
};

TVRFormatForms gFormatForms;
[[maybe_unused]] const bool kBound = (SetVRFormatForms(&gFormatForms), true);

}  // namespace
