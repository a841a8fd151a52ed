// Keeps what the window's libraries hold on purpose out of LeakSanitizer's reports.

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded: what its globals hold would otherwise be reported as leaks of no module.
extern "C" int dlclose(void*)
{
    return 0;
}

/// SDL leaves the D-Bus library running on purpose.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// The sanitizers' own record of the dynamic thread-local blocks of loaded libraries, such as the graphics
/// driver's, can hold a block that begins at a small offset instead of an address, and the leak check then
/// crashes on it ("Tracer caught signal 11"), depending on where the program happens to lie in memory.
/// Unrecorded, those blocks are not scanned: a pointer held only there would be reported, never hidden.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif
