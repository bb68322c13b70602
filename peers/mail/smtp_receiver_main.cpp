// kv-smtp-receiver: the test mail server as a program. It listens on
// 127.0.0.1, stores every mail it takes as <folder>/<n>.eml and runs until it
// is interrupted.
//
//   kv-smtp-receiver --folder DIR [--port N] [--refuse ADDRESS]...
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "peers/mail/smtp_receiver.h"

namespace {

volatile std::sig_atomic_t stop = 0;
void OnSignal(int) { stop = 1; }

int Usage() {
  std::fprintf(stderr, "usage: kv-smtp-receiver --folder DIR [--port N] [--refuse ADDRESS]...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder;
  long port = 0;
  mail::TSmtpReceiver receiver;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    if (arg == "--folder") folder = argv[++i];
    else if (arg == "--port") port = std::strtol(argv[++i], nullptr, 10);
    else if (arg == "--refuse") receiver.Refuse(argv[++i]);
    else return Usage();
  }
  if (folder.empty() || port < 0 || port > 65535) return Usage();
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  try {
    uint16_t bound = receiver.Start(static_cast<uint16_t>(port), folder);
    std::printf("listening on 127.0.0.1:%u\n", bound);
    std::fflush(stdout);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kv-smtp-receiver: %s\n", e.what());
    return 1;
  }
  while (!stop) ::pause();
  receiver.Stop();
  return 0;
}
