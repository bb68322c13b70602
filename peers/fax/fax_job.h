// One fax job of the fax stand-in: connected to a server of the list, it
// takes the fax files (read when they are added) and "sends" them by writing a
// job folder into the server's outbox: the files as page001.<ext>, ... and a
// job.ini (UTF-8) with the number, receiver, sender, note, server and files.
// The folder is built under a hidden name and then renamed, so the outbox only
// ever holds whole jobs.
#pragma once

#include <string>
#include <vector>

#include "peers/fax/fax_servers.h"

namespace fax {

class TFaxJob {
 public:
  // False when no server of the list fits `server` or its outbox cannot be made.
  bool Connect(const std::vector<TFaxServer>& servers, const std::string& server);
  // Raises Exception when not connected or the file cannot be read.
  void AddFile(const std::string& path);
  // Writes the job and answers its folder's name; raises Exception when not
  // connected, without files, for a number that is no fax number (digits,
  // spaces and + - ( ), at most 40) or texts with control characters.
  std::string Send(const std::string& number, const std::string& receiver, const std::string& sender,
                   const std::string& note);
  void Disconnect();
  bool Connected() const { return connected_; }

 private:
  struct TFile {
    std::string extension;
    std::string bytes;
  };
  bool connected_ = false;
  TFaxServer server_;
  std::vector<TFile> files_;
};

// A fax number as the job accepts it (see Send).
bool IsFaxNumber(const std::string& number);

}  // namespace fax
