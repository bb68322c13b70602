-- The tables of one company's database. Statements from clients name them
-- with the "$$" prefix ("$$FXMTC"). Dates are "YYYYMMDD" texts; texts are
-- stored in the database code page (GB2312). COMPANY, CREATOR, USR_GROUP,
-- CREATE_DATE and FLAG are the housekeeping columns of every ERP table.

-- Asset disposal vouchers: header (key TC001 voucher type, TC002 number).
CREATE TABLE FXMTC (
  COMPANY VARCHAR(20), CREATOR VARCHAR(20), USR_GROUP VARCHAR(20), CREATE_DATE VARCHAR(8), FLAG VARCHAR(1),
  TC001 VARCHAR(4) NOT NULL,      -- voucher type
  TC002 VARCHAR(11) NOT NULL,     -- voucher number
  TC003 VARCHAR(8),               -- transaction date
  TC004 VARCHAR(20),              -- asset number
  TC005 NUMERIC(16,3),            -- quantity
  TC006 NUMERIC(16,2),            -- acquisition cost
  TC007 NUMERIC(16,2),            -- improvement cost
  TC008 NUMERIC(16,2),            -- accumulated depreciation
  TC010 NUMERIC(16,2),            -- net residual value
  TC011 VARCHAR(4),               -- sales invoice type
  TC012 VARCHAR(11),              -- sales invoice number
  TC013 VARCHAR(255),             -- remark
  TC015 VARCHAR(1),               -- approval: Y approved, N not approved, V void
  TC016 INTEGER DEFAULT 0,        -- print count
  TC017 VARCHAR(10),              -- customer
  TC018 VARCHAR(20),              -- customer short name
  TC019 VARCHAR(4),               -- currency
  TC020 NUMERIC(12,6),            -- exchange rate
  TC021 NUMERIC(16,2),            -- sale amount
  TC022 NUMERIC(16,2),            -- disposal gain or loss
  TC023 VARCHAR(4),               -- accounting voucher type
  TC024 VARCHAR(11),              -- accounting voucher number
  TC025 VARCHAR(1),               -- automatic write-off
  TC027 VARCHAR(8),               -- document date
  TC028 VARCHAR(20),              -- approver
  TC031 VARCHAR(1),               -- entries generated
  TC032 VARCHAR(1),               -- workflow sign-off status
  TC033 INTEGER DEFAULT 0,        -- send count
  TC035 NUMERIC(16,2),            -- impairment change
  TC047 VARCHAR(1),               -- tax kind
  TC048 NUMERIC(6,4),             -- tax rate
  TC050 NUMERIC(16,2),            -- tax, transaction currency
  TC051 NUMERIC(16,2),            -- sale before tax, local currency
  TC052 NUMERIC(16,2),            -- tax, local currency
  TC053 NUMERIC(16,2),            -- sale amount, local currency
  TC054 NUMERIC(16,2),            -- sale amount, transaction currency
  TCK04 NUMERIC(16,2), TCK05 NUMERIC(16,2), TCK06 NUMERIC(16,2),   -- clearing amounts
  TCK07 NUMERIC(16,2), TCK08 NUMERIC(16,2), TCK09 NUMERIC(16,2),
  UDF01 VARCHAR(100), UDF02 VARCHAR(100), UDF03 VARCHAR(100), UDF04 VARCHAR(100), UDF05 VARCHAR(100), UDF06 VARCHAR(100),
  UDF51 NUMERIC(16,6), UDF52 NUMERIC(16,6), UDF53 NUMERIC(16,6), UDF54 NUMERIC(16,6), UDF55 NUMERIC(16,6), UDF56 NUMERIC(16,6),
  PRIMARY KEY (TC001, TC002)
);

-- Asset disposal vouchers: detail lines.
CREATE TABLE FXMTD (
  COMPANY VARCHAR(20), CREATOR VARCHAR(20), USR_GROUP VARCHAR(20), CREATE_DATE VARCHAR(8), FLAG VARCHAR(1),
  TD001 VARCHAR(4) NOT NULL,      -- voucher type
  TD002 VARCHAR(11) NOT NULL,     -- voucher number
  TD003 VARCHAR(10) NOT NULL,     -- department
  TD004 VARCHAR(10) NOT NULL,     -- custodian
  TD005 NUMERIC(16,3),            -- quantity
  TD008 VARCHAR(255),             -- remark
  UDF01 VARCHAR(100), UDF02 VARCHAR(100), UDF03 VARCHAR(100), UDF04 VARCHAR(100), UDF05 VARCHAR(100), UDF06 VARCHAR(100),
  UDF51 NUMERIC(16,6), UDF52 NUMERIC(16,6), UDF53 NUMERIC(16,6), UDF54 NUMERIC(16,6), UDF55 NUMERIC(16,6), UDF56 NUMERIC(16,6),
  PRIMARY KEY (TD001, TD002, TD003, TD004)
);

-- Voucher types. The manager's queries read them as rows; "38" and "08"
-- answer MQ002, MQ004, MQ005, MQ006, MQ007, MQ001, MQ003, MQ008 ... MQ013
-- (docs/manager.md).
CREATE TABLE BZNMQ (
  COMPANY VARCHAR(20), CREATOR VARCHAR(20), USR_GROUP VARCHAR(20), CREATE_DATE VARCHAR(8), FLAG VARCHAR(1),
  MQ001 VARCHAR(4) NOT NULL PRIMARY KEY,  -- voucher type
  MQ002 VARCHAR(20),              -- short name
  MQ003 VARCHAR(2),               -- document kind ("C4": asset disposal)
  MQ004 VARCHAR(6),               -- footer id
  MQ005 VARCHAR(1),               -- footer editable
  MQ006 VARCHAR(6),               -- sign-off id ("SANCTR": workflow sign-off)
  MQ007 VARCHAR(1),               -- sign-off editable
  MQ008 VARCHAR(1),               -- footer on every sheet
  MQ009 VARCHAR(1),               -- sign-off on every sheet
  MQ010 VARCHAR(20),              -- default format
  MQ011 VARCHAR(1),               -- format may be changed
  MQ012 VARCHAR(40),              -- voucher title
  MQ013 VARCHAR(1)                -- totals on every sheet (anything but N)
);

-- Programs.
CREATE TABLE BZNMT (
  COMPANY VARCHAR(20), CREATOR VARCHAR(20), USR_GROUP VARCHAR(20), CREATE_DATE VARCHAR(8), FLAG VARCHAR(1),
  MT001 VARCHAR(10) NOT NULL PRIMARY KEY,  -- program ID
  MT002 VARCHAR(40),              -- program name
  MT003 VARCHAR(6),               -- footer id
  MT004 VARCHAR(1),               -- footer editable
  MT005 VARCHAR(6),               -- sign-off id
  MT006 VARCHAR(1),               -- sign-off editable
  MT007 VARCHAR(20)               -- default format
);

-- The host's program master (the manager's "GRVMB" "01").
CREATE TABLE GRVMB (
  COMPANY VARCHAR(20), CREATOR VARCHAR(20), USR_GROUP VARCHAR(20), CREATE_DATE VARCHAR(8), FLAG VARCHAR(1),
  MB001 VARCHAR(10) NOT NULL PRIMARY KEY,  -- program ID
  MB002 VARCHAR(40),              -- program name
  MB003 VARCHAR(3),               -- module code
  MB004 VARCHAR(1),               -- program kind (R report)
  MB005 VARCHAR(1),               -- write the alert log (Y/N)
  MB006 VARCHAR(8),               -- help ID
  MB007 VARCHAR(20),              -- version
  MB008 VARCHAR(60)               -- English name
);

-- Footer (kind 1) and sign-off (kind 2) blocks of three lines.
CREATE TABLE BZNMS (
  COMPANY VARCHAR(20), CREATOR VARCHAR(20), USR_GROUP VARCHAR(20), CREATE_DATE VARCHAR(8), FLAG VARCHAR(1),
  MS001 VARCHAR(1) NOT NULL,      -- kind
  MS002 VARCHAR(6) NOT NULL,      -- id
  MS003 VARCHAR(40),              -- description
  MS004 VARCHAR(255), MS005 VARCHAR(255), MS006 VARCHAR(255),  -- the three lines
  PRIMARY KEY (MS001, MS002)
);

-- Company master row (its values in column order head the report title).
CREATE TABLE BZNML (
  COMPANY VARCHAR(20), CREATOR VARCHAR(20), USR_GROUP VARCHAR(20), CREATE_DATE VARCHAR(8), FLAG VARCHAR(1),
  ML001 VARCHAR(20) NOT NULL PRIMARY KEY,  -- company
  ML002 VARCHAR(60),              -- name
  ML003 VARCHAR(60),              -- English name
  ML004 VARCHAR(120),             -- address
  ML005 VARCHAR(20),              -- telephone
  ML006 VARCHAR(20),              -- fax
  ML007 VARCHAR(20)               -- tax number
);

-- Assets.
CREATE TABLE FXMMB (
  COMPANY VARCHAR(20), CREATOR VARCHAR(20), USR_GROUP VARCHAR(20), CREATE_DATE VARCHAR(8), FLAG VARCHAR(1),
  MB001 VARCHAR(20) NOT NULL PRIMARY KEY,  -- asset number
  MB002 VARCHAR(40),              -- name
  MB003 VARCHAR(40),              -- model and size
  MB004 VARCHAR(10),              -- category
  MB011 VARCHAR(4)                -- unit
);

-- Departments.
CREATE TABLE BZNME (
  COMPANY VARCHAR(20), CREATOR VARCHAR(20), USR_GROUP VARCHAR(20), CREATE_DATE VARCHAR(8), FLAG VARCHAR(1),
  ME001 VARCHAR(10) NOT NULL PRIMARY KEY,
  ME002 VARCHAR(40)
);

-- Employees.
CREATE TABLE BZNMV (
  COMPANY VARCHAR(20), CREATOR VARCHAR(20), USR_GROUP VARCHAR(20), CREATE_DATE VARCHAR(8), FLAG VARCHAR(1),
  MV001 VARCHAR(10) NOT NULL PRIMARY KEY,
  MV002 VARCHAR(20),              -- name
  MV003 VARCHAR(10)               -- department
);

-- Customers.
CREATE TABLE HLWMA (
  COMPANY VARCHAR(20), CREATOR VARCHAR(20), USR_GROUP VARCHAR(20), CREATE_DATE VARCHAR(8), FLAG VARCHAR(1),
  MA001 VARCHAR(10) NOT NULL PRIMARY KEY,
  MA002 VARCHAR(20),              -- short name
  MA003 VARCHAR(60)               -- full name
);

-- ERP users.
CREATE TABLE GRVMF (
  COMPANY VARCHAR(20), CREATOR VARCHAR(20), USR_GROUP VARCHAR(20), CREATE_DATE VARCHAR(8), FLAG VARCHAR(1),
  MF001 VARCHAR(20) NOT NULL PRIMARY KEY,
  MF002 VARCHAR(40)               -- user name
);

-- Stored voucher layouts (see server_layouts.cpp).
CREATE TABLE WARRANT (
  COMPANY VARCHAR(20), CREATOR VARCHAR(20), USR_GROUP VARCHAR(20), CREATE_DATE VARCHAR(8), FLAG VARCHAR(1),
  MODIFIER VARCHAR(20), MODI_DATE VARCHAR(8),
  NT001 VARCHAR(40) NOT NULL,     -- format-form class
  NT002 VARCHAR(20) NOT NULL,     -- format name
  NT003 VARCHAR(3),               -- version text, 1 to 999
  NT004 TEXT,                     -- layout text
  NT005 INTEGER,                  -- size in KB
  NT006 TEXT,                     -- FormatCondition
  PRIMARY KEY (NT001, NT002)
);

-- Send audit: one row per recipient and outcome.
CREATE TABLE GRVTA (
  COMPANY VARCHAR(20), CREATOR VARCHAR(20), USR_GROUP VARCHAR(20), CREATE_DATE VARCHAR(8), FLAG VARCHAR(1),
  TA001 VARCHAR(10),              -- program ID
  TA002 VARCHAR(60),              -- recipient key
  TA003 VARCHAR(1),               -- Y sent, N failed
  TA004 VARCHAR(60),              -- status text
  TA005 VARCHAR(8),               -- time hh:nn:ss
  TA006 VARCHAR(8)                -- date
);

-- Condition schemes (provider pvdConSave).
CREATE TABLE GENES (
  NCONDITION VARCHAR(20) NOT NULL,
  CREATOR VARCHAR(20) NOT NULL,
  PROGRAMME VARCHAR(10) NOT NULL,
  SCONDITION TEXT,
  VCONDITION TEXT,
  CREATE_DATE VARCHAR(8),
  PRIMARY KEY (NCONDITION, CREATOR, PROGRAMME)
);

-- Voucher types registered with the workflow product (and its own table).
CREATE TABLE GRVMQ (
  COMPANY VARCHAR(20), CREATOR VARCHAR(20), USR_GROUP VARCHAR(20), CREATE_DATE VARCHAR(8), FLAG VARCHAR(1),
  MQ001 VARCHAR(10), MQ002 VARCHAR(4) NOT NULL, MQ003 VARCHAR(20)
);
CREATE TABLE XNQMC (
  COMPANY VARCHAR(20), CREATOR VARCHAR(20), USR_GROUP VARCHAR(20), CREATE_DATE VARCHAR(8), FLAG VARCHAR(1),
  MC001 VARCHAR(10), MC002 VARCHAR(4) NOT NULL, MC003 VARCHAR(20)
);

-- The workflow product's sign-off records: one row per step of a voucher's
-- approval (read by GetXNData and GetWebserviceXNData). Times are texts
-- "YYYY/MM/DD hh:nn:ss"; TC006 is empty while the step waits.
CREATE TABLE XNQTC (
  COMPANY VARCHAR(20), CREATOR VARCHAR(20), USR_GROUP VARCHAR(20), CREATE_DATE VARCHAR(8), FLAG VARCHAR(1),
  TC001 VARCHAR(4) NOT NULL,      -- voucher type
  TC002 VARCHAR(11) NOT NULL,     -- voucher number
  TC003 INTEGER NOT NULL,         -- step
  TC004 VARCHAR(20),              -- role in the flow
  TC005 VARCHAR(19),              -- received
  TC006 VARCHAR(19),              -- signed off
  TC007 VARCHAR(20),              -- status
  TC008 VARCHAR(10),              -- receiver ID
  TC009 VARCHAR(20),              -- receiver name
  TC010 VARCHAR(10),              -- signer ID
  TC011 VARCHAR(20),              -- signer name
  TC012 VARCHAR(20),              -- department and position code
  TC013 VARCHAR(20),              -- signer title
  TC014 VARCHAR(255),             -- opinion
  PRIMARY KEY (TC001, TC002, TC003)
);
