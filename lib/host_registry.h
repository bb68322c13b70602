// The host's registry key and the values the library reads from it.
#pragma once

inline constexpr const char* kHostRegistryKey = "Software\\KVR\\Orvasto";  // under HKEY_LOCAL_MACHINE
inline constexpr const char* kClientPathValue = "ClientPath";
inline constexpr const char* kServerPathValue = "ServerPath";
inline constexpr const char* kProfileTypeValue = "ProfileType";
