/*
 * Forwards each call by name to the server object with the provider name as first argument, and
 * catches nothing.
 */
#include "platform/db/provider_calls.h"

namespace provider {

Variant DataRequest(const Variant& server, const AnsiString& providerName, const Variant& data) {
  return server.Call("DataRequest", {Variant(providerName), data});
}

Variant GetRecords(const Variant& server, const AnsiString& providerName) {
  return server.Call("GetRecords", {Variant(providerName)});
}

Variant ApplyUpdates(const Variant& server, const AnsiString& providerName, const Variant& delta, int maxErrors,
                     int& errorCount) {
  Variant count(0);
  Variant refused = server.Call("ApplyUpdates", {Variant(providerName), delta, Variant(maxErrors), Variant::ByRef(count)});
  // The server fills count through the by-reference argument; if it leaves an empty or Null value
  // there, that is read as zero.
  errorCount = count.IsEmptyOrNull() ? 0 : count.AsInteger();
  return refused;
}

}  // namespace provider
