#include "disposal/fxmr19_opt.h"

KV_REGISTER_CLASS(TfrmFxmr19) {}

TfrmFxmr19::TfrmFxmr19(TComponent* owner) : TfrmVRBaseOpt(owner) {}
