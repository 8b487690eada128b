// Runtime options of the sanitizers, compiled into every test of a sanitizer build so
// that a test fails on the first fault however it is started.
extern "C" {

const char* __asan_default_options()
{
    return "halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1"
#ifdef SKYVARNA_QT_TEST
           // Qt's libraries carry no frame pointers: only the slow unwinder gives the
           // whole stack of an allocation, which the leak suppressions of Qt's own
           // leaks match against. It costs too much for the other tests.
           ":fast_unwind_on_malloc=0"
#endif
        ;
}

const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

const char* __lsan_default_options()
{
    return "suppressions=" SKYVARNA_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
}
