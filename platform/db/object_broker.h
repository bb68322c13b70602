// Object brokers: where a connection finds a server when it is given a
// broker. TSimpleObjectBroker holds a list of servers (computer and port)
// and answers the first enabled one.
#pragma once

#include "platform/classes/collection.h"
#include "platform/classes/component.h"

class TCustomObjectBroker : public TComponent {
  KV_CLASS(TCustomObjectBroker, TComponent)
 public:
  using TComponent::TComponent;
  // The computer and port for a server; false when the broker knows none.
  virtual bool GetServerAddress(const AnsiString& serverName, AnsiString& computer, int& port) const = 0;
};

class TServerItem : public TCollectionItem {
  KV_CLASS(TServerItem, TCollectionItem)
 public:
  AnsiString ComputerName;
  int Port = 211;
  bool Enabled = true;
};

class TServerCollection : public TCollection {
  KV_CLASS(TServerCollection, TCollection)
 public:
  TServerCollection() : TCollection(TServerItem::StaticClass()) {}
  TServerItem* Items(int i) const { return static_cast<TServerItem*>(TCollection::Items(i)); }
};

class TSimpleObjectBroker : public TCustomObjectBroker {
  KV_CLASS(TSimpleObjectBroker, TCustomObjectBroker)
 public:
  explicit TSimpleObjectBroker(TComponent* owner);
  ~TSimpleObjectBroker() override;
  TServerCollection* Servers() const { return servers_; }
  bool GetServerAddress(const AnsiString& serverName, AnsiString& computer, int& port) const override;

 private:
  TServerCollection* servers_;
};
