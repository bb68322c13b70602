/*
 * Collects placed bitmaps and writes them as a one-page PDF. BeginDoc, Draw and EndDoc must be
 * called in that order; EndDoc validates, has Build assemble the whole document in memory, and
 * only then makes the file. Build refers to objects by fixed numbers, while PdfFile records where
 * each one starts, because the closing table needs these byte offsets.
 */
#include "platform/graphics/pdf_writer.h"

#include <zlib.h>

#include <cstdio>

#include "platform/graphics/write_guard.h"
#include "platform/rtl/codepage.h"

namespace {

std::string Deflate(const std::string& data) {
  // The bound is the largest size the result can have; compress2 replaces it with the actual size,
  // to which the buffer is then cut.
  uLongf size = compressBound(data.size());
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                reinterpret_cast<const Bytef*>(data.data()), data.size(),
                Z_DEFAULT_COMPRESSION) != Z_OK)
    throw EOutOfResources("PDF compression failed");
  out.resize(size);
  return out;
}

// A PDF text string: literal for ASCII, else UTF-16BE with its byte-order mark.
std::string PdfText(const AnsiString& text) {
  bool ascii = true;
  // Read as unsigned char so that bytes from 0x80 up do not turn negative. One control or
  // non-ASCII byte sends the whole text to the hexadecimal form.
  for (unsigned char c : text) ascii = ascii && c >= 0x20 && c < 0x7F;
  if (ascii) {
    std::string out = "(";
    for (char c : text) {
      // Parentheses delimit the literal and the backslash escapes, so each needs a backslash in
      // front.
      if (c == '(' || c == ')' || c == '\\') out += '\\';
      out += c;
    }
    return out + ")";
  }
  static const char* hex = "0123456789ABCDEF";
  std::string out = "<FEFF";
  // Four digits per UTF-16 unit, highest first: U+00E9 alone gives <FEFF00E9>.
  for (char16_t u : rtl::AnsiToWide(text))
    for (int shift = 12; shift >= 0; shift -= 4) out += hex[(u >> shift) & 0xF];
  return out + ">";
}

// Rows run from the top without padding, three bytes per pixel, as the image dictionary in Build
// declares.
std::string RgbBytes(const TBitmap& bitmap) {
  std::string rgb(3 * static_cast<size_t>(bitmap.Width()) * bitmap.Height(), '\0');
  for (int y = 0; y < bitmap.Height(); ++y)
    bitmap.ReadRowRGB(y, reinterpret_cast<uint8_t*>(rgb.data()) + 3 * size_t(bitmap.Width()) * y);
  return rgb;
}

// Numbered objects with their offsets, then the cross-reference table.
class PdfFile {
 public:
  // The second line is a comment of bytes above 127, which marks the file as binary for transfer
  // programs.
  PdfFile() { out_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"; }
  // Numbers start at 1 and may arrive in any order, but none may be left out: a gap would keep
  // offset 0 in the table. The offset is taken before the object is appended.
  void Object(int number, const std::string& body) {
    if (offsets_.size() < static_cast<size_t>(number)) offsets_.resize(number);
    offsets_[number - 1] = out_.size();
    out_ += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  }
  void Stream(int number, std::string dict, const std::string& data, bool deflate) {
    std::string bytes = deflate ? Deflate(data) : data;
    dict += deflate ? " /Filter /FlateDecode" : "";
    // Length counts the stored bytes, after any compression, without the line breaks around them.
    Object(number, "<< " + dict + " /Length " + std::to_string(bytes.size()) + " >>\nstream\n" +
                       bytes + "\nendstream");
  }
  std::string Finish(int root, int info) {
    size_t xref = out_.size();
    char line[32];
    // One more than the objects, since entry 0 is the head of the list of free entries.
    out_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets_) {
      // Each entry must be exactly 20 bytes, as readers find entries by position; the space before
      // the line break is part of that.
      std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
      out_ += line;
    }
    out_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " +
            std::to_string(root) + " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" +
            std::to_string(xref) + "\n%%EOF\n";
    // Moves the text out, so the object must not be used afterwards.
    return std::move(out_);
  }

 private:
  std::string out_;
  std::vector<size_t> offsets_;
};

}  // namespace

void TPrintPDF::BeginDoc() {
  placed_.clear();
  printing_ = true;
}

void TPrintPDF::Draw(int x, int y, const TBitmap& bitmap) {
  if (!printing_) throw EInvalidOperation("Printing not in progress");
  placed_.push_back({x, y, bitmap});
}

void TPrintPDF::EndDoc() {
  if (!printing_) throw EInvalidOperation("Printing not in progress");
  // The state is cleared before the checks, so an exception below still ends the document and
  // frees its bitmaps.
  printing_ = false;
  std::vector<Placed> placed;
  placed.swap(placed_);
  if (pageWidth_ < 1 || pageHeight_ < 1)
    throw EInvalidGraphic("PDF page size must be positive: " + rtl::IntToStr(pageWidth_) + " x " +
                          rtl::IntToStr(pageHeight_));
  // Checked before the file object is made, so a bad bitmap leaves the target path alone.
  for (const Placed& p : placed) gfx::RequirePixels(p.bitmap);
  std::string pdf = Build(placed);
  gfx::FileBeingWritten file(fileName_);
  std::fwrite(pdf.data(), 1, pdf.size(), file.get());
  file.Finish();
}

// Objects: 1 catalog, 2 page tree, 3 page, 4 content, 5 information,
// 6 and on the images.
std::string TPrintPDF::Build(const std::vector<Placed>& placed) const {
  PdfFile pdf;
  std::string xobjects, content;
  // An image fills a unit square, so the matrix scales it to its pixel size and moves its lower
  // left corner into place: page height 792, y 10 and bitmap height 100 give 682. Later bitmaps
  // paint over earlier ones.
  for (size_t i = 0; i < placed.size(); ++i) {
    const Placed& p = placed[i];
    std::string name = "/Im" + std::to_string(i + 1);
    xobjects += name + " " + std::to_string(6 + i) + " 0 R ";
    // PDF pages count upwards from the bottom; the bitmap's top is at y.
    content += "q " + std::to_string(p.bitmap.Width()) + " 0 0 " +
               std::to_string(p.bitmap.Height()) + " " + std::to_string(p.x) + " " +
               std::to_string(pageHeight_ - p.y - p.bitmap.Height()) + " cm " + name + " Do Q\n";
  }
  pdf.Object(1, "<< /Type /Catalog /Pages 2 0 R >>");
  pdf.Object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  pdf.Object(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(pageWidth_) +
                    " " + std::to_string(pageHeight_) +
                    "] /Resources << /ProcSet [/PDF /ImageC] /XObject << " + xobjects +
                    ">> >> /Contents 4 0 R >>");
  pdf.Stream(4, "", content, compress_);
  pdf.Object(5, "<< /Title " + PdfText(title_) + " >>");
  // Must number the images as the loop above does, 6 + i, or the page would refer to the wrong
  // objects.
  for (size_t i = 0; i < placed.size(); ++i) {
    const TBitmap& b = placed[i].bitmap;
    pdf.Stream(6 + static_cast<int>(i),
               "/Type /XObject /Subtype /Image /Width " + std::to_string(b.Width()) +
                   " /Height " + std::to_string(b.Height()) +
                   " /ColorSpace /DeviceRGB /BitsPerComponent 8",
               RgbBytes(b), compress_);
  }
  return pdf.Finish(1, 5);
}
