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
#endif
