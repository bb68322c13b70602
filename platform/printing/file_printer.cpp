/*
 * Turns print jobs into PDF or PNG files whose names are claimed by exclusive creation. A PDF is
 * first built whole in memory by PdfBytes and then written by WriteAll, both for the spool folder
 * and for a path the caller names. PNG pages are drawn one at a time into bitmaps and saved under
 * a common job number. SpoolLock guards the folder setting and also makes the file printers of
 * this process take turns.
 */
#include "platform/printing/file_printer.h"

#include <cairo-pdf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/cairo_canvas.h"
#include "platform/graphics/picture_writers.h"
#include "platform/os/temp_folders.h"
#include "platform/rtl/codepage.h"

namespace {

constexpr double kTenthsPerInch = 254.0;

// Made at first use, so it is ready even when called while other globals are being set up.
std::mutex& SpoolLock() {
  static std::mutex lock;
  return lock;
}

std::string& SpoolSetting() {
  static std::string setting;
  return setting;
}

// Accepts a folder that exists already. mkdir makes one level only, so the parent must exist.
void MakeFolder(const std::string& folder) {
  if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) {
    struct stat st;
    if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return;
  }
  throw EPrinter("Cannot make the spool folder " + folder + ": " + std::strerror(errno));
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Pads with zeros on the left: 12 with 4 digits gives "0012", while 12345 is kept whole.
std::string Number(int n, int digits) {
  std::string s = std::to_string(n);
  while (static_cast<int>(s.size()) < digits) s.insert(s.begin(), '0');
  return s;
}

// Creates the file only when it does not exist yet; the descriptor, or -1.
int CreateNew(const std::string& path) { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); }

// Takes over fd: it is closed on success and on failure, and a failed write also removes the file.
void WriteAll(int fd, const std::string& bytes, const std::string& path) {
  size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Kept now, because close and unlink may change errno before the message is built.
      int err = errno;
      ::close(fd);
      ::unlink(path.c_str());
      throw EPrinter("Cannot write " + path + ": " + std::strerror(err));
    }
    done += static_cast<size_t>(n);
  }
  // Some file systems report a delayed write error only at close, so its result counts as part of
  // the write.
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(path.c_str());
    throw EPrinter("Cannot write " + path + ": " + std::strerror(err));
  }
}

}  // namespace

std::string SpoolFolder() {
  std::string folder;
  {
    // The lock covers only the copy of the setting. The setting is read anew for each call, so a
    // change takes effect with the next job.
    std::lock_guard<std::mutex> guard(SpoolLock());
    folder = SpoolSetting();
  }
  if (folder.empty()) {
    const char* env = std::getenv("KV_SPOOL_DIR");
    if (env && *env) folder = env;
  }
  if (folder.empty()) {
    AnsiString run = os::RunTempFolder();
    if (run.empty()) throw EPrinter("There is no private temporary folder for the spool folder");
    folder = run + "/spool";
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  MakeFolder(folder);
  return folder;
}

void SetSpoolFolder(const std::string& folder) {
  std::lock_guard<std::mutex> guard(SpoolLock());
  SpoolSetting() = folder;
}

namespace {

std::string PdfBytes(const TPrintJob& job) {
  // 254 tenths of a millimetre make an inch and 72 points too: 2159 by 2794 becomes 612 by 792
  // points.
  double wpt = job.PaperWidthValue / kTenthsPerInch * 72.0;
  double hpt = job.PaperLengthValue / kTenthsPerInch * 72.0;
  // Written as a negated test so that a NaN size is refused too.
  if (!(wpt >= 1 && hpt >= 1)) throw EPrinter("The paper size of the print job is empty");
  std::string bytes;
  // cairo keeps the address of bytes and appends through it until the surface is finished, so the
  // string must outlive the surface.
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, wpt, hpt);
  cairo_pdf_surface_restrict_to_version(surface, CAIRO_PDF_VERSION_1_4);
  std::string title = rtl::ToUtf8(job.Title, rtl::SystemCodePage());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
  TRect dest = Rect(0, 0, static_cast<int>(std::lround(wpt)), static_cast<int>(std::lround(hpt)));
  // Copies are collated: two copies of pages 1 and 2 come out as 1, 2, 1, 2. A null page still
  // yields a blank sheet.
  for (int copy = 0; copy < std::max(1, job.Copies); ++copy)
    for (const auto& page : job.Pages) {
      {
        TCairoCanvas canvas(surface);
        if (page) canvas.StretchDraw(dest, *page);
      }
      cairo_surface_show_page(surface);
    }
  // Finishing flushes the rest of the document into bytes. A cairo surface keeps its first error,
  // so one status check here covers all the drawing, and it must come before the surface is
  // destroyed.
  cairo_surface_finish(surface);
  cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS)
    throw EPrinter(AnsiString("Cannot make the PDF document: ") + cairo_status_to_string(status));
  return bytes;
}

}  // namespace

void WritePdfDocument(const TPrintJob& job, const std::string& path) {
  // Built before the old file is unlinked, so a job that cannot be drawn leaves that file in
  // place.
  std::string bytes = PdfBytes(job);
  ::unlink(path.c_str());
  int fd = CreateNew(path);
  if (fd < 0) throw EPrinter("Cannot write " + path + ": " + std::strerror(errno));
  WriteAll(fd, bytes, path);
}

AnsiString TFilePrinter::Name() const { return format_ == TSpoolFormat::Pdf ? "File (PDF)" : "File (PNG)"; }

void TFilePrinter::Print(const TPrintJob& job) {
  // Cleared first, so that a failed job does not show the files of the one before.
  lastFiles_.clear();
  // Must come before the guard: SpoolFolder takes the same lock, which is not recursive, and would
  // wait for itself.
  std::string folder = SpoolFolder();
  std::lock_guard<std::mutex> guard(SpoolLock());
  if (format_ == TSpoolFormat::Pdf) {
    std::string bytes = PdfBytes(job);
    for (int n = 1; n < 1000000; ++n) {
      std::string path = folder + "/print-" + Number(n, 4) + ".pdf";
      int fd = CreateNew(path);
      if (fd < 0) {
        // Only a taken name leads to the next number; another error, such as a missing permission,
        // ends the search.
        if (errno == EEXIST) continue;
        throw EPrinter("Cannot write " + path + ": " + std::strerror(errno));
      }
      WriteAll(fd, bytes, path);
      lastFiles_.push_back(path);
      return;
    }
    throw EPrinter("The spool folder " + folder + " is full");
  }
  // PNG: one file per page at 96 pixels to the inch.
  int w = static_cast<int>(std::lround(job.PaperWidthValue / kTenthsPerInch * 96.0));
  // The default paper of 2159 by 2794 gives 816 by 1056 pixels.
  int h = static_cast<int>(std::lround(job.PaperLengthValue / kTenthsPerInch * 96.0));
  if (w < 1 || h < 1) throw EPrinter("The paper size of the print job is empty");
  int job_no = 1;
  std::string first;
  for (;; ++job_no) {
    // An empty file for page 1 claims the job number, and the page is later saved under the same
    // name. The other pages use that number without a claim of their own.
    first = folder + "/print-" + Number(job_no, 4) + "-" + Number(1, 3) + ".png";
    int fd = CreateNew(first);
    if (fd >= 0) {
      ::close(fd);
      break;
    }
    if (errno != EEXIST || job_no > 999999) throw EPrinter("Cannot write " + first + ": " + std::strerror(errno));
  }
  try {
    int p = 0;
    for (int copy = 0; copy < std::max(1, job.Copies); ++copy)
      for (const auto& page : job.Pages) {
        ++p;
        std::string path = folder + "/print-" + Number(job_no, 4) + "-" + Number(p, 3) + ".png";
        TBitmap bitmap(w, h);
        bitmap.Fill(clWhite);
        if (page) bitmap.Canvas().StretchDraw(Rect(0, 0, w, h), *page);
        SaveBitmapAsPng(bitmap, path);
        lastFiles_.push_back(path);
      }
  } catch (const Exception& e) {
    ::unlink(first.c_str());
    // The claimed file is removed separately above, because it is not yet in this list when page 1
    // itself fails.
    for (const auto& f : lastFiles_) ::unlink(f.c_str());
    lastFiles_.clear();
    throw EPrinter(AnsiString("Cannot write the page pictures: ") + e.Message());
  }
}
