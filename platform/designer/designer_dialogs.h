// The designer pack's dialogs for lining up, sizing and scaling the selected
// controls. Each is a modal form shown through the application's modal loop,
// so the driver answers it (a script chooses and clicks OK; unattended it ends
// cancelled). Each starts with the values passed in and, when confirmed,
// gives back the values chosen; false (values unchanged) when cancelled or
// when a number typed is no number.
//
//   TDesignAlignDialog: radio groups "Horizontal" and "Vertical" (items in the
//     order of TDesignAlign), buttons "OK" and "Cancel".
//   TDesignSizeDialog: radio groups "WidthChange" and "HeightChange" (items in
//     the order of TDesignSize), edits "WidthValue" and "HeightValue" (for
//     szSetTo), buttons "OK" and "Cancel".
//   TDesignScaleDialog: edit "Percent" (25 to 400), check boxes "Horizontal"
//     and "Vertical", buttons "OK" and "Cancel".
#pragma once

#include "platform/designer/form_designer.h"

bool AlignWasChanged(TDesignAlign& Horizontal, TDesignAlign& Vertical);
bool SizeWasChanged(TDesignSize& WidthChange, int& Width, TDesignSize& HeightChange, int& Height);
bool ReadScaleFactor(int& Percent, bool& Horizontal, bool& Vertical);
