// Runtime options of the sanitizers, compiled into every test of a sanitizer build so
// that a test fails on the first fault however it is started.
extern "C" {

// Qt's libraries carry no frame pointers: only the slow unwinder gives the whole stack
// of an allocation, which the leak suppressions match against. It makes every
// allocation many times slower, so only the window tests, which run Qt, use it.
#ifdef SKYVARNA_SLOW_UNWIND
#define SKYVARNA_ASAN_UNWIND "fast_unwind_on_malloc=0"
#else
#define SKYVARNA_ASAN_UNWIND "fast_unwind_on_malloc=1"
#endif

const char* __asan_default_options()
{
    return "halt_on_error=1:abort_on_error=0:detect_leaks=1:"
           "strict_string_checks=1:" SKYVARNA_ASAN_UNWIND;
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
