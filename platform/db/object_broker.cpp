/*
 * Keeps a list of servers that the broker creates and frees itself, and answers a lookup from it
 * by taking the first usable entry.
 */
#include "platform/db/object_broker.h"

TSimpleObjectBroker::TSimpleObjectBroker(TComponent* owner)
    : TCustomObjectBroker(owner), servers_(Create<TServerCollection>()) {}

TSimpleObjectBroker::~TSimpleObjectBroker() { servers_->Free(); }

// The server name passed in plays no part in the choice. Entries that are disabled or have an
// empty ComputerName are skipped; when none is left, computer and port keep the caller's values.
bool TSimpleObjectBroker::GetServerAddress(const AnsiString&, AnsiString& computer, int& port) const {
  for (int i = 0; i < servers_->Count(); ++i) {
    const TServerItem* s = servers_->Items(i);
    if (s->Enabled && !s->ComputerName.empty()) {
      computer = s->ComputerName;
      port = s->Port;
      return true;
    }
  }
  return false;
}

KV_REGISTER_CLASS(TCustomObjectBroker) {}
KV_REGISTER_CLASS(TServerItem) {
  c.Str("ComputerName", [](TServerItem* s) { return s->ComputerName; },
        [](TServerItem* s, const AnsiString& v) { s->ComputerName = v; });
  c.Int("Port", [](TServerItem* s) { return s->Port; }, [](TServerItem* s, int v) { s->Port = v; }, 211);
  c.Bool("Enabled", [](TServerItem* s) { return s->Enabled; }, [](TServerItem* s, bool v) { s->Enabled = v; },
         true);
}
KV_REGISTER_CLASS(TServerCollection) {}
KV_REGISTER_CLASS(TSimpleObjectBroker) { c.Object<TServerCollection>("Servers", &TSimpleObjectBroker::Servers); }
