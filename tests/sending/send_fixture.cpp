/*
 * Builds the surroundings of a send test and reads back what the send left behind. SetUp starts
 * the mail server, points the environment at it and at a fax configuration, and gives the vouchers
 * their addresses; SendForm then makes a form for one send mode. Afterwards a test compares the
 * mails, audit rows and outbox folders through the reading methods. The environment and the clock
 * are shared by the whole process, so TearDown has to undo them.
 */
#include "sending/send_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/db/data_packet.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"

void SendTest::SetUp() {
  PageOutputTest::SetUp();
  // A fatal failure in the base only leaves the base's SetUp, so this one has to stop by itself
  // before it uses what was not set up.
  if (HasFatalFailure()) return;
  rtl::SetClock([] { return rtl::EncodeDate(2024, 3, 15) + rtl::EncodeTime(9, 5, 7, 0); });
  uint16_t port = receiver.Start();
  setenv("KV_SMTP_SERVER", ("127.0.0.1:" + std::to_string(port)).c_str(), 1);
  setenv("KV_MAIL_FROM", "vouchers@example.test", 1);
  // The hq outbox is written in the ini as a relative name and expected beside the ini file; the
  // branch one is written as its path.
  hqOutbox = out / "fax/hq";
  branchOutbox = out / "fax/branch";
  out.MakeFolder("fax");
  out.Write("fax/servers.ini",
            "[Server1]\r\nName=总部传真\r\nAddress=127.0.0.1\r\nOutbox=hq\r\n\r\n"
            "[Server2]\r\nName=分部传真\r\nAddress=127.0.0.2\r\nOutbox=" + branchOutbox + "\r\n");
  setenv("KVRFAX_CONFIG", (out / "fax/servers.ini").c_str(), 1);

  opt->SetFormatClass(TfrmFxmSendFmt::StaticClass());
  opt->SendKeyField = "TC017";
  // Both vouchers of a customer get the same address and number, and the two customers' fax
  // numbers are written in different styles.
  for (const char* n : {"20240301001", "20240301002"}) {
    SetVoucher(n, "UDF02", "k001@example.test");
    SetVoucher(n, "UDF03", "+86 21 5555 0101");
  }
  for (const char* n : {"20240305001", "20240320001"}) {
    SetVoucher(n, "UDF02", "k002@example.test");
    SetVoucher(n, "UDF03", "021-5555-0202");
  }
}

void SendTest::TearDown() {
  // The forms go first, while the base's installation that they were made from still stands.
  for (TfrmVRBaseFmt* f : sendForms_) f->Free();
  sendForms_.clear();
  receiver.Stop();
  unsetenv("KV_SMTP_SERVER");
  unsetenv("KV_MAIL_FROM");
  unsetenv("KVRFAX_CONFIG");
  rtl::SetClock({});
  PageOutputTest::TearDown();
}

TfrmFxmSendFmt* SendTest::SendForm(TVRSendMode Mode) {
  opt->SendMode = Mode;
  opt->SendAddressField = Mode == smFax ? "UDF03" : "UDF02";
  TfrmVRBaseFmt* form = nullptr;
  // An EXPECT, as an ASSERT can't be used in a function that returns a value. The form is stored
  // before the cast, so it is freed even if it has another class and the caller gets null.
  EXPECT_EQ(opt->CreateFormatForm(Variant(SendStatement()), form), 1);
  if (form) sendForms_.push_back(form);
  return dynamic_cast<TfrmFxmSendFmt*>(form);
}

void SendTest::SetVoucher(const char* Number, const char* Column, const AnsiString& Value) {
  // The value is quoted, but the column name goes into the statement as it is.
  seed.Call("RunFreeSQL", {Variant(AnsiString("UPDATE $$FXMTC SET ") + Column + "=" + rtl::QuotedStr(Value) +
                                   " WHERE TC001='C401' AND TC002=" + rtl::QuotedStr(Number))});
}

std::vector<AuditRow> SendTest::AuditRows() {
  // DataRequest hands over the statement, and GetRecords on the same provider name fetches its
  // rows; ordering by rowid lists them as they were stored.
  seed.Call("DataRequest", {Variant("pvdTemp"), Variant("SELECT COMPANY,CREATOR,USR_GROUP,CREATE_DATE,FLAG,TA001,"
                                                        "TA002,TA003,TA004,TA005,TA006 FROM $$GRVTA ORDER BY rowid")});
  TDataPacket packet = DecodeDataPacket(seed.Call("GetRecords", {Variant("pvdTemp")}));
  std::vector<AuditRow> rows;
  for (const auto& r : packet.rows) {
    auto t = [&](int i) { return std::string(VarToStr(r[i])); };
    // The values fill AuditRow by position, so the column list and the struct's fields must keep
    // the same order.
    rows.push_back({t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9), t(10)});
  }
  return rows;
}

std::vector<MimeMail> SendTest::Mails() const {
  std::vector<MimeMail> mails;
  for (const mail::TReceivedMail& m : receiver.Mails()) mails.push_back(ParseMail(m.data));
  return mails;
}

std::vector<std::string> SendTest::Jobs(const std::string& Outbox) {
  std::vector<std::string> jobs;
  std::error_code ec;
  // With the error code a missing folder gives an empty loop instead of an exception. The folder
  // is read in no fixed order, hence the sort.
  for (const auto& e : std::filesystem::directory_iterator(Outbox, ec)) jobs.push_back(e.path().filename().string());
  std::sort(jobs.begin(), jobs.end());
  return jobs;
}

int SendTest::FilesIn(const std::string& Folder) {
  int n = 0;
  std::error_code ec;
  for (const auto& e : std::filesystem::recursive_directory_iterator(Folder, ec))
    if (e.is_regular_file()) ++n;
  return n;
}

std::string Utf8(const AnsiString& Text) { return rtl::ToUtf8(Text, rtl::CP_GB2312); }

std::vector<std::string> Outcomes(const std::vector<AuditRow>& Rows) {
  std::vector<std::string> out;
  for (const AuditRow& r : Rows) out.push_back(r.key + "|" + r.status + "|" + r.sent);
  return out;
}
