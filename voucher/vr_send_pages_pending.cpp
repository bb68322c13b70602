// Sending pages by e-mail and fax belongs to the sending layer, which takes
// the place of this file when it is built in. Until then nothing is sent.
#include "voucher/vr_base_fmt.h"

bool TfrmVRBaseFmt::SendPages(int, TVRPictureKind, const AnsiString&) { return false; }
