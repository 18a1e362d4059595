// Motif is not instrumented, so its reads of freed memory go unseen unless they meet the filling. Weak, so that a
// program with options of its own (the monkey) keeps them.
extern "C" __attribute__((weak)) const char* __asan_default_options()
{
    return "max_free_fill_size=4096";
}
