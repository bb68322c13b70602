// A module for the loading tests: one exported function with C linkage.
extern "C" int KvTestModuleAnswer() { return 42; }
