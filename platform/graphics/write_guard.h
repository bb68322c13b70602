// Inside the drawing layer: the file being written, removed unless the
// writer finishes.
#pragma once

#include <cstdio>
#include <string>

#include "platform/graphics/graphics_errors.h"

class TBitmap;

namespace gfx {

class FileBeingWritten {
 public:
  explicit FileBeingWritten(const std::string& path) : path_(path) {
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) throw EInOutError("Cannot create file \"" + path + "\"");
  }
  ~FileBeingWritten() {
    if (file_) std::fclose(file_);
    if (!done_) std::remove(path_.c_str());
  }
  FileBeingWritten(const FileBeingWritten&) = delete;
  FileBeingWritten& operator=(const FileBeingWritten&) = delete;

  FILE* get() const { return file_; }
  // Closes the file; raises EInOutError when it could not be completed.
  void Finish() {
    bool ok = std::ferror(file_) == 0;
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (!ok) throw EInOutError("Cannot write file \"" + path_ + "\"");
    done_ = true;
  }

 private:
  std::string path_;
  FILE* file_ = nullptr;
  bool done_ = false;
};

void RequirePixels(const TBitmap& bitmap);

}  // namespace gfx
