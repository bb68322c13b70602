#include "lib/client_update.h"

#include <functional>
#include <memory>

#include "lib/alert_log.h"
#include "lib/kv_download.h"
#include "platform/forms/dialogs.h"
#include "platform/os/file_names.h"
#include "platform/os/registry.h"
#include "platform/os/temp_folders.h"
#include "platform/rtl/format.h"

namespace {

// The text after `open` up to `close`; empty when `close` does not follow.
// Found tells whether `open` is there at all.
AnsiString Between(const AnsiString& text, const AnsiString& open, const AnsiString& close, bool& found) {
  size_t start = text.find(open);
  found = start != AnsiString::npos;
  if (!found) return {};
  start += open.size();
  size_t end = text.find(close, start);
  return end == AnsiString::npos ? AnsiString() : text.substr(start, end - start);
}

// A value of the answer: the tag form first, then the assignment form.
AnsiString AnswerValue(const AnsiString& answer, const AnsiString& name) {
  bool found = false;
  AnsiString value = Between(answer, "<" + name + ">", "</" + name + ">", found);
  if (!found) value = Between(answer, name + " = '", "'", found);
  return value;
}

// A name of a network share ("\\server\share\..."). A doubled "\" further on
// is a local path built with one "\" too many, and stays local.
bool IsNetworkFile(const AnsiString& path) { return path.compare(0, 2, "\\\\") == 0; }

// Runs a step until it succeeds. Failing: at once, unless the user is asked
// and chooses Retry.
void RunStep(bool interactive, const char* failure, const AnsiString& localFile,
             const std::function<bool(AnsiString& error)>& step) {
  while (true) {
    AnsiString error;
    if (step(error)) return;
    AnsiString text = rtl::Format(failure, {localFile, error});
    if (!interactive || MessageDlg(text, mtError, TMsgDlgButtons{mbAbort, mbRetry}) != mrRetry) throw Exception(text);
  }
}

struct TFreeObject {
  void operator()(TObject* o) const { o->Free(); }
};

}  // namespace

bool UpgraderEnabled() {
  try {
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!reg.OpenKeyReadOnly(kUpgraderRegistryKey)) {
      WriteExeAlertLog(kUpdateLogName, "Read Upgrader Registry Error: No UPGRADER_REGISTRY_PATH", "D");
      return false;
    }
    return rtl::Trim(reg.ReadString(kUpgraderSwitchValue)) == "1";
  } catch (const Exception&) {
    return false;
  }
}

bool DownloadNewFile(const AnsiString& Mark, const AnsiString& ServerFolder, const AnsiString& LocalFile,
                     bool Interactive, AnsiString& ErrMsg) {
  if (!UpgraderEnabled()) return true;
  try {
    std::unique_ptr<TKVDownLoad, TFreeObject> loader(Create<TKVDownLoad>());
    if (!loader->CompareFileToDown(Mark, LocalFile)) return true;
    if (IsNetworkFile(LocalFile)) throw Exception(rtl::Format("Net File can't update![%s]", {LocalFile}));
    AnsiString name = os::ExtractFileName(LocalFile);
    AnsiString serverFile = NormalizeFolder(ServerFolder) + rtl::LowerCase(name) + ".zip";
    os::TPrivateTempFolder temp;  // removed with the archive when the update ends
    if (!temp.Valid()) throw Exception("No private temporary folder for the download");
    AnsiString archive = NormalizeFolder(temp.Path()) + name + ".zip";
    RunStep(Interactive, "DownLoad new file[%s] failed. %s", LocalFile, [&](AnsiString& error) {
      int32_t bytes = 0, code = 0;
      return loader->DownLoadFile(0, "RUPX", "60", serverFile, archive, bytes, code, 0, error) != 0;
    });
    RunStep(Interactive, "Unzip new file[%s] failed. %s", LocalFile, [&](AnsiString& error) {
      return loader->UnZipFilesOrDir(archive, os::ExtractFilePath(LocalFile), error) != 0;
    });
    return true;
  } catch (const std::exception& e) {
    ErrMsg = e.what();
    WriteExeAlertLog(kUpdateLogName, ErrMsg, "D");
    return false;
  }
}

bool UpdateFromFileList(const AnsiString& Answer, const AnsiString& LocalFile, AnsiString& ErrMsg, bool Interactive) {
  AnsiString mark = AnswerValue(Answer, "Modify");
  AnsiString serverFolder = os::ExtractFilePath(AnswerValue(Answer, "Path"));
  return DownloadNewFile(mark, serverFolder, LocalFile, Interactive, ErrMsg);
}

AnsiString GetLongTempPath() { return os::UserTempPath(); }

AnsiString NormalizeFolder(const AnsiString& Folder) {
  AnsiString f = rtl::Trim(Folder);
  return f.empty() ? f : os::IncludeTrailingBackslash(f);
}
