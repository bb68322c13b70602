/*
 * Holds the six parts of a base SQL statement, along with the settings and relation tables kept
 * beside them. CheckBaseSQL compares offered parts with the stored ones, and SetBaseSQL replaces
 * all six and sets hasBase_. That flag, which IsSQLNull reads, separates a builder with no
 * statement from one whose stored parts are empty.
 */
#include "platform/vendor/sql_builder.h"

KV_REGISTER_CLASS(TVRRelationTable) { c.Str("TableName", &TVRRelationTable::TableName, &TVRRelationTable::SetTableName); }

KV_REGISTER_CLASS(TVRRelationTables) {}

KV_REGISTER_CLASS(TVRSQLBuilder) {
  c.Object<TVRRelationTables>("RelationTables", &TVRSQLBuilder::RelationTables);
  // The last argument of each Int entry equals the member's initialiser in the class: -1 for the
  // two indexes, 0 for the two counts.
  c.Int("SelectIndex", &TVRSQLBuilder::SelectIndex, &TVRSQLBuilder::SetSelectIndex, -1);
  c.Int("FieldSelIndex", &TVRSQLBuilder::FieldSelIndex, &TVRSQLBuilder::SetFieldSelIndex, -1);
  c.Int("BaseSQLRecordCount", &TVRSQLBuilder::BaseSQLRecordCount, &TVRSQLBuilder::SetBaseSQLRecordCount, 0);
  c.Int("MaxComponentNum", &TVRSQLBuilder::GetMaxComponentNum, &TVRSQLBuilder::SetMaxComponentNum, 0);
  c.Str("OwnerFmtClass", &TVRSQLBuilder::OwnerFmtClass, &TVRSQLBuilder::SetOwnerFmtClass);
}

TVRRelationTable* TVRRelationTables::GetItem(int i) const {
  // With two tables, 0 and 1 pass while -1 and 2 give nullptr. The cast relies on the collection
  // being constructed with TVRRelationTable as its item class.
  return i >= 0 && i < Count() ? static_cast<TVRRelationTable*>(Items(i)) : nullptr;
}

TVRSQLBuilder::TVRSQLBuilder(TComponent* owner) : TGraphicControl(owner) {}

void TVRSQLBuilder::InitVRInfo(const AnsiString& ProgramID, const AnsiString& UserID, const AnsiString& MainTable,
                               const AnsiString& DBName, const AnsiString& CompanyID) {
  programID_ = ProgramID;
  userID_ = UserID;
  mainTable_ = MainTable;
  dbName_ = DBName;
  companyID_ = CompanyID;
}

bool TVRSQLBuilder::IsSQLNull() const { return !hasBase_; }

bool TVRSQLBuilder::CheckBaseSQL(const AnsiString& Select, const AnsiString& From, const AnsiString& Join,
                                 const AnsiString& Where, const AnsiString& GroupBy, const AnsiString& OrderBy) {
  // hasBase_ is tested first, so six empty parts still count as new on a fresh builder, although
  // they equal the empty members.
  return !hasBase_ || Select != select_ || From != from_ || Join != join_ || Where != where_ || GroupBy != groupBy_ ||
         OrderBy != orderBy_;
}

void TVRSQLBuilder::SetBaseSQL(const AnsiString& Select, const AnsiString& From, const AnsiString& Join,
                               const AnsiString& Where, const AnsiString& GroupBy, const AnsiString& OrderBy, bool) {
  select_ = Select;
  from_ = From;
  join_ = Join;
  where_ = Where;
  groupBy_ = GroupBy;
  orderBy_ = OrderBy;
  hasBase_ = true;
}

bool TVRSQLBuilder::HasExtensionColumns() const { return relationTables_.Count() > 0; }
