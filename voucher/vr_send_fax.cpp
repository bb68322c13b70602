// Sending by fax: one fax job for each recipient of RecipientPageList through
// the fax automation object ("KVRFAX.APP"), its pages as pictures at 200 dots
// per inch, under the send progress dialog, whose Cancel stops the send.
#include <utility>

#include "platform/automation/ole_objects.h"
#include "voucher/vr_base_fmt.h"
#include "voucher/vr_conv_pic.h"
#include "voucher/vr_send.h"
#include "voucher/vr_send_out.h"

namespace {

constexpr int kFaxDPI = 200;
constexpr int kDefaultDPI = 96;

// Fax pictures for the life of the send; the usual resolution afterwards.
class TFaxResolution {
 public:
  explicit TFaxResolution(TfrmVRBaseFmt& form) : form_(form) { form_.PictureDPI = kFaxDPI; }
  TFaxResolution(const TFaxResolution&) = delete;
  TFaxResolution& operator=(const TFaxResolution&) = delete;
  ~TFaxResolution() { form_.PictureDPI = kDefaultDPI; }

 private:
  TfrmVRBaseFmt& form_;
};

// A connected job is disconnected when the recipient is done with, also when sending raised.
class TFaxConnection {
 public:
  explicit TFaxConnection(const Variant& job) : job_(job) {}
  TFaxConnection(const TFaxConnection&) = delete;
  TFaxConnection& operator=(const TFaxConnection&) = delete;
  ~TFaxConnection() {
    try {
      Disconnect();
    } catch (...) {
      // Already failing: the first failure is the one reported.
    }
  }
  void Disconnect() {
    if (std::exchange(connected_, false)) job_.Call("DisconnectFaxServer");
  }
  bool Connect(const AnsiString& server) {
    Variant text(server);
    connected_ = true;  // a job that answers False is disconnected as well
    return job_.Call("ConnectFaxServer", {Variant::ByRef(text)}).AsBoolean();
  }

 private:
  Variant job_;
  bool connected_ = false;
};

}  // namespace

void TfrmVRBaseFmt::SendByFax(TVRPictureKind Kind, const AnsiString& Server) {
  if (RecipientPageList->Count() == 0) return;
  CancelRequested = false;
  TFaxResolution resolution(*this);
  TVRSendFolderScope folder(*this);
  AnsiString prefix;
  MakeTempFilePrefix(prefix);
  TVRSendOutRun dialog(*this);

  const int m = RecipientPageList->Count();
  AnsiString key;
  try {
    for (int i = 1; i <= m; ++i) {
      TVRRecipientLine line = RecipientLineOf(*RecipientPageList, i - 1);
      key = line.Key;
      Variant job = CreateOleObject("KVRFAX.APP").Call("SendFax");
      if (line.Fax.empty()) {
        SendFailed = true;
        WriteSendAudit(key + "|Not assign fax number!", false);
        continue;
      }
      dialog.ShowRecipient(key, i, m);
      TVRRecipientFiles pages;
      if (!RenderRecipientPages(line.Groups, prefix, Kind, pages.Files)) {
        SendFailed = true;
        WriteSendAudit(key + "|Generate attach file error!", false);
        break;
      }
      TFaxConnection connection(job);
      bool sent = false;
      if (connection.Connect(rtl::Trim(Server) == "127.0.0.1" ? AnsiString() : Server)) {
        const int k = pages.Files.Count();
        for (int j = 1; j <= k; ++j) {
          dialog.ShowFile(j, k);
          job.Call("AddFaxFile", {Variant(pages.Files[j - 1])});
          ProcessPendingMessages();
          if (CancelRequested) break;
        }
        if (CancelRequested) {
          // Nothing is sent to this recipient, and no later one is handled.
          SendFailed = true;
          break;
        }
        Variant number(line.Fax), receiver(key);
        job.Call("SendFax", {Variant::ByRef(number), Variant::ByRef(receiver), Variant(UserID), Variant("")});
        sent = true;
      }
      DeleteListedFiles(pages.Files);
      connection.Disconnect();
      if (sent) {
        CountSentPages(line.Groups);
        WriteSendAudit(key + "|Send Fax Complete !", true);
      } else {
        // The fax server refused the connection: nothing went out.
        SendFailed = true;
        WriteSendAudit(key + "|Send Fax error!", false);
      }
    }
  } catch (const std::exception&) {
    SendFailed = true;
    WriteSendAudit(key + "|Send Fax error!", false);
  }
}
