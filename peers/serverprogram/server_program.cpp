// A server-side program library (lib/svr_controller.h). Its controller runs
// jobs chosen by the job array's first value: "raise" fails with the runtime's
// exception and its error text says why, "raise quietly" fails the same way
// but leaves the error text empty, any other job succeeds.
// When the environment variable KV_SERVER_PROGRAM_TRACE names a file, every
// operation appends a line to it: "job <count>: <values joined by |>",
// "error text: <text>", "freed".
#include <cstdlib>

#include "lib/svr_controller.h"
#include "platform/os/files.h"
#include "platform/rtl/codepage.h"

namespace {

void Trace(const AnsiString& line) {
  const char* file = std::getenv("KV_SERVER_PROGRAM_TRACE");
  if (file && *file) os::AppendToFile(file, line + "\n");
}

AnsiString ValueText(const Variant& v) {
  try {
    return v.IsArray() ? AnsiString("<array>") : VarToStr(v);
  } catch (const Exception&) {
    return "<value>";
  }
}

class TDemoSvrController : public TSvrBaseController {
 public:
  ~TDemoSvrController() override { Trace("freed"); }

  WideString GetErrorText() override {
    Trace("error text: " + error_);
    return rtl::AnsiToWide(error_);
  }

  void RunJob(const Variant& Job) override {
    AnsiString line;
    int count = Job.IsArray() ? Job.HighBound() - Job.LowBound() + 1 : 0;
    for (int i = 0; i < count; ++i) line += (i ? "|" : "") + ValueText(Job[Job.LowBound() + i]);
    Trace("job " + rtl::IntToStr(count) + ": " + line);
    error_.clear();
    AnsiString name = count > 0 ? ValueText(Job[Job.LowBound()]) : AnsiString();
    if (name == "raise") error_ = "the job was told to fail";
    if (name == "raise" || name == "raise quietly") throw Exception("Server job failed");
  }

 private:
  AnsiString error_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) TSvrBaseController* GetSvrController() {
  return Create<TDemoSvrController>();
}
