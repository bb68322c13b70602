#include "disposal/fxmr19_fmt.h"

KV_REGISTER_CLASS(TfrmFxmr19MinimalFmt) {}
