// Run-time layout design on the format form: the designer switched on and
// off, its events (load, save, active changed, show property), the menu of
// the designer, the hot keys of the designed form and the form's close.
#include "platform/designer/designer_dialogs.h"
#include "platform/designer/dream_designer.h"
#include "platform/forms/menus.h"
#include "platform/os/files.h"
#include "platform/os/path_map.h"
#include "platform/os/programs.h"
#include "platform/report/quickrep.h"
#include "platform/rtl/codepage.h"
#include "platform/vendor/saveloadform.h"
#include "voucher/format_condition.h"
#include "voucher/layout_text.h"
#include "voucher/vr_base_fmt.h"

void TfrmVRBaseFmt::StartDesigner(bool Active) {
  BeforeDesign();
  SetWindowState(wsMaximized);
  DreamDesigner1->SetActive(Active);
  NameMaxLength = GetFormatNameMaxLength();
}

void TfrmVRBaseFmt::LoadBackgroundPicture() {
  BackgroundEmfPath = BackgroundEmfFileName();
  if (!os::FileExists(BackgroundEmfPath)) return;
  // The page picture reads the pictures the graphics layer knows; a file it
  // cannot read (a Windows metafile among them) leaves the page without one.
  try {
    QuickRep1->Picture()->LoadFromFile(os::MapPath(BackgroundEmfPath));
  } catch (...) {
  }
}

// ---------------------------------------------------------------- designer events

void TfrmVRBaseFmt::DreamDesigner1LoadChanges(TObject*, bool& Handled) {
  // A layout that cannot be applied leaves what could be applied; the run goes on.
  try {
    if (UIMode == 2) LoadBackgroundPicture();
    LoadLayoutFromDatabase(this, LayoutKey(FormatName), FormatName);
  } catch (...) {
  }
  try {
    Hide();
  } catch (...) {
  }
  Handled = true;
}

void TfrmVRBaseFmt::DreamDesigner1SaveChanges(TObject*, bool& Handled) {
  SavedFlag = true;
  SaveDone = false;
  if (ShowLayoutMessage(LayoutText("EnssureSave", GB("你是否想要保存呢?"), true), false, mtWarning, {mbYes, mbNo}) !=
      mrYes) {
    Handled = true;
    return;
  }
  Hide();
  AnsiString name;
  if (rtl::UpperCase(FormatName) != kNewFormatAfterDelete) {
    name = FormatName;
  } else if (!AskFormatName(name, LayoutText("SaveFormat", GB("保存凭证格式档"), false),
                            LayoutText("SaveFormatName", GB("凭证格式档名称"), false)) ||
             IsNewFormatName(name)) {
    SavedFlag = false;
    Abort();
  }
  try {
    SaveLayoutToDatabase(this, LayoutKey(name), name);
  } catch (const EAbort&) {
    SavedFlag = false;
    throw;
  } catch (...) {
    ShowLayoutMessage(LayoutText("SaveFormatError", GB("保存失败，请检查数据库的设置是否有错!"), true), false,
                      mtWarning, {mbOK});
    SavedFlag = false;
    Abort();
  }
  if (!SavedFlag) Abort();
  FormatName = name;
  SaveDone = SavedFlag;
  Handled = true;
}

void TfrmVRBaseFmt::DreamDesigner1ActiveChanged(TObject*) {
  if (DreamDesigner1->Active()) return;
  if (auto* owner = dynamic_cast<TfrmVRBaseOpt*>(Owner())) owner->EndDesign();
}

void TfrmVRBaseFmt::DreamDesigner1ShowProperty(TObject*, TComponent* Component, TObject*, bool&) {
  // Components added at run time show every property; those of the compiled layout only the basic ones.
  TActionTypes actions = DreamDesigner1->AllowedActions();
  if (Component && AddedComponents->IndexOf(Component->Name()) >= 0) actions |= ActionBit(atAllProperties);
  else actions &= ~ActionBit(atAllProperties);
  DreamDesigner1->SetAllowedActions(actions);
}

// ---------------------------------------------------------------- the designed form

void TfrmVRBaseFmt::FormKeyDown(TObject*, Word& Key, TShiftState Shift) {
  const char key = static_cast<char>(rtl::UpperCase(AnsiString(1, static_cast<char>(Key)))[0]);
  if (key == 'L' && Shift == (ssCtrl | ssAlt)) nuLoadLocClick(this);
  else if (key == 'S' && Shift == ssCtrl) nuSaveClick(this);
  else if (key == 'N' && Shift == ssCtrl) nuSaveAsClick(this);
}

void TfrmVRBaseFmt::FormClose(TObject*, TCloseAction& Action) {
  // A saved layout's form goes; so does a form whose design has ended
  // (nothing would ever show that hidden form again).
  if (SavedFlag || (DreamDesigner1->WasStarted() && !DreamDesigner1->Active())) Action = caFree;
}

// ---------------------------------------------------------------- the designer's menu

void TfrmVRBaseFmt::PopupMenu1Popup(TObject*) {
  std::vector<TComponent*> selected = DreamDesigner1->FormDesigner().GetSelectedComponents();
  bool extensionOnly = !selected.empty();
  for (TComponent* c : selected)
    if (!IsOfClassNamed(c, "TKVQRDBText") && !IsOfClassNamed(c, "TKvQRDBBarcode")) extensionOnly = false;
  miDel->SetEnabled(extensionOnly);
}

void TfrmVRBaseFmt::ShowObjectInsp1Click(TObject*) { DreamDesigner1->ShowPropertyInspector(); }

void TfrmVRBaseFmt::mnuDOCtoEMFClick(TObject*) {
  // Started by its full path, never looked up; its outcome is not awaited.
  const AnsiString folder = ClientRoot + "C_KVBIN\\";
  os::StartProgram(folder + "Pagrend.exe", {}, folder);
}

void TfrmVRBaseFmt::nuAlignToGridClick(TObject*) { DreamDesigner1->FormDesigner().AlignToGrid(); }
void TfrmVRBaseFmt::nuBringToFrontClick(TObject*) { DreamDesigner1->FormDesigner().BringToFront(); }
void TfrmVRBaseFmt::nuSendToBackClick(TObject*) { DreamDesigner1->FormDesigner().SendToBack(); }
void TfrmVRBaseFmt::miDelClick(TObject*) { DreamDesigner1->FormDesigner().DeleteSelectedComponents(); }

void TfrmVRBaseFmt::nuAlignSelectedClick(TObject*) {
  TDesignAlign horizontal = daNoChange, vertical = daNoChange;
  if (AlignWasChanged(horizontal, vertical)) DreamDesigner1->FormDesigner().AlignSelected(horizontal, vertical);
}

void TfrmVRBaseFmt::nuSizeClick(TObject*) {
  TDesignSize widthChange = szNoChange, heightChange = szNoChange;
  int width = 0, height = 0;
  if (!SizeWasChanged(widthChange, width, heightChange, height)) return;
  if (TDCFormDesigner* designer = GetActiveDesigner()) designer->SizeSelected(widthChange, width, heightChange, height);
}

void TfrmVRBaseFmt::sss1Click(TObject*) {
  int percent = 100;
  bool horizontal = true, vertical = true;
  if (!ReadScaleFactor(percent, horizontal, vertical)) return;
  if (TDCFormDesigner* designer = GetActiveDesigner()) designer->ScaleSelected(percent, horizontal, vertical);
}

void TfrmVRBaseFmt::nuSaveClick(TObject*) {
  bool handled = false;
  DreamDesigner1SaveChanges(this, handled);
  if (SaveDone)
    ShowLayoutMessage(LayoutText("SaveFormatOK", GB("保存格式档成功，当前的格式档名称变为："), false) + FormatName,
                      true, mtInformation, {mbOK});
}

void TfrmVRBaseFmt::nuSaveAsClick(TObject*) {
  AnsiString name;
  if (!AskFormatName(name, LayoutText("SaveAsFormat", GB("另存凭证格式档"), false),
                     LayoutText("SaveAsFormatName", GB("凭证格式档名称"), false)))
    return;
  try {
    SavedFlag = true;
    SaveLayoutToDatabase(this, LayoutKey(name), name);
    if (!SavedFlag) return;
    FormatName = name;
    ShowLayoutMessage(LayoutText("SaveAsFormatOK", GB("另存格式档成功，当前的格式档名称变为："), false) + FormatName,
                      true, mtInformation, {mbOK});
  } catch (...) {
  }
}

void TfrmVRBaseFmt::nuSaveLocClick(TObject*) { SaveLayoutToLocalFile(FormatName); }

void TfrmVRBaseFmt::nuLoadLocClick(TObject*) {
  try {
    if (ShowLayoutMessage(GB("是否加载上次保存失败时的修改!"), true, mtWarning, {mbYes, mbNo}) != mrYes) return;
    if (UIMode == 2) LoadBackgroundPicture();
    AnsiString name;
    if (AskFormatName(name, GB("加载本地凭证格式档"), GB("凭证格式档名称")))
      LoadMyFormFromFile(this, os::MapPath(LocalLayoutFileName(name)), StoredLayoutReadOptions(TextCodePage()));
    Hide();
  } catch (...) {
  }
}
