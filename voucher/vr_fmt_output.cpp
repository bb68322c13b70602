// Page output of the format form: generating the pages, the preview, printing
// and page pictures. The output layer overrides these; the format form alone
// generates and writes nothing, and says so.
#include "voucher/vr_base_fmt.h"

bool TfrmVRBaseFmt::GeneratePages() { return false; }
bool TfrmVRBaseFmt::ExportPagesToFiles(const AnsiString&, TVRPictureKind) { return false; }
bool TfrmVRBaseFmt::PreviewReport() { return false; }
bool TfrmVRBaseFmt::PrintReport() { return false; }
