#include "voucher/vr_base_opt.h"

KV_REGISTER_CLASS(TfrmVRBaseOpt) {}

TfrmVRBaseOpt::TfrmVRBaseOpt(TComponent* owner) : TfrmBaseGene(owner) {}

bool TfrmVRBaseOpt::RunReport(bool) { return false; }
bool TfrmVRBaseOpt::RunWithParams(const Variant&, bool) { return false; }
bool TfrmVRBaseOpt::ExportWithParams(const Variant&, int, int, const AnsiString&, const AnsiString&) { return false; }
void TfrmVRBaseOpt::EndDesign() {}
