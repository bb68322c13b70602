// Keyboard, pages and the system page of the option form.
#include "optionforms/base_gene.h"

void TfrmBaseGene::FormKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F2) {
    if (auto* c = ActiveControl()) {
      OpenLookupFor(Key, c);
      Key = 0;
    }
  }
}

void TfrmBaseGene::FormKeyPress(TObject*, char&) {}

void TfrmBaseGene::FormResize(TObject*) { UpdateWindow(HostWindow); }

void TfrmBaseGene::pgOptionChange(TObject*) {}

void TfrmBaseGene::pgOptionChanging(TObject*, bool& AllowChange) { AllowChange = !CheckFailed; }

void TfrmBaseGene::tsOption2Show(TObject*) {
  if (!SystemPageReady) {
    InitSystemPage();
    SystemPageReady = true;
  }
}

void TfrmBaseGene::InitSystemPage() {}

void TfrmBaseGene::ConvertDataSetLabels() {}
