// The option form at work: its keys (Esc, F1, F2, page switching, Enter as a
// move to the next field or page), the focus on a page's first field, the
// field check before a page is left, the system page, the host window's
// repaint, the text handlers of its client datasets and the module's
// properties dialog.
#include "optionforms/base_gene.h"
#include "platform/db/client_dataset.h"
#include "platform/db/field.h"
#include "ui/controls/db_label.h"
#include "ui/controls/ext_page_control.h"
#include "ui/controls/glyph_buttons.h"
#include "ui/controls/select_panel.h"

namespace {

// The shell's properties dialog of a file (the module's version block).
void ShowFileProperties(const AnsiString& FileName) { ShellExecuteEx("properties", FileName, SEE_MASK_INVOKEIDLIST); }

// The line of a memo that holds its caret.
int CaretLine(TCustomMemo* memo) { return static_cast<int>(memo->Perform(EM_LINEFROMCHAR, memo->SelStart(), 0)); }

}  // namespace

void TfrmBaseGene::FormKeyDown(TObject*, Word& Key, TShiftState Shift) {
  const TShiftState keys = Shift & (ssShift | ssAlt | ssCtrl);
  if (Key == VK_ESCAPE) {
    Close();
  } else if (Key == VK_F1) {
    ShowHelp();
  } else if (Key == kLookupKey) {
    OpenLookupFor(kLookupKey, ActiveControl());
  } else if (Key == 'V' && keys == (ssCtrl | ssAlt)) {
    ShowFileProperties(ModuleFileName);
  } else if (keys & ssCtrl) {
    bool back = (Key == VK_TAB && (keys & ssShift)) || Key == VK_PRIOR;
    bool next = (Key == VK_TAB && !(keys & ssShift)) || Key == VK_NEXT;
    if (pgOption && (back || next)) {
      pgOption->SelectNextPage(next);
      Key = 0;
    }
  }
}

void TfrmBaseGene::FormKeyPress(TObject*, char& Key) {
  if (Key != '\r') return;
  TWinControl* active = ActiveControl();
  auto moveOn = [&] {
    Key = 0;
    Perform(WM_NEXTDLGCTL, 0, 0);
  };
  auto nextPage = [&] {
    Key = 0;
    if (pgOption && pgOption->ActivePageIndex() < pgOption->PageCount() - 1) pgOption->SelectNextPage(true);
  };
  auto* memo = dynamic_cast<TCustomMemo*>(active);
  const int line = memo ? CaretLine(memo) : 0;
  // A memo keeps Enter on its first two lines: it breaks the line there.
  if (IsPageEndControl(active)) {
    if (memo) {
      if (line >= 2) nextPage();
    } else {
      nextPage();
    }
  } else if (!memo || line >= 2) {
    moveOn();
  }
}

void TfrmBaseGene::FormResize(TObject*) { UpdateWindow(HostWindow); }

void TfrmBaseGene::pgOptionChange(TObject*) {
  TTabSheet* page = pgOption ? pgOption->ActivePage() : nullptr;
  if (!page) return;
  // The first direct child by tab order that can take the focus.
  TWinControl* found = nullptr;
  for (int order = 0; !found; ++order) {
    TWinControl* withOrder = nullptr;
    for (int i = 0; i < page->ControlCount() && !withOrder; ++i)
      if (auto* w = dynamic_cast<TWinControl*>(page->Controls(i)); w && w->TabOrder() == order) withOrder = w;
    if (!withOrder) return;
    if (withOrder->CanFocus()) found = withOrder;
  }
  if (auto* panel = dynamic_cast<TSelectPanel*>(found)) {
    TWinControl* inner = IsRangeInput(panel) ? static_cast<TWinControl*>(panel->BeginEdit)
                                              : static_cast<TWinControl*>(panel->ValueList);
    if (inner->CanFocus()) inner->SetFocus();
    return;
  }
  found->SetFocus();
}

void TfrmBaseGene::pgOptionChanging(TObject*, bool& AllowChange) {
  QuietMessages = true;
  try {
    FireControlEvent(ActiveControl(), "OnExit");
  } catch (...) {
    QuietMessages = false;
    throw;
  }
  QuietMessages = false;
  AllowChange = !CheckFailed;
}

void TfrmBaseGene::FireControlEvent(TWinControl* Control, const AnsiString& EventName) {
  TComponent* target = Control;
  if (Control)
    if (auto* panel = dynamic_cast<TSelectPanel*>(Control->Owner())) target = panel;
  CheckFailed = false;
  if (!target) return;
  TNotifyEvent handler(GetEventHandler(target, EventName));
  handler.Fire(target);
}

void TfrmBaseGene::tsOption2Show(TObject*) {
  if (SystemPageReady) return;
  InitSystemPage();
  SystemPageReady = true;
}

void TfrmBaseGene::InitSystemPage() {
  if (!tsOption2) return;
  if (TWinControl* parent = tsOption2->Parent()) tsOption2->SetFont(parent->Font());
  tsOption2->Font()->SetSize(9);
  if (Height() < 110) SetHeight(110);
  if (Width() < 315) SetWidth(315);
  if (lblToday) {
    lblToday->SetBounds(8, 12, lblToday->Width(), lblToday->Height());
    lblToday->SetAutoSize(true);
  }
  if (edPrintDate) edPrintDate->SetBounds(60, 8, 85, edPrintDate->Height());
  if (btnPrintDate) {
    btnPrintDate->SetAutoAlign(false);
    btnPrintDate->SetAutoAlign(true);
  }
}

void TfrmBaseGene::ConvertDataSetLabels() {
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* ds = dynamic_cast<TwwClientDataSet*>(Components(i));
    if (!ds) continue;
    ds->DisableControls();
    for (int f = 0; f < ds->FieldCount(); ++f) {
      TField* field = ds->Fields()[f];
      field->SetDisplayLabel(VarToStr(ConvertToUI(field->DisplayLabel())));
      if (field->DataType() != ftString && field->DataType() != ftMemo) continue;
      if (!field->OnGetText.Assigned()) field->OnGetText = TFieldGetTextEvent::Of<&TfrmBaseGene::FieldGetText>(this);
      if (!field->OnSetText.Assigned()) field->OnSetText = TFieldSetTextEvent::Of<&TfrmBaseGene::FieldSetText>(this);
    }
    ds->EnableControls();
  }
}

void TfrmBaseGene::FieldGetText(TField* Sender, AnsiString& Text, bool) {
  Text = VarToStr(ConvertToUI(Sender->AsString()));
}

void TfrmBaseGene::FieldSetText(TField* Sender, const AnsiString& Text) {
  Sender->SetAsString(KvConverter ? VarToStr(KvConverter->FromUI(Text)) : Text);
}
