// The runtime's exception classes. Every class answers its own name (the
// option forms collect "E;-1" with the message, logs name the class), and
// EAbort is the silent abort: handlers that show errors skip it.
#pragma once

#include <exception>
#include <vector>

#include "platform/rtl/strings.h"

class Exception : public std::exception {
 public:
  explicit Exception(AnsiString message = {}) : message_(std::move(message)) {}
  const AnsiString& Message() const noexcept { return message_; }
  void SetMessage(AnsiString m) { message_ = std::move(m); }
  virtual const char* ClassName() const noexcept { return "Exception"; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  AnsiString message_;
};

#define KV_DECLARE_EXCEPTION(Name, Base)                                  \
  class Name : public Base {                                              \
   public:                                                                \
    using Base::Base;                                                     \
    const char* ClassName() const noexcept override { return #Name; }     \
  }

KV_DECLARE_EXCEPTION(EAbort, Exception);
KV_DECLARE_EXCEPTION(EConvertError, Exception);
KV_DECLARE_EXCEPTION(EVariantError, Exception);
KV_DECLARE_EXCEPTION(EListError, Exception);
KV_DECLARE_EXCEPTION(EInvalidOperation, Exception);
KV_DECLARE_EXCEPTION(EInvalidCast, Exception);
KV_DECLARE_EXCEPTION(EPropertyError, Exception);
KV_DECLARE_EXCEPTION(EComponentError, Exception);
KV_DECLARE_EXCEPTION(EClassNotFound, Exception);
KV_DECLARE_EXCEPTION(EReadError, Exception);
KV_DECLARE_EXCEPTION(EDatabaseError, Exception);
KV_DECLARE_EXCEPTION(EOutOfResources, Exception);
KV_DECLARE_EXCEPTION(EPrinter, Exception);

// Exceptions that carry the error number of the failed call (0 when none is known).
#define KV_DECLARE_CODED_EXCEPTION(Name, Base)                        \
  class Name : public Base {                                          \
   public:                                                            \
    explicit Name(AnsiString message = {}, int32_t code = 0)          \
        : Base(std::move(message)), code_(code) {}                    \
    const char* ClassName() const noexcept override { return #Name; } \
    int32_t ErrorCode() const noexcept { return code_; }              \
                                                                      \
   private:                                                           \
    int32_t code_;                                                    \
  }

KV_DECLARE_CODED_EXCEPTION(EInOutError, Exception);  // a file input/output error
KV_DECLARE_CODED_EXCEPTION(EOSError, Exception);     // an operating-system error

// A database engine error carrying the engine's list of errors.
struct TDBError {
  int32_t ErrorCode = 0;
  AnsiString Message;
};

class EDBEngineError : public EDatabaseError {
 public:
  EDBEngineError(AnsiString message, std::vector<TDBError> errors)
      : EDatabaseError(std::move(message)), errors_(std::move(errors)) {}
  const char* ClassName() const noexcept override { return "EDBEngineError"; }
  int ErrorCount() const noexcept { return static_cast<int>(errors_.size()); }
  const TDBError& Errors(int i) const { return errors_.at(static_cast<size_t>(i)); }

 private:
  std::vector<TDBError> errors_;
};

// An automation call that failed: the server's message, with its source.
class EOleException : public Exception {
 public:
  EOleException(AnsiString message, AnsiString source = {}, int32_t code = -1)
      : Exception(std::move(message)), source_(std::move(source)), code_(code) {}
  const char* ClassName() const noexcept override { return "EOleException"; }
  const AnsiString& Source() const noexcept { return source_; }
  int32_t ErrorCode() const noexcept { return code_; }

 private:
  AnsiString source_;
  int32_t code_;
};

// The silent abort: ends the current operation without a message.
[[noreturn]] void Abort();
