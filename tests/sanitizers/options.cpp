// Default options of the sanitizers, linked into every program of a sanitized build. The
// environment's ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS still override them flag by flag.
#define HEXABOUND_SANITIZER_DEFAULTS extern "C" __attribute__((visibility("default"), used)) const char*

// A leak report ends the program with a failure, as any other finding does. The sanitizers'
// own record of dynamic thread-local storage goes wrong on this glibc (a bogus block makes the
// leak check crash now and then); without it the blocks are still found through the heap.
HEXABOUND_SANITIZER_DEFAULTS __asan_default_options() { return "detect_leaks=1:intercept_tls_get_addr=0"; }

// Leaks inside system libraries (listed with a reason each) are not ours to mend.
HEXABOUND_SANITIZER_DEFAULTS __lsan_default_options() {
    return "suppressions=" HEXABOUND_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

HEXABOUND_SANITIZER_DEFAULTS __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// Libraries stay loaded until the program ends. Mesa unloads its driver with the display, and
// what the driver still held would be reported as leaked from an unnamed library, which no
// suppression can match; loaded, the driver's memory stays reachable, as in a normal exit.
extern "C" __attribute__((visibility("default"), used)) int dlclose(void*) { return 0; }
