// Pieces the e-mail and fax senders of the format form share: a recipient's
// line of RecipientPageList taken apart, its page groups, the attachment files
// that go when a recipient is done, and the fax server of a menu caption.
#pragma once

#include <vector>

#include "platform/rtl/stringlist.h"

class TfrmVRBaseFmt;

// Line "Key=EMail|Fax|Groups": the addresses trimmed.
struct TVRRecipientLine {
  AnsiString Key, EMail, Fax, Groups;
};
TVRRecipientLine RecipientLineOf(const TStringList& List, int Index);

// Groups "Page,Table;Column;Where;" one after the other, up to the first empty page.
struct TVRPageGroup {
  AnsiString Page, Table, Column, Where;
};
std::vector<TVRPageGroup> ParsePageGroups(const AnsiString& Groups);

// Deletes the files named in the list and empties it.
void DeleteListedFiles(TStringList& Files);

// The files of one recipient: deleted when it is done with, also when sending raises.
class TVRRecipientFiles {
 public:
  TVRRecipientFiles() = default;
  TVRRecipientFiles(const TVRRecipientFiles&) = delete;
  TVRRecipientFiles& operator=(const TVRRecipientFiles&) = delete;
  ~TVRRecipientFiles() { DeleteListedFiles(Files); }
  TStringList Files;
};

// A send's private folder: SendTempFolder is let go (the folder and whatever
// is left in it removed) when the send ends.
class TVRSendFolderScope {
 public:
  explicit TVRSendFolderScope(TfrmVRBaseFmt& Form) : form_(Form) {}
  TVRSendFolderScope(const TVRSendFolderScope&) = delete;
  TVRSendFolderScope& operator=(const TVRSendFolderScope&) = delete;
  ~TVRSendFolderScope();

 private:
  TfrmVRBaseFmt& form_;
};

// The server of a fax-server menu caption: the text between the first "(" and
// the following ")" (empty when there is none); the loopback address
// "127.0.0.1" stands for this machine's server, the empty text.
AnsiString FaxServerOfCaption(const AnsiString& Caption);
