// The host stand-in's command line.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct HostOptions {
  std::string plugin;                     // --plugin PATH (full path of the plug-in)
  std::vector<std::string> params;        // --params USER,COMPANY,DB[,WINDOW]
  bool modal = true;                      // --modeless shows the form with SetFormVisible instead
  std::optional<int> presetMode;          // --preset MODE (a by-name preset of no values)
  std::optional<int> command;             // --command 5|6|11
  std::vector<std::string> commandArgs;   // --arg VALUE (repeatable): the command's parameter array (command_params.h)
  bool freeInDestroyNotify = false;       // --free-on-destroy: free the controller inside ncFormDestroy
  std::string install;                    // --install DIR: make a host installation there and use it
  std::string server = "127.0.0.1:211";   // --server HOST:PORT: the installation's application server
  // --type CONTROL=TEXT (repeatable): what the person types into the option
  // form's controls before the command runs.
  std::vector<std::pair<std::string, std::string>> typed;
  bool help = false;
};

// Parses argv; an error text when the line is not understood.
std::optional<std::string> ParseHostOptions(int argc, char** argv, HostOptions& out);
const char* HostUsage();
