// Rewrites a statement of SQL dialect 0 (the dialect the server reports with
// SQLType 0: outer joins written LEFT JOIN, text joined with "+") so that the
// embedded database runs it with the same meaning:
//   - "$$NAME" names a table of the connected company and becomes
//     `tablePrefix` + NAME;
//   - a "+" between operands that are not all number literals becomes a call
//     of kv_plus(a, b), which adds numbers and joins texts as dialect 0 does
//     (the database connection provides the function, see sqlite_backend);
//     "+" chains of number literals stay as they are.
// Literals, quoted names and comments are never changed. A statement the
// rewriter does not understand is passed on unchanged (the database then
// reports what is wrong with it).
#pragma once

#include <string>
#include <string_view>

namespace tallyqs {

struct TRewriteOptions {
  std::string tablePrefix;  // what "$$" stands for
  int maxDepth = 256;       // brackets nested deeper raise EDatabaseError
};

std::string RewriteDialect0(std::string_view sql, const TRewriteOptions& options);

// The function name the rewriter calls for "+".
constexpr const char* kPlusFunction = "kv_plus";

}  // namespace tallyqs
