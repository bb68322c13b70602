#include "ui/controls/ext_page_control.h"

KV_REGISTER_CLASS(TExtPageControl) {}

TExtPageControl::TExtPageControl(TComponent* owner) : TPageControl(owner) {}
