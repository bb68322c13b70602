// The send tests' fixture: the page output tests' installation and server,
// the voucher program of send_voucher.h over the four C401 vouchers (customer
// K001: vouchers 20240301001 on voucher pages 1 to 3 and 20240301002 on page 4;
// K002: 20240305001 on page 5 and 20240320001 on page 6), the test mail server
// on loopback that the mail stand-in sends to, two fax servers with outboxes
// in the test's folder, and a fixed clock (2024-03-15 09:05:07).
#pragma once

#include <string>
#include <vector>

#include "pageoutput/page_output_fixture.h"
#include "peers/mail/smtp_receiver.h"
#include "sending/mime_reader.h"
#include "sending/send_voucher.h"

struct AuditRow {
  std::string company, creator, group, createDate, flag, program, key, sent, status, time, date;
};

class SendTest : public PageOutputTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A format form of a run over the C401 vouchers in that send mode (the data
  // fetched, no pages generated); freed in TearDown.
  TfrmFxmSendFmt* SendForm(TVRSendMode Mode);
  // Sets a column of a C401 voucher.
  void SetVoucher(const char* Number, const char* Column, const AnsiString& Value);
  std::vector<AuditRow> AuditRows();
  std::vector<MimeMail> Mails() const;
  // The job folders in an outbox, sorted; empty when the outbox does not exist.
  static std::vector<std::string> Jobs(const std::string& Outbox);
  // Files left in the folder (recursively).
  static int FilesIn(const std::string& Folder);

  mail::TSmtpReceiver receiver;
  std::string hqOutbox, branchOutbox;

 private:
  std::vector<TfrmVRBaseFmt*> sendForms_;
};

// The UTF-8 text of a GB2312 text.
std::string Utf8(const AnsiString& Text);
// Status texts of the rows, "key|status|sent" each.
std::vector<std::string> Outcomes(const std::vector<AuditRow>& Rows);
