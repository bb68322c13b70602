/*
 * Registers the form texts of two test forms and gives each test an open voucher option form
 * through which format forms are run. SetUp opens the option form, RunFormat replaces the current
 * format form, and VoucherPage turns a generated page back into sorted texts with places, on which
 * Find, Words and Row then work. The pages have to be generated before VoucherPage has anything to
 * read. Column goes past the forms and asks the server directly. The option form and the current
 * format form are shared state between these calls.
 */
#include "stdlayout/layout_fixture.h"

#include <algorithm>

#include "platform/classes/form_resources.h"
#include "platform/db/client_dataset.h"
#include "platform/db/data_packet.h"
#include "platform/forms/application.h"

KV_REGISTER_CLASS(TfrmStdTestFmt) {}
KV_REGISTER_CLASS(TfrmFxmLayout) {}

namespace {

// The lambda runs while static objects are initialised, so both texts are registered before a test
// creates a form. The bool only gives the call something to initialise.
const bool kResources = [] {
  RegisterFormResource("TfrmFxmLayout", "inherited frmFxmLayout: TfrmFxmLayout\nend\n");
  // The group expression joins type and number into one value, so C401 and 20240301001 form the
  // group C40120240301001.
  RegisterFormResource("TfrmStdTestFmt", R"(inherited frmStdTestFmt: TfrmStdTestFmt
  inherited QuickRep1: TQuickRep
    inherited QRGroup: TQRGroup
      Expression = 'ClientDataSet1.TC001+ClientDataSet1.TC002'
      object txtTC001: TQRDBText
        Left = 8
        Top = 48
        Width = 30
        Height = 13
        DataSet = ClientDataSet1
        DataField = 'TC001'
      end
      object txtTC002: TQRDBText
        Left = 48
        Top = 48
        Width = 80
        Height = 13
        DataSet = ClientDataSet1
        DataField = 'TC002'
      end
    end
    inherited QRDetailBand: TQRBand
      object txtTD003: TQRDBText
        Left = 60
        Top = 8
        Width = 60
        Height = 13
        DataSet = ClientDataSet1
        DataField = 'TD003'
      end
    end
    inherited GroupFooterChildBand: TQRChildBand
      object txtTotal: TQRDBText
        Left = 620
        Top = 4
        Width = 100
        Height = 13
        DataSet = ClientDataSet1
        DataField = 'TC021'
        OnPrint = OnAsteriskPrint
      end
    end
  end
end
)");
  return true;
}();

}  // namespace

int TfrmStdTestFmt::OpenData(const Variant& SQL) {
  // The dataset is closed first because the statement of an earlier run may still be open. The
  // result is only a flag, 1 for data and 0 for none, and not a row count.
  ClientDataSet1->Close();
  ClientDataSet1->DataRequest(SQL);
  ClientDataSet1->Open();
  return ClientDataSet1->IsEmpty() ? 0 : 1;
}

void TfrmFxmLayout::InitProgramInfo() {
  // The base goes first, so that the values set below are the ones that remain.
  TfrmVRBaseOpt::InitProgramInfo();
  SetFormatClass(TfrmStdTestFmt::StaticClass());
  MainTable = "FXMTC";
  SetConditionCount(1);
  SendWaySpec = "FAX,,;EMAIL,,;";
  SendCountColumn = "TC033";
}

// The parentheses around `where` keep an OR inside it from mixing with the rest of the clause; an
// empty `where` would leave "()", so a condition is required. The left joins keep a voucher whose
// lookups or lines are absent, and the ordering keeps the rows of one voucher together for the
// group band.
AnsiString DisposalStatement(const AnsiString& where) {
  return "SELECT FXMTC.CREATOR AS CREATOR ,TC001,TC002,TC003,TC004,TC005,TC006,TC007,TC008,TC010,"
         "TC011+'-'+TC012 AS TC011T,TC023+'-'+TC024 AS TC023T,TC013,TC015,TC017,TC018,TC019,TC020,TC021,TC022,"
         "MQ002,FXMMB.MB002,FXMMB.MB003,FXMMB.MB011,FXMTD.TD001,FXMTD.TD003,BZNME.ME002 AS BZNME002,FXMTD.TD004,"
         "BZNMV.MV002 AS BZNMV002,FXMTD.TD005,FXMTD.TD008,TC027,TC032,TC035  ,TC016,TC028,TC025,TC031,"
         "A.MA003 AS MA003,B.MF002 AS MF002C1,C.MF002 AS MF002C2"
         " ,FXMTC.UDF01 AS UDF01M, FXMTC.UDF51 AS UDF51M, FXMTD.UDF01 AS UDF01D, FXMTD.UDF51 AS UDF51D "
         ",TC047,TC048,TC050,TC054,TC051,TC052,TC053,TCK04,TCK05,TCK06,TCK07,TCK08,TCK09 "
         " FROM $$FXMTC AS FXMTC"
         " LEFT JOIN $$FXMTD AS FXMTD ON TC001=TD001 AND TC002=TD002  LEFT JOIN $$BZNMQ AS BZNMQ ON TC001=MQ001 "
         " LEFT JOIN $$FXMMB AS FXMMB ON TC004=MB001  LEFT JOIN $$BZNME AS BZNME ON TD003=ME001 "
         " LEFT JOIN $$BZNMV AS BZNMV ON TD004=MV001  LEFT JOIN $$HLWMA AS A ON TC017=A.MA001"
         " LEFT JOIN $$GRVMF AS B ON TC028=B.MF001 LEFT JOIN $$GRVMF AS C ON FXMTC.CREATOR=C.MF001"
         " WHERE 1=1 and (" +
         where + ") ORDER BY TC001,TC002,TD003,TD004";
}

AnsiString VoucherStatement(const char* type, const char* number) {
  return DisposalStatement("TC001=" + rtl::QuotedStr(type) + " and TC002=" + rtl::QuotedStr(number));
}

void LayoutTest::SetUp() {
  Prepare(Environment());
  opt = OpenForm(OptionFormClass(), "796");
  ASSERT_NE(opt, nullptr);
}

void LayoutTest::TearDown() {
  // The format form goes before the base fixture is taken down.
  if (form) form->Free();
  form = nullptr;
  VoucherOptTest::TearDown();
}

TfrmVRBaseFmt* LayoutTest::RunFormat(TClass formatClass, const AnsiString& sql) {
  // Each run frees the previous form, so a pointer from an earlier run must not be used
  // afterwards. Clearing the member first also makes a run that creates nothing return null.
  if (form) form->Free();
  form = nullptr;
  opt->SetFormatClass(formatClass);
  opt->CreateFormatForm(Variant(sql), form);
  return form;
}

std::vector<PageText> LayoutTest::VoucherPage(TfrmVRBaseFmt* f, int n) const {
  TQuickRep& report = *f->QuickRep1;
  bool half = report.PageStyle() == qrHalfPage;
  // With two voucher pages to a sheet, pages 1 and 2 are on sheet 1 and page 3 on sheet (3+1)/2 =
  // 2.
  const TMetafile* sheet = report.QRPrinter()->GetPage(half ? (n + 1) / 2 : n);
  std::vector<PageText> out;
  if (!sheet) return out;
  const int left = 38, middle = sheet->Height() / 2;
  // Odd pages take the upper half and even pages the lower. A text belongs to the half in which
  // its top lies, even if it reaches across the middle.
  int top = half && n % 2 == 0 ? middle : 0, bottom = half && n % 2 == 1 ? middle : sheet->Height();
  // The upper page starts 38 pixels down the sheet, the lower one exactly at the middle. A text at
  // 108 on an upper half therefore gets y = 70.
  int origin = top == 0 ? 38 : middle;
  for (const TPictureText& t : sheet->Texts())
    if (t.Bounds.Top >= top && t.Bounds.Top < bottom)
      out.push_back({t.Bounds.Left - left, t.Bounds.Top - origin, t.Text});
  // Texts at the same place keep the order in which they were drawn.
  std::stable_sort(out.begin(), out.end(),
                   [](const PageText& a, const PageText& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  return out;
}

std::vector<PageText> LayoutTest::Find(const std::vector<PageText>& page, const AnsiString& text) {
  std::vector<PageText> out;
  for (const PageText& t : page)
    if (t.text == text) out.push_back(t);
  return out;
}

std::vector<AnsiString> LayoutTest::Words(const std::vector<PageText>& page) {
  std::vector<AnsiString> out;
  for (const PageText& t : page) out.push_back(t.text);
  return out;
}

// The y must match exactly. The left-to-right order comes from VoucherPage's sorting and is not
// made here.
std::vector<AnsiString> LayoutTest::Row(const std::vector<PageText>& page, int y) {
  std::vector<AnsiString> out;
  for (const PageText& t : page)
    if (t.y == y) out.push_back(t.text);
  return out;
}

AnsiString LayoutTest::Column(const char* column, const char* type, const char* number) {
  AnsiString sql = AnsiString("SELECT ") + column + " FROM $$FXMTC WHERE TC001=" + rtl::QuotedStr(type) +
                   " AND TC002=" + rtl::QuotedStr(number);
  // The request sets the statement on Provider2 and has to precede GetRecords, which fetches its
  // rows.
  seed.Call("DataRequest", {Variant("Provider2"), Variant(sql)});
  TDataPacket packet = DecodeDataPacket(seed.Call("GetRecords", {Variant("Provider2")}));
  // The marker lets a test tell a voucher that does not exist from an empty column.
  return packet.rows.empty() ? AnsiString("(no row)") : VarToStr(packet.rows[0][0]);
}
