// A shared object that carries the module's resource note and nothing else of the module, to
// test finding resources by a loaded object's resource handle.
extern "C" __attribute__((visibility("default"))) int ResourceProbeMarker() { return 4202; }
