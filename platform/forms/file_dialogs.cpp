/*
 * Publishes the save dialog's settings by name, binding each to its getter and setter so they can
 * be read and written through the class table.
 */
#include "platform/forms/file_dialogs.h"

#include "platform/classes/typeinfo.h"

KV_REGISTER_CLASS(TSaveDialog) {
  c.Str("DefaultExt", &TSaveDialog::DefaultExt, &TSaveDialog::SetDefaultExt);
  c.Str("FileName", &TSaveDialog::FileName, &TSaveDialog::SetFileName);
  c.Str("Filter", &TSaveDialog::Filter, &TSaveDialog::SetFilter);
  c.Int("FilterIndex", &TSaveDialog::FilterIndex, &TSaveDialog::SetFilterIndex, 1);
  c.Str("InitialDir", &TSaveDialog::InitialDir, &TSaveDialog::SetInitialDir);
  c.Str("Title", &TSaveDialog::Title, &TSaveDialog::SetTitle);
}
