// tallyqs-demodb: builds the demo database.
//
//   tallyqs-demodb --out FOLDER [--bench-vouchers N --bench-lines M]
//
// The bench options add the company BENCH with N vouchers of M lines each.
#include <iostream>
#include <string>

#include "peers/appserver/demo_database.h"

int main(int argc, char** argv) {
  try {
    std::string out;
    tallyqs::TBulkVouchers bulk{0, 10};
    for (int i = 1; i < argc; i += 2) {
      std::string flag = argv[i];
      if (i + 1 >= argc) throw std::invalid_argument("missing value after " + flag);
      std::string value = argv[i + 1];
      if (flag == "--out") out = value;
      else if (flag == "--bench-vouchers") bulk.vouchers = std::stoi(value);
      else if (flag == "--bench-lines") bulk.lines = std::stoi(value);
      else throw std::invalid_argument("unknown flag " + flag);
    }
    if (out.empty()) throw std::invalid_argument("--out is required");
    std::string catalogue = tallyqs::BuildDemoDatabase(out);
    if (bulk.vouchers > 0) tallyqs::AddBenchCompany(out, bulk);
    std::cout << catalogue << "\n";
  } catch (const std::invalid_argument& e) {
    std::cerr << "tallyqs-demodb: " << e.what() << "\n"
              << "usage: tallyqs-demodb --out FOLDER [--bench-vouchers N --bench-lines M]\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "tallyqs-demodb: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
