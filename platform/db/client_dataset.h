// TClientDataSet: a dataset in memory that opens from a data packet (Data)
// or, bound to a provider (RemoteServer + ProviderName), fetches the
// provider's rows when it opens. DataRequest hands the provider a request
// (the SQL it should run) and answers what the provider answers. Local
// edits go into a change log; ApplyUpdates sends it to the provider and
// CancelUpdates undoes it. Closing drops the records and the change log.
//
// The active index (IndexName naming one of IndexDefs, or IndexFieldNames)
// keeps the records in key order; a posted record moves to its place.
//
// TwwClientDataSet is the same dataset under the class name form resources use.
#pragma once

#include "platform/db/change_log.h"
#include "platform/db/dataset.h"
#include "platform/db/index_defs.h"

class TCustomRemoteServer;

class TClientDataSet : public TDataSet {
  KV_CLASS(TClientDataSet, TDataSet)
 public:
  explicit TClientDataSet(TComponent* owner);
  ~TClientDataSet() override;

  const AnsiString& ProviderName() const { return providerName_; }
  void SetProviderName(const AnsiString& name);
  TCustomRemoteServer* RemoteServer() const { return remoteServer_; }
  void SetRemoteServer(TCustomRemoteServer* server);

  // The records as a data packet (Null while closed); assigning a packet
  // opens the dataset on it (Null or Empty closes it).
  Variant Data() const;
  void SetData(const Variant& packet);

  // Hands the provider a request and answers its answer.
  Variant DataRequest(const Variant& data);
  // Fetches the provider's rows again, staying on the same record number;
  // raises while changes wait in the log.
  void Refresh();

  int ChangeCount() const { return log_.Count(); }
  Variant Delta() const;  // the change log as a delta packet (packet_fields.h)
  // Sends the change log; the changes the provider refused stay in the log.
  // MaxErrors -1 lets the provider apply whatever it can; with MaxErrors >= 0
  // and more refusals than that, the provider applies nothing and the whole
  // log stays. Answers the number of refused changes.
  int ApplyUpdates(int maxErrors);
  void CancelUpdates();

  TIndexDefs* IndexDefs() const { return indexDefs_; }
  const AnsiString& IndexName() const { return indexName_; }
  void SetIndexName(const AnsiString& name);
  const AnsiString& IndexFieldNames() const { return indexFieldNames_; }
  void SetIndexFieldNames(const AnsiString& names);

 protected:
  void InternalOpen() override;
  void InternalClose() override;
  bool HasOrder() const override { return !order_.empty(); }
  int CompareRows(const TRow& a, const TRow& b) const override;
  void RowPosted(const TRow& row, const std::vector<Variant>* before) override;
  void RowDeleted(const TRow& row) override;
  void Notification(TComponent* c, TOperation op) override;

 private:
  struct TKeyPart {
    size_t column;
    TFieldType type;
  };
  Variant Server();
  Variant FetchPacket();
  void LoadPacket(const Variant& packet);
  void ApplyIndex();
  // Makes an index (or a list of fields) the active one; an unknown one raises and changes nothing.
  void ChangeIndex(const AnsiString& name, const AnsiString& fields);
  const std::vector<Variant>& ValuesOf(int64_t rowId) const;

  AnsiString providerName_, indexName_, indexFieldNames_;
  TCustomRemoteServer* remoteServer_ = nullptr;
  TIndexDefs* indexDefs_;
  Variant pending_;  // a packet assigned to Data, opened next
  TChangeLog log_;
  std::vector<TKeyPart> order_;
  bool descending_ = false, caseInsensitive_ = false;
};

class TwwClientDataSet : public TClientDataSet {
  KV_CLASS(TwwClientDataSet, TClientDataSet)
 public:
  using TClientDataSet::TClientDataSet;
};
