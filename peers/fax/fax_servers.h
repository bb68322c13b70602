// The fax servers the fax stand-in knows: a data file (INI text in UTF-8) with
// one section per server, [Server1], [Server2], ... up to the first missing
// number:
//
//   [Server1]
//   Name=总部传真
//   Address=127.0.0.1
//   Outbox=outbox/hq      ; the server's outbox folder, relative to the file's folder
//
// The file is KVRFAX_CONFIG, else fax/servers.ini beside the library.
#pragma once

#include <string>
#include <vector>

namespace fax {

struct TFaxServer {
  std::string name;     // UTF-8
  std::string address;
  std::string outbox;   // a file-system path
};

// The servers of the file; none when it is missing.
std::vector<TFaxServer> LoadFaxServers(const std::string& path);
std::string DefaultConfigPath();

// The server a connection names: the empty text (or an address of this
// machine) the first server of this machine, else the server of that address
// or name (compared ignoring case); nullptr when none fits.
const TFaxServer* FindFaxServer(const std::vector<TFaxServer>& servers, const std::string& text);

}  // namespace fax
