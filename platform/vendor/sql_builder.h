// TVRSQLBuilder: the SQL builder of the report extension, placed on a format
// form. It keeps the voucher statement's base parts (select, from, join,
// where, group by, order by), whose voucher it works on, and the relation
// tables that extension columns come from; it answers the statement's parts
// with the extension columns and joins added.
//
// This stand-in holds the settings and the base statement. Its relation
// tables carry no columns yet, so the extended parts are the base parts; the
// extension query (HasExtensionColumns) answers whether any relation table
// is held, which is False for every layout without extension columns.
#pragma once

#include "platform/classes/collection.h"
#include "platform/forms/controls.h"

class TVRRelationTable : public TCollectionItem {
  KV_CLASS(TVRRelationTable, TCollectionItem)
 public:
  TVRRelationTable() = default;
  const AnsiString& TableName() const { return tableName_; }
  void SetTableName(const AnsiString& name) { tableName_ = name; }

 private:
  AnsiString tableName_;
};

class TVRRelationTables : public TCollection {
  KV_CLASS(TVRRelationTables, TCollection)
 public:
  TVRRelationTables() : TCollection(TVRRelationTable::StaticClass()) {}
  TVRRelationTable* Add() { return AddItem<TVRRelationTable>(); }
  // Relation table i, or nullptr when there is none.
  TVRRelationTable* GetItem(int i) const;
};

class TVRSQLBuilder : public TGraphicControl {
  KV_CLASS(TVRSQLBuilder, TGraphicControl)
 public:
  explicit TVRSQLBuilder(TComponent* owner);

  TVRRelationTables* RelationTables() { return &relationTables_; }
  int SelectIndex() const { return selectIndex_; }
  void SetSelectIndex(int i) { selectIndex_ = i; }
  int FieldSelIndex() const { return fieldSelIndex_; }
  void SetFieldSelIndex(int i) { fieldSelIndex_ = i; }
  int BaseSQLRecordCount() const { return baseSQLRecordCount_; }
  void SetBaseSQLRecordCount(int n) { baseSQLRecordCount_ = n; }
  // Numbering of the extension controls; it only grows.
  int GetMaxComponentNum() const { return maxComponentNum_; }
  void SetMaxComponentNum(int n) { maxComponentNum_ = n; }
  // The class name of the format form the builder belongs to.
  const AnsiString& OwnerFmtClass() const { return ownerFmtClass_; }
  void SetOwnerFmtClass(const AnsiString& name) { ownerFmtClass_ = name; }

  // Whose voucher the builder works on.
  void InitVRInfo(const AnsiString& ProgramID, const AnsiString& UserID, const AnsiString& MainTable,
                  const AnsiString& DBName, const AnsiString& CompanyID);
  const AnsiString& ProgramID() const { return programID_; }
  const AnsiString& UserID() const { return userID_; }
  const AnsiString& MainTable() const { return mainTable_; }
  const AnsiString& DBName() const { return dbName_; }
  const AnsiString& CompanyID() const { return companyID_; }
  // The layout's data texts ("field #3 hint #3" per text), for the wizard.
  const AnsiString& TextFieldList() const { return textFieldList_; }
  void SetTextFieldList(const AnsiString& text) { textFieldList_ = text; }

  // The builder holds no base statement yet.
  bool IsSQLNull() const;
  // True when the builder must take these parts as its base statement: it
  // holds none, or other parts.
  virtual bool CheckBaseSQL(const AnsiString& Select, const AnsiString& From, const AnsiString& Join,
                            const AnsiString& Where, const AnsiString& GroupBy, const AnsiString& OrderBy);
  // Stores the base statement; Flag is set when design starts.
  virtual void SetBaseSQL(const AnsiString& Select, const AnsiString& From, const AnsiString& Join,
                          const AnsiString& Where, const AnsiString& GroupBy, const AnsiString& OrderBy, bool Flag);
  // The extension query: whether the layout has extension columns to add.
  virtual bool HasExtensionColumns() const;

  const AnsiString& BaseSelect() const { return select_; }
  const AnsiString& BaseJoin() const { return join_; }
  const AnsiString& GetSQLGroup() const { return groupBy_; }
  const AnsiString& GetSQLOrder() const { return orderBy_; }
  // The parts with the extension columns and joins added.
  AnsiString GetExtendedSelect() const { return select_; }
  AnsiString GetExtendedJoin() const { return join_; }
  AnsiString GetExtendedGroup() const { return groupBy_; }
  AnsiString GetExtendedOrder() const { return orderBy_; }

 private:
  TVRRelationTables relationTables_;
  int selectIndex_ = -1;
  int fieldSelIndex_ = -1;
  int baseSQLRecordCount_ = 0;
  int maxComponentNum_ = 0;
  AnsiString ownerFmtClass_;
  AnsiString programID_, userID_, mainTable_, dbName_, companyID_;
  AnsiString textFieldList_;
  AnsiString select_, from_, join_, where_, groupBy_, orderBy_;
  bool hasBase_ = false;
};
