#include "ruled_form.h"

#include "platform/graphics/text_metrics.h"
#include "platform/rtl/codepage.h"

namespace {

constexpr int kWidth = 703;   // 186.08 mm
constexpr int kHeight = 366;  // 96.90 mm
constexpr int kRight = kWidth - 1;

// The header table's row lines, between the rows of fields (their tops 66,
// 81, 96, 112, 128, 144); the row of column captions; the first line's top
// and the ten lines of the detail grid (a line's text starts one pixel below
// its band's top, 15 pixels apart). The rules run between the lines' texts.
constexpr int kRows[] = {66, 82, 97, 113, 129, 145, 161};
constexpr int kTableTop = kRows[0], kColumnCaptionTop = kRows[6];
constexpr int kGridTop = 181, kFirstLineRule = 197, kLine = 15, kGridLines = 10;
constexpr int kGridBottom = kFirstLineRule + (kGridLines - 1) * kLine;

struct Caption {
  int x, y;
  const char* text;
};

// Captions beside the header fields, and the detail columns' captions.
constexpr Caption kCaptions[] = {
    {6, 46, "制表日期"}, {566, 46, "页次"}, {620, 46, "/"},
    {6, 66, "单别"},     {135, 66, "资产编号"}, {393, 66, "取得成本"}, {544, 66, "出售金额"},
    {6, 81, "单号"},     {135, 81, "资产名称"}, {393, 81, "改良成本"}, {544, 81, "处分损益"},
    {6, 97, "单据日期"}, {135, 97, "资产规格"}, {393, 97, "累积折旧"}, {544, 97, "销售发票"},
    {6, 112, "客户编号"}, {159, 112, "数量"},   {242, 112, "单位"},    {393, 112, "减值准备"},
    {544, 112, "凭证编号"}, {6, 128, "客户简称"}, {159, 128, "币种"},   {242, 128, "汇率"},
    {393, 128, "净残值"}, {556, 128, "审核码"}, {6, 144, "备注"},
    {6, 163, "部门编号"}, {79, 163, "部门名称"}, {185, 163, "保管人"}, {286, 163, "姓名"},
    {447, 163, "数量"},   {479, 163, "备注"},
};

void Line(TCanvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

}  // namespace

TMetafile DrawRuledDisposalForm() {
  TScopedTextMetrics fixed(6, 12);
  TMetafile picture(kWidth, kHeight);
  TMetafileCanvas c(picture);
  c.Pen().SetColor(clBlack);
  c.Pen().SetWidth(1);
  c.Brush().SetStyle(bsClear);

  // Frame, the header table's rows, the detail grid's lines.
  for (int y : kRows) Line(c, 0, y, kRight, y);
  Line(c, 0, kGridTop, kRight, kGridTop);
  for (int y = kFirstLineRule; y <= kGridBottom; y += kLine) Line(c, 0, y, kRight, y);
  Line(c, 0, kTableTop, 0, kGridBottom);
  Line(c, kRight, kTableTop, kRight, kGridBottom + 1);
  // The header's four column groups (the remark row spans the first two),
  // the unit and rate cells, the detail columns.
  Line(c, 132, kTableTop, 132, kRows[5]);
  Line(c, 364, kTableTop, 364, kColumnCaptionTop);
  Line(c, 540, kTableTop, 540, kColumnCaptionTop);
  Line(c, 238, kRows[3], 238, kRows[5]);
  for (int x : {76, 182, 283, 396, 475}) Line(c, x, kColumnCaptionTop, x, kGridBottom);

  c.Font().SetName(GB("宋体"));
  c.Font().SetCharset(GB2312_CHARSET);
  c.Font().SetHeight(-12);
  c.Font().SetColor(clBlack);
  for (const Caption& caption : kCaptions) c.TextOut(caption.x, caption.y, GB(caption.text));
  return picture;
}

std::string PictureDataLines(const std::string& bytes) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "    Picture.Data = {";
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i % 32 == 0) out += "\n      ";
    auto b = static_cast<unsigned char>(bytes[i]);
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out + "}";
}
