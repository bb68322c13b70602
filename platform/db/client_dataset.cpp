/*
 * Loads a data packet into the rows of TDataSet and keeps a log of edits that can be sent to a
 * provider or undone. SetData parks a packet in pending_ and opens; InternalOpen takes that packet
 * or fetches one, then clears the log and resolves the index against the new columns. The base
 * class reports posts and deletions through RowPosted and RowDeleted, and row ids tie the log
 * entries to the live rows. Rows are therefore replaced only when the log is empty or about to be
 * cleared.
 */
#include "platform/db/client_dataset.h"

#include <algorithm>

#include "platform/classes/component_refs.h"
#include "platform/db/field_values.h"
#include "platform/db/packet_fields.h"
#include "platform/db/provider_calls.h"
#include "platform/db/remote_server.h"

TClientDataSet::TClientDataSet(TComponent* owner) : TDataSet(owner), indexDefs_(Create<TIndexDefs>()) {}

TClientDataSet::~TClientDataSet() { indexDefs_->Free(); }

void TClientDataSet::SetProviderName(const AnsiString& name) { providerName_ = name; }

void TClientDataSet::SetRemoteServer(TCustomRemoteServer* server) { SetComponentRef(this, remoteServer_, server); }

void TClientDataSet::Notification(TComponent* c, TOperation op) {
  TDataSet::Notification(c, op);
  ForgetComponentRef(remoteServer_, c, op);
}

// --- the provider

Variant TClientDataSet::Server() {
  if (providerName_.empty()) DatabaseError("Missing data provider or data packet", this);
  if (!remoteServer_) DatabaseError("No remote server for the provider '" + providerName_ + "'", this);
  return remoteServer_->GetServer();
}

Variant TClientDataSet::FetchPacket() { return provider::GetRecords(Server(), providerName_); }

Variant TClientDataSet::DataRequest(const Variant& data) { return provider::DataRequest(Server(), providerName_, data); }

// --- opening

void TClientDataSet::LoadPacket(const Variant& packet) {
  TDataPacket p = DecodeDataPacket(packet);
  std::vector<TFieldDef> defs;
  defs.reserve(p.fields.size());
  for (const auto& f : p.fields) defs.push_back(FieldDefOfPacket(f));
  SetRows(std::move(defs), std::move(p.rows));
}

// pending_ is emptied before LoadPacket, so a packet that fails to decode is not tried again at
// the next opening. ApplyIndex comes last because it looks up names in the definitions LoadPacket
// has just set; the base class sorts afterwards through Resync.
void TClientDataSet::InternalOpen() {
  Variant packet = pending_.IsEmpty() ? FetchPacket() : pending_;
  pending_ = Variant();
  LoadPacket(packet);
  log_.Clear();
  ApplyIndex();
}

void TClientDataSet::InternalClose() {
  log_.Clear();
  order_.clear();
}

Variant TClientDataSet::Data() const {
  if (!Active()) return Variant::Null();
  std::vector<const std::vector<Variant>*> rows;
  for (const auto& r : Rows()) rows.push_back(&r->values);
  return EncodeRecords(FieldDefs(), rows);
}

void TClientDataSet::SetData(const Variant& packet) {
  Close();
  if (packet.Deref().IsEmptyOrNull()) return;
  pending_ = packet.Deref();
  try {
    // While the component is still loading, Open only notes the request, and the packet waits in
    // pending_ until Loaded opens the dataset.
    Open();
  } catch (...) {
    pending_ = Variant();
    throw;
  }
}

void TClientDataSet::Refresh() {
  CheckBrowseMode();
  // Checked after CheckBrowseMode, which may post a pending edit and so add a change.
  if (ChangeCount() > 0) DatabaseError("Must apply updates before refreshing data", this);
  int recNo = RecNo();
  TDataPacket p = DecodeDataPacket(FetchPacket());
  std::vector<TFieldDef> defs;
  for (const auto& f : p.fields) defs.push_back(FieldDefOfPacket(f));
  // The fields keep their column numbers and are not bound again here, so names and types must
  // match position by position; a different size is accepted.
  bool same = defs.size() == FieldDefs().size();
  for (size_t i = 0; same && i < defs.size(); ++i)
    same = rtl::SameText(defs[i].Name, FieldDefs()[i].Name) && defs[i].DataType == FieldDefs()[i].DataType;
  if (!same) DatabaseError("The provider's fields have changed: close and open the dataset", this);
  SetRows(std::move(defs), std::move(p.rows));
  Resync();
  // SetRows gives the rows new ids, so the former record cannot be found by id and its number is
  // used instead.
  if (recNo > 0) SetRecNo(recNo);
  else First();
}

// --- the change log

void TClientDataSet::RowPosted(const TRow& row, const std::vector<Variant>* before) { log_.Posted(row.id, before); }

void TClientDataSet::RowDeleted(const TRow& row) {
  // The base class calls this before it erases the row, so the successor can still be read. With
  // ids 4, 7, 9, deleting 7 logs 9 as the next one and deleting 9 logs -1.
  const TRows& rows = Rows();
  auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.get() == &row; });
  int64_t next = (it != rows.end() && it + 1 != rows.end()) ? (*(it + 1))->id : -1;
  log_.Deleted(row.id, row.values, next);
}

const std::vector<Variant>& TClientDataSet::ValuesOf(int64_t rowId) const {
  for (const auto& r : Rows())
    if (r->id == rowId) return r->values;
  throw EDatabaseError("Record not found");
}

Variant TClientDataSet::Delta() const {
  if (!Active()) return Variant::Null();
  // The log holds only the original values; the encoder asks for current ones by row id through
  // the callback.
  return EncodeDelta(FieldDefs(), log_.Changes(), [this](int64_t id) -> const std::vector<Variant>& {
    return ValuesOf(id);
  });
}

int TClientDataSet::ApplyUpdates(int maxErrors) {
  CheckBrowseMode();
  if (log_.Count() == 0) return 0;
  int errorCount = 0;
  Variant refused = provider::ApplyUpdates(Server(), providerName_, Delta(), maxErrors, errorCount);
  std::vector<size_t> kept;
  const Variant& list = refused.Deref();
  if (list.IsArray())
    for (const Variant& r : list.Elements()) {
      // An element is either a log position itself or an array that starts with one; positions
      // outside the log are skipped.
      Variant index = r.IsArray() ? r.Elements().at(0) : r;
      if (index.IsOrdinal() && index.AsInt64() >= 0 && index.AsInt64() < log_.Count())
        kept.push_back(static_cast<size_t>(index.AsInt64()));
    }
  // With five changes and positions 1 and 3 refused, a limit of -1 keeps those two and returns 2,
  // while a limit of 1 keeps all five. A reported count of 3 with only two positions also keeps
  // all five.
  errorCount = std::max(errorCount, static_cast<int>(kept.size()));
  // Over the limit the provider applied nothing; a count the list does not
  // account for keeps everything too, so that no change is lost.
  if ((maxErrors >= 0 && errorCount > maxErrors) || errorCount > static_cast<int>(kept.size())) return errorCount;
  log_.KeepOnly(kept);
  return errorCount;
}

void TClientDataSet::CancelUpdates() {
  if (!Active()) return;
  Cancel();
  TRows& rows = MutableRows();
  auto find = [&rows](int64_t id) {
    return std::find_if(rows.begin(), rows.end(), [id](const auto& r) { return r->id == id; });
  };
  const auto& changes = log_.Changes();
  // Undone from the newest change back, so that a record's successor is there again before the
  // record itself. If 2 and then 3 are deleted from 1, 2, 3, record 3 returns to the end first and
  // 2 then goes in front of it.
  for (auto c = changes.rbegin(); c != changes.rend(); ++c) {
    auto it = find(c->RowId);
    if (c->Kind == ukInsert) {
      if (it != rows.end()) rows.erase(it);
    } else if (c->Kind == ukModify) {
      if (it != rows.end()) (*it)->values = c->Original;
    } else {
      auto row = std::make_unique<TRow>();
      row->id = c->RowId;
      row->values = c->Original;
      // find gives rows.end() for a successor that is not in the list, so the record then goes to
      // the end.
      rows.insert(c->NextId >= 0 ? find(c->NextId) : rows.end(), std::move(row));
    }
  }
  // Cleared only after the loop, because changes refers to the log's own vector.
  log_.Clear();
  Resync();
}

// --- indexes

void TClientDataSet::ApplyIndex() {
  AnsiString fields = indexFieldNames_;
  bool descending = false, caseless = false;
  // A named index takes precedence over the field list and is the only source of the descending
  // and caseless flags.
  if (!indexName_.empty()) {
    const TIndexDef* def = indexDefs_->Find(indexName_);
    if (!def) DatabaseError("Index '" + indexName_ + "' not found", this);
    fields = def->Fields();
    descending = def->Has(ixDescending);
    caseless = def->Has(ixCaseInsensitive);
  }
  std::vector<TKeyPart> order;
  const auto& defs = FieldDefs();
  for (const AnsiString& name : SplitFieldNames(fields)) {
    auto it = std::find_if(defs.begin(), defs.end(), [&](const TFieldDef& d) { return rtl::SameText(d.Name, name); });
    if (it == defs.end()) DatabaseError("Field '" + name + "' not found", this);
    order.push_back({static_cast<size_t>(it - defs.begin()), it->DataType});
  }
  // The members change only once every name has been resolved, so an unknown index or field leaves
  // the previous order in force.
  order_ = std::move(order);
  descending_ = descending;
  caseInsensitive_ = caseless;
}

void TClientDataSet::ChangeIndex(const AnsiString& name, const AnsiString& fields) {
  AnsiString oldName = indexName_, oldFields = indexFieldNames_;
  indexName_ = name;
  indexFieldNames_ = fields;
  if (!Active()) return;
  try {
    // A pending edit is posted while the old order still applies; if posting or ApplyIndex raises,
    // the two names are put back to match that order.
    CheckBrowseMode();
    ApplyIndex();
  } catch (...) {
    indexName_ = oldName;
    indexFieldNames_ = oldFields;
    throw;
  }
  Resync();
}

void TClientDataSet::SetIndexName(const AnsiString& name) {
  // A non-empty index name clears the field list, while an empty one leaves the list in force;
  // SetIndexFieldNames mirrors this.
  ChangeIndex(name, name.empty() ? indexFieldNames_ : AnsiString());
}

void TClientDataSet::SetIndexFieldNames(const AnsiString& names) {
  ChangeIndex(names.empty() ? indexName_ : AnsiString(), names);
}

int TClientDataSet::CompareRows(const TRow& a, const TRow& b) const {
  // Later keys count only when the earlier ones tie: for keys A and B, (1, 3) sorts before (1, 5)
  // on B. Descending reverses every key.
  for (const TKeyPart& k : order_) {
    int r = CompareFieldValues(a.values[k.column], b.values[k.column], k.type, caseInsensitive_);
    if (r != 0) return descending_ ? -r : r;
  }
  return 0;
}

// --- published properties

KV_REGISTER_CLASS(TClientDataSet) {
  c.Object<TIndexDefs>("IndexDefs", &TClientDataSet::IndexDefs);
  c.Str("IndexFieldNames", &TClientDataSet::IndexFieldNames, &TClientDataSet::SetIndexFieldNames);
  c.Str("IndexName", &TClientDataSet::IndexName, &TClientDataSet::SetIndexName);
  c.Str("ProviderName", &TClientDataSet::ProviderName, &TClientDataSet::SetProviderName);
  c.Ref<TCustomRemoteServer>("RemoteServer", &TClientDataSet::RemoteServer, &TClientDataSet::SetRemoteServer);
}
KV_REGISTER_CLASS(TwwClientDataSet) {}
